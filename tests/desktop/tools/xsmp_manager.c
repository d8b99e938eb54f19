/* A small X session manager for tests, on the X11 session management library (libSM): it
 * speaks the real protocol to its clients, and does what it reads on standard input, one command
 * a line:
 *   checkpoint   every client saves (global and local), no interaction; the session goes on
 *   logout       every client saves before the session ends and may ask the player; when none
 *                cancels, every client is told to die, else the logout is called off
 * and writes what happens to standard output, one event a line, for the test to wait on. The
 * first line is the address for SESSION_MANAGER. Every connection is accepted: the test runs it
 * on a socket of its own. */
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* The two bounds size the fixed tables below and the poll arrays in main: listeners past
   maxListeners are never polled, and a connection that finds every client slot taken is closed. */
enum { maxClients = 16, maxListeners = 8 };

/* One slot per accepted connection; its index, cast to a pointer, is the manager data SMlib hands
   back to every callback. A slot is free while ice is null, and sms stays null until SMlib's
   newClient takes the connection. */
struct client {
  SmsConn sms;
  IceConn ice;
  int saving;   /* a save asked and not yet done */
  int canceled; /* it called the logout off */
};

static struct client clients[maxClients];
static int clientCount;
static int roundUnderWay; /* a save asked of the clients, not yet done by all */
static int logoutUnderWay;
/* Counts only the fallback client ids made when SMlib cannot generate one. */
static unsigned clientSerial;

static void event(const char* format, ...) __attribute__((format(printf, 1, 2)));
/* Each event is one line flushed at once, so a test reading through a pipe sees it without waiting
   for the buffer to fill. */
static void event(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  putchar('\n');
  fflush(stdout);
}

static Bool acceptAnyHost(char* host) {
  (void)host;
  return True;
}

/* Turns manager data back into the slot index that newClient stored in it. */
static struct client* clientOf(SmPointer data) {
  return &clients[(long)data];
}

/* The end of a save round: once no client is saving, a logout ends or is called off. */
static void roundDone(void) {
  /* Slots without an SMS connection are skipped, so a client that left never holds a round open;
     any client still saving makes this return, and one cancel from any client calls the whole
     logout off. */
  if (!roundUnderWay) return;
  int canceled = 0;
  for (int i = 0; i < clientCount; ++i) {
    if (!clients[i].sms) continue;
    if (clients[i].saving) return;
    canceled |= clients[i].canceled;
  }
  roundUnderWay = 0;
  if (!logoutUnderWay) {
    for (int i = 0; i < clientCount; ++i) {
      if (clients[i].sms) SmsSaveComplete(clients[i].sms);
    }
    event("checkpoint done");
    return;
  }
  /* The canceled flags are cleared here and again in saveRound, so a cancel never carries into the
     next round. */
  logoutUnderWay = 0;
  for (int i = 0; i < clientCount; ++i) {
    if (!clients[i].sms) continue;
    if (canceled) {
      SmsShutdownCancelled(clients[i].sms);
    } else {
      SmsDie(clients[i].sms);
    }
    clients[i].canceled = 0;
  }
  event(canceled ? "logout canceled" : "logout: die");
}

/* The previous id is ignored, so a client that resumes a session always gets a new id; both paths
   give a malloc'd string, freed once the reply is sent. */
static Status registerClient(SmsConn sms, SmPointer data, char* previousId) {
  (void)previousId;
  char* id = SmsGenerateClientID(sms);
  if (!id) {
    char fallback[64];
    snprintf(fallback, sizeof fallback, "1test%u", ++clientSerial);
    id = strdup(fallback);
  }
  SmsRegisterClientReply(sms, id);
  free(id);
  event("client %ld registered", (long)data);
  return 1;
}

static void interactRequest(SmsConn sms, SmPointer data, int dialogType) {
  (void)dialogType;
  /* Every request is granted at once, without waiting for another client's interaction to end. */
  event("client %ld asks to interact", (long)data);
  SmsInteract(sms);
}

static void interactDone(SmsConn sms, SmPointer data, Bool cancel) {
  (void)sms;
  clientOf(data)->canceled |= cancel;
  event("client %ld interacted%s", (long)data, cancel ? ", canceling" : "");
}

/* A save asked for by a client starts no round; only the commands on standard input do. */
static void saveYourselfRequest(SmsConn sms, SmPointer data, int saveType, Bool shutdown,
                                int interactStyle, Bool fast, Bool global) {
  (void)sms, (void)data, (void)saveType, (void)shutdown, (void)interactStyle, (void)fast;
  (void)global;
}

