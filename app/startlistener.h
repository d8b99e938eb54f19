#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <vector>

namespace zvrkotin {

// The running game's side of a second start: each start that connects to one of its sockets is
// answered from the event loop. `raise` brings the pet's window to the front and says whether the
// game still runs (a closing game answers so, and the start waits for it to end). `holds` says,
// looking at the save afresh, whether the key behind a socket is still this game's: a start that
// came through a key let go meanwhile gets no answer, and finds the pet free when it looks again.
class StartListener : public QObject {
 public:
  StartListener(std::function<bool()> raise, std::function<bool(int socket)> holds)
      : raise_(std::move(raise)), holds_(std::move(holds)) {}

  // Watches these listening sockets from now on, and no others.
  void watch(const std::vector<int>& sockets);

 private:
  void answer(int socket);

  std::function<bool()> raise_;
  std::function<bool(int socket)> holds_;
  std::vector<QSocketNotifier*> notifiers_;
};

}  // namespace zvrkotin
