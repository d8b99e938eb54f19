#pragma once

#include <functional>

namespace zvrkotin::app {

// A save for an end that no close precedes: Qt's display plugins end the process with exit() when
// the connection to the display breaks (the X server died, or closed the connection). While this
// object lives, an exit() on the main thread runs `save` first, once.
class SaveBeforeExit {
 public:
  explicit SaveBeforeExit(std::function<void()> save);
  // main() returning is no loss: nothing is run then.
  ~SaveBeforeExit();
  SaveBeforeExit(const SaveBeforeExit&) = delete;
  SaveBeforeExit& operator=(const SaveBeforeExit&) = delete;
};

}  // namespace zvrkotin::app
