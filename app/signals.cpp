/*
 * Carries POSIX signals into the Qt event loop. The handler writes each signal's number as one
 * byte into one end of a non-blocking socket pair, and a notifier on the other end reads the bytes
 * and calls `handle` from the loop.
 */
#include "app/signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

int pipeEnds[2] = {-1, -1};

void writeSignal(int signal) {
  // The handler's write may change errno under the interrupted code, so it is put back.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] ssize_t written = ::write(pipeEnds[0], &number, 1);
  errno = saved;
}

}  // namespace

SignalPipe::SignalPipe(std::initializer_list<int> caught, std::function<void(int)> handle)
    : caught_(caught), handle_(std::move(handle)) {
  // On failure no handler is installed, and the signals keep their default actions.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignals(); });
  struct sigaction action {};
  action.sa_handler = writeSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : caught) ::sigaction(signal, &action, nullptr);
}

SignalPipe::~SignalPipe() {
  for (int signal : caught_) std::signal(signal, SIG_DFL);
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

void SignalPipe::readSignals() {
  // Drains every queued byte; the non-blocking read stops once the socket is empty.
  unsigned char number = 0;
  while (::read(pipeEnds[1], &number, 1) == 1) handle_(number);
}
