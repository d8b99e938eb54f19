#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "persist/lock.h"

namespace zvrkotin {

// The sockets through which later starts reach the game that holds a pet: one per key it holds,
// "KEY.socket" in the lock folder. Only the holder of a key binds its socket, so a start that
// reaches one reaches that game; it answers by bringing its window to the front.
class StartSockets {
 public:
  explicit StartSockets(std::string folder) : folder_(std::move(folder)) {}
  ~StartSockets();
  StartSockets(const StartSockets&) = delete;
  StartSockets& operator=(const StartSockets&) = delete;

  // Listens on the sockets of `keys`, and no longer on those of other keys.
  void listen(const std::vector<std::string>& keys);
  // The listening sockets, to watch for starts.
  std::vector<int> descriptors() const;
  // The key whose socket this is; empty for none.
  std::string keyOf(int fd) const;

 private:
  struct Socket {
    std::string key;
    int fd = -1;
  };
  void close(Socket& socket);

  std::string folder_;
  std::vector<Socket> sockets_;
};

// What a start does about the save `saveFile`.
struct Claim {
  // Held: this start is the pet's game. Empty when there is nothing to hold (no save yet, no
  // lock folder), and the game runs unguarded as it would on a read-only folder.
  std::unique_ptr<SaveLock> lock;
  std::string folder;
  // Set when the pet is another game's: this start ends with this status after saying why.
  std::optional<int> exitStatus;
};

// Takes the pet for this start, or hands it over to the game that holds it, whatever the timing:
// a game that holds the pet but does not listen yet (it is starting) is waited for, one that has
// ended lets this start take the pet. No signal is sent: the holder is reached through its socket,
// and only when the socket's peer is a process of this user. Says on `err` what it did.
Claim claimPet(const std::string& saveFile, std::ostream& err);

// The answers of a running game to a start that reached it.
constexpr char answerRaised = 'R';  // its window comes to the front
constexpr char answerEnding = 'E';  // it is closing: the start waits for it to end

}  // namespace zvrkotin