static void phase2Request(SmsConn sms, SmPointer data) {
  (void)data;
  SmsSaveYourselfPhase2(sms);
}

/* A failed save ends the client's part of the round just as a successful one does; success is only
   reported. */
static void saveYourselfDone(SmsConn sms, SmPointer data, Bool success) {
  (void)sms;
  clientOf(data)->saving = 0;
  event("client %ld saved: %s", (long)data, success ? "yes" : "no");
  roundDone();
}

/* Closes the ICE connection without shutdown negotiation and frees the slot for the next
   connection, then lets a round that was waiting on this client end. */
static void closeConnection(SmsConn sms, SmPointer data, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  struct client* client = clientOf(data);
  IceConn ice = SmsGetIceConnection(sms);
  SmsCleanUp(sms);
  IceSetShutdownNegotiation(ice, False);
  IceCloseConnection(ice);
  client->sms = NULL;
  client->ice = NULL;
  client->saving = 0;
  event("client %ld left", (long)data);
  roundDone();
}

static void setProperties(SmsConn sms, SmPointer data, int count, SmProp** props) {
  (void)sms, (void)data;
  for (int i = 0; i < count; ++i) SmFreeProperty(props[i]);
  free(props);
}

static void deleteProperties(SmsConn sms, SmPointer data, int count, char** names) {
  (void)sms, (void)data;
  for (int i = 0; i < count; ++i) free(names[i]);
  free(names);
}

static void getProperties(SmsConn sms, SmPointer data) {
  (void)data;
  SmsReturnProperties(sms, 0, NULL);
}

static Status newClient(SmsConn sms, SmPointer managerData, unsigned long* mask,
                        SmsCallbacks* callbacks, char** failureReason) {
  (void)managerData;
  /* The client's slot was made when its connection was accepted. */
  IceConn ice = SmsGetIceConnection(sms);
  /* The slot was made by main when the ICE connection was accepted, before SMlib's protocol setup
     reached this callback, so matching by connection finds it. */
  long index = -1;
  for (int i = 0; i < clientCount; ++i) {
    if (clients[i].ice == ice) index = i;
  }
  if (index < 0) {
    *failureReason = strdup("unknown connection");
    return 0;
  }
  clients[index].sms = sms;
  clients[index].saving = 0;
  clients[index].canceled = 0;
  SmPointer data = (SmPointer)index;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  callbacks->register_client.callback = registerClient;
  callbacks->register_client.manager_data = data;
  callbacks->interact_request.callback = interactRequest;
  callbacks->interact_request.manager_data = data;
  callbacks->interact_done.callback = interactDone;
  callbacks->interact_done.manager_data = data;
  callbacks->save_yourself_request.callback = saveYourselfRequest;
  callbacks->save_yourself_request.manager_data = data;
  callbacks->save_yourself_phase2_request.callback = phase2Request;
  callbacks->save_yourself_phase2_request.manager_data = data;
  callbacks->save_yourself_done.callback = saveYourselfDone;
  callbacks->save_yourself_done.manager_data = data;
  callbacks->close_connection.callback = closeConnection;
  callbacks->close_connection.manager_data = data;
  callbacks->set_properties.callback = setProperties;
  callbacks->set_properties.manager_data = data;
  callbacks->delete_properties.callback = deleteProperties;
  callbacks->delete_properties.manager_data = data;
  callbacks->get_properties.callback = getProperties;
  callbacks->get_properties.manager_data = data;
  return 1;
}

/* Asks for both a global and a local save with fast off; interaction is allowed only on logout.
   With no client connected, roundDone runs at once and reports the checkpoint done, or a logout
   with "die". */
static void saveRound(int shutdown) {
  int asked = 0;
  for (int i = 0; i < clientCount; ++i) {
    if (!clients[i].sms) continue;
    clients[i].saving = 1;
    clients[i].canceled = 0;
    SmsSaveYourself(clients[i].sms, SmSaveBoth, shutdown,
                    shutdown ? SmInteractStyleAny : SmInteractStyleNone, False);
    ++asked;
  }
  /* Setting the flags after the requests is fine: the replies are only read by IceProcessMessages
     in main's loop. */
  roundUnderWay = 1;
  logoutUnderWay = shutdown;
  event("%s asked of %d clients", shutdown ? "logout" : "checkpoint", asked);
  if (!asked) roundDone();
}

/* Lines must match exactly, so a trailing space or carriage return makes a command unknown. */
static void command(const char* line) {
  if (strcmp(line, "checkpoint") == 0) {
    saveRound(0);
  } else if (strcmp(line, "logout") == 0) {
    saveRound(1);
  } else {
    event("unknown command: %s", line);
  }
}

