#pragma once

#include <sys/types.h>
#include <string>

namespace zvrkotin {

// One game per save: a lock file beside the save (".Zvrkotin.lock"), held for as long as the
// game runs, and released by the system however the game ends. It names the process that holds
// it, so that a second start can find the game already running.
class SaveLock {
 public:
  enum class State {
    held,         // this process has it
    busy,         // another game holds it
    unavailable,  // the folder takes no lock file (read-only, say): nothing to hold
  };

  // Tries to take the lock for the save file at `saveFile`; a symbolic link is followed, so that
  // two links to one save share its lock.
  explicit SaveLock(const std::string& saveFile);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  State state() const { return state_; }
  // The process that holds a busy lock, or 0 when it cannot be told.
  pid_t holder() const;

 private:
  std::string path_;
  int fd_ = -1;
  State state_ = State::unavailable;
};

}  // namespace zvrkotin
