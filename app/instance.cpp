#include "app/instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace zvrkotin {

namespace {

using Clock = std::chrono::steady_clock;

// How long a start waits for the game that holds the pet to answer, or to end: a game starting
// on a loaded machine may take seconds to listen.
constexpr auto patience = std::chrono::seconds(20);
constexpr auto retryPause = std::chrono::milliseconds(5);

std::optional<sockaddr_un> socketAddress(const std::string& folder, const std::string& key) {
  std::string path = folder + "/" + key + ".socket";
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) {
    // A socket's path has little room (108 bytes): a deep folder is reached through a descriptor
    // of it, kept open for the program's life.
    static const std::string deepFolder = folder;
    static const int folderFd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 || deepFolder != folder) return std::nullopt;
    path = "/proc/self/fd/" + std::to_string(folderFd) + "/" + key + ".socket";
    if (path.size() >= sizeof address.sun_path) return std::nullopt;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

bool peerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

enum class Answer { raised, ending, none };

// Asks the game behind the key's socket to come to the front, waiting until `deadline` for it.
Answer askHolder(const std::string& folder, const std::string& key, Clock::time_point deadline) {
  const auto address = socketAddress(folder, key);
  if (!address) return Answer::none;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Answer::none;
  Answer answer = Answer::none;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
      peerIsThisUser(fd)) {
    // The game answers from its event loop, which a game still starting has not reached.
    pollfd wait{fd, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    char reply = 0;
    if (::poll(&wait, 1, static_cast<int>(std::max<long>(left.count(), 0))) == 1 &&
        ::recv(fd, &reply, 1, 0) == 1) {
      if (reply == answerRaised) answer = Answer::raised;
      if (reply == answerEnding) answer = Answer::ending;
    }
  }
  ::close(fd);
  return answer;
}

}  // namespace

StartSockets::~StartSockets() {
  for (Socket& socket : sockets_) close(socket);
}

void StartSockets::listen(const std::vector<std::string>& keys) {
  for (Socket& socket : sockets_) {
    if (std::find(keys.begin(), keys.end(), socket.key) == keys.end()) close(socket);
  }
  std::erase_if(sockets_, [](const Socket& socket) { return socket.fd < 0; });
  for (const std::string& key : keys) {
    if (std::any_of(sockets_.begin(), sockets_.end(),
                    [&](const Socket& socket) { return socket.key == key; })) {
      continue;
    }
    const auto address = socketAddress(folder_, key);
    if (!address) continue;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) continue;
    // This process holds the key, so a socket left under its name is a dead game's.
    ::unlink(address->sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::listen(fd, 16) != 0) {
      ::close(fd);
      continue;
    }
    sockets_.push_back({key, fd});
  }
}

std::vector<int> StartSockets::descriptors() const {
  std::vector<int> fds;
  for (const Socket& socket : sockets_) fds.push_back(socket.fd);
  return fds;
}

std::string StartSockets::keyOf(int fd) const {
  for (const Socket& socket : sockets_) {
    if (socket.fd == fd) return socket.key;
  }
  return {};
}

void StartSockets::close(Socket& socket) {
  if (socket.fd < 0) return;
  if (const auto address = socketAddress(folder_, socket.key)) ::unlink(address->sun_path);
  ::close(socket.fd);
  socket.fd = -1;
}

Claim claimPet(const std::string& saveFile, std::ostream& err) {
  Claim claim;
  const auto folder = lockFolder();
  if (!folder) {
    err << "zvrkotin: no private folder for the lock of the pet ($XDG_RUNTIME_DIR or "
           "~/.cache): nothing keeps a second game off this save.\n";
    return claim;
  }
  claim.folder = *folder;
  const auto deadline = Clock::now() + patience;
  bool ending = false;
  while (true) {
    claim.lock = std::make_unique<SaveLock>(saveFile, *folder);
    switch (claim.lock->state()) {
      case SaveLock::State::held:
        return claim;
      case SaveLock::State::unavailable:
        claim.lock.reset();
        return claim;
      case SaveLock::State::busy:
        break;
    }
    const std::string key = claim.lock->busyKey();
    claim.lock.reset();
    const Answer answer = askHolder(*folder, key, deadline);
    if (answer == Answer::raised) {
      err << "zvrkotin: this pet is already running; its window comes to the front.\n";
      claim.exitStatus = 0;
      return claim;
    }
    ending = ending || answer == Answer::ending;
    if (Clock::now() >= deadline) break;
    // The holder is starting (no socket yet), closing, or gone: look again in a moment.
    std::this_thread::sleep_for(retryPause);
  }
  if (ending) {
    err << "zvrkotin: the game of this pet is closing and has not ended yet; start it again once "
           "it has.\n";
  } else {
    err << "zvrkotin: another game holds this pet but did not answer; its window could not be "
           "brought to the front.\n";
  }
  claim.exitStatus = 0;
  return claim;
}

}  // namespace zvrkotin