int main(void) {
  char error[256];
  if (!SmsInitialize("zvrkotin-test", "1.0", newClient, NULL, acceptAnyHost, sizeof error, error)) {
    fprintf(stderr, "xsmp_manager: %s\n", error);
    return 1;
  }
  int listenerCount = 0;
  IceListenObj* listeners = NULL;
  if (!IceListenForConnections(&listenerCount, &listeners, sizeof error, error)) {
    fprintf(stderr, "xsmp_manager: %s\n", error);
    return 1;
  }
  /* The poll arrays have room for maxListeners listeners only. */
  if (listenerCount > maxListeners) listenerCount = maxListeners;
  for (int i = 0; i < listenerCount; ++i) IceSetHostBasedAuthProc(listeners[i], acceptAnyHost);
  /* The address list is the first line printed, for the test to put into SESSION_MANAGER. */
  char* address = IceComposeNetworkIdList(listenerCount, listeners);
  event("%s", address);
  free(address);

  /* Bytes of a line not yet ended stay here between reads. */
  char line[256];
  size_t used = 0;
  for (;;) {
    /* The poll set is rebuilt on each pass, as clients come and go. kinds tells what each entry
       is: -1 standard input, 1000 plus i listener i, otherwise a client slot, which works because
       slots stay under 1000. Listener 0 is 1000, the client in slot 2 is 2. */
    struct pollfd fds[1 + maxListeners + maxClients];
    int kinds[1 + maxListeners + maxClients];
    int n = 0;
    fds[n] = (struct pollfd){0, POLLIN, 0};
    kinds[n++] = -1;
    for (int i = 0; i < listenerCount; ++i) {
      fds[n] = (struct pollfd){IceGetListenConnectionNumber(listeners[i]), POLLIN, 0};
      kinds[n++] = 1000 + i;
    }
    for (int i = 0; i < clientCount; ++i) {
      if (!clients[i].ice) continue;
      fds[n] = (struct pollfd){IceConnectionNumber(clients[i].ice), POLLIN, 0};
      kinds[n++] = i;
    }
    /* A failed poll, for example one interrupted by a signal, is simply tried again. */
    if (poll(fds, (nfds_t)n, -1) < 0) continue;
    for (int k = 0; k < n; ++k) {
      if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      if (kinds[k] == -1) {
        /* One byte is left free for the terminator that strchr needs. */
        ssize_t got = read(0, line + used, sizeof line - 1 - used);
        /* End of input or a read error ends the manager. */
        if (got <= 0) return 0; /* the test is over */
        used += (size_t)got;
        line[used] = '\0';
        char* end;
        while ((end = strchr(line, '\n'))) {
          *end = '\0';
          command(line);
          used -= (size_t)(end + 1 - line);
          /* Moving used + 1 bytes carries the terminator along with what follows the newline. */
          memmove(line, end + 1, used + 1);
        }
      } else if (kinds[k] >= 1000) {
        IceAcceptStatus status;
        IceConn ice = IceAcceptConnection(listeners[kinds[k] - 1000], &status);
        if (!ice) continue;
        /* The connection is set up over a few messages; then SMlib's newClient takes it. */
        IceConnectStatus state;
        /* Blocks on this one connection until its ICE setup is accepted or fails. */
        while ((state = IceConnectionStatus(ice)) == IceConnectPending) {
          if (IceProcessMessages(ice, NULL, NULL) == IceProcessMessagesIOError) break;
        }
        if (state != IceConnectAccepted) {
          IceCloseConnection(ice);
          continue;
        }
        /* The first freed slot is reused before the table grows. */
        int index = -1;
        for (int i = 0; i < clientCount && index < 0; ++i) {
          if (!clients[i].ice) index = i;
        }
        if (index < 0 && clientCount < maxClients) index = clientCount++;
        if (index < 0) {
          IceCloseConnection(ice);
          continue;
        }
        clients[index] = (struct client){NULL, ice, 0, 0};
      } else {
        struct client* client = &clients[kinds[k]];
        IceConn ice = client->ice;
        /* On an I/O error the client is gone; "left" is reported only if it had reached SMlib, and
           its slot is freed as in closeConnection. */
        if (IceProcessMessages(ice, NULL, NULL) == IceProcessMessagesIOError) {
          if (client->sms) {
            SmsCleanUp(client->sms);
            event("client %d left", kinds[k]);
          }
          IceSetShutdownNegotiation(ice, False);
          IceCloseConnection(ice);
          client->sms = NULL;
          client->ice = NULL;
          client->saving = 0;
          roundDone();
        }
      }
    }
  }
}
