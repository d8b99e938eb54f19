#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zvrkotin {

// The player's own folder for what running games share with later starts (their locks and the
// sockets that reach them): $XDG_RUNTIME_DIR/zvrkotin, or without one ~/.cache/zvrkotin/running
// ($XDG_CACHE_HOME). It is made with mode 0700 and used only when it is a folder of this user
// that nobody else may write; none when there is no such place.
std::optional<std::string> lockFolder();

// One game per pet: a game holds the keys of its save file, and a start that finds a key taken
// leaves the pet to the game that holds it. A save is reached by many names (the same path, a
// symbolic link from another folder, a hard link), so it has two keys, both about the file and
// none about the name it was reached by:
// - the file's full path once every link is followed, the same for each symbolic link to it and
//   unchanged when a save replaces the file by a new one;
// - the file's device and inode, the same for each hard link to it (a save with several names is
//   rewritten in place, so this key holds too).
// Each key is a lock file in the lock folder, opened without following links and locked with
// flock(2), which the system releases however the game ends. No file beside the save is made.
class SaveLock {
 public:
  enum class State {
    held,         // this process holds both keys
    busy,         // another game holds a key: busyKey() names it
    unavailable,  // no save to key, or no lock folder to keep the locks in
  };

  SaveLock(std::string saveFile, std::string folder);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  State state() const { return state_; }
  // The keys held, as names for the files of the lock folder (letters, digits and '-').
  std::vector<std::string> keys() const;
  // The key that another game holds.
  const std::string& busyKey() const { return busyKey_; }

  // After a save, and before answering a start: where the save replaced the file by a new one (a
  // new inode), the new file's key is taken and the old one let go, so that a hard link made later
  // still finds this game and a file that reuses the old inode number is not taken for this pet.
  // Returns whether the keys changed.
  bool follow();

 private:
  struct Key {
    std::string name;
    int fd = -1;
  };
  enum class Taken { held, busy, failed };
  Taken take(const std::string& name, Key& key);
  void release(Key& key);

  std::string saveFile_, folder_;
  Key pathKey_, fileKey_;
  std::string busyKey_;
  State state_ = State::unavailable;
};

}  // namespace zvrkotin
