#include "app/lastsave.h"

#include <cstdlib>
#include <thread>

namespace zvrkotin::app {

namespace {

std::function<void()> pending;
std::thread::id mainThread;

void saveAtExit() {
  // Another thread's exit() would save beside the game's own thread: the pet is left alone then.
  if (!pending || std::this_thread::get_id() != mainThread) return;
  const std::function<void()> save = std::move(pending);
  pending = nullptr;
  save();
}

}  // namespace

SaveBeforeExit::SaveBeforeExit(std::function<void()> save) {
  static const bool registered = std::atexit(saveAtExit) == 0;
  (void)registered;
  mainThread = std::this_thread::get_id();
  pending = std::move(save);
}

SaveBeforeExit::~SaveBeforeExit() {
  pending = nullptr;
}

}  // namespace zvrkotin::app
