#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <vector>

namespace zvrkotin {

// The running game's side of a second start: each start that connects to one of its sockets is
// answered from the event loop. `raise` brings the pet's window to the front and says whether the
// game still runs (a closing game answers so, and the start waits for it to end).
class StartListener : public QObject {
 public:
  explicit StartListener(std::function<bool()> raise) : raise_(std::move(raise)) {}

  // Watches these listening sockets from now on, and no others.
  void watch(const std::vector<int>& sockets);

 private:
  void answer(int socket);

  std::function<bool()> raise_;
  std::vector<QSocketNotifier*> notifiers_;
};

}  // namespace zvrkotin
