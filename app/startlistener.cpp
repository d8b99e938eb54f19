#include "app/startlistener.h"

#include <sys/socket.h>
#include <unistd.h>

#include "app/instance.h"

namespace zvrkotin {

void StartListener::watch(const std::vector<int>& sockets) {
  // Later, not now: a socket's answer may bring a new list while its notifier is still signalling.
  for (QSocketNotifier* notifier : notifiers_) {
    notifier->setEnabled(false);
    notifier->deleteLater();
  }
  notifiers_.clear();
  for (int socket : sockets) {
    auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, socket] { answer(socket); });
    notifiers_.push_back(notifier);
  }
}

void StartListener::answer(int socket) {
  while (true) {
    const int start = ::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (start < 0) return;
    ucred peer{};
    socklen_t size = sizeof peer;
    // Only a process of this user is answered (the folder is the player's own anyway).
    if (::getsockopt(start, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
        peer.uid == ::geteuid()) {
      if (!holds_(socket)) {
        // The socket is closed by now: the start looks again and takes the pet.
        ::close(start);
        return;
      }
      const char reply = raise_() ? answerRaised : answerEnding;
      [[maybe_unused]] ssize_t sent = ::send(start, &reply, 1, MSG_NOSIGNAL);
    }
    ::close(start);
  }
}

}  // namespace zvrkotin
