#include "persist/lock.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace zvrkotin {

namespace {

// A folder that only this user can change: one that another user may write could hold a lock or
// a socket put there to stand in for a game.
bool isPrivateFolder(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & 077) == 0;
}

// `path` made (with its missing parents, mode 0700) and private, or none.
std::optional<std::string> privateFolder(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  }
  ::mkdir(path.c_str(), 0700);
  if (!isPrivateFolder(path)) return std::nullopt;
  return path;
}

bool absolute(const char* path) {
  return path && path[0] == '/';
}

// The save as the system knows it: its full path once every link is followed, and its inode.
struct SaveFileIdentity {
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const SaveFileIdentity&) const = default;
};

std::optional<SaveFileIdentity> identify(const std::string& saveFile) {
  char* real = ::realpath(saveFile.c_str(), nullptr);
  if (!real) return std::nullopt;
  SaveFileIdentity identity{real};
  std::free(real);
  struct stat info {};
  if (::stat(identity.path.c_str(), &info) != 0) return std::nullopt;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  return identity;
}

// A path may hold any character and be long: its key is a digest, a short name for a file.
std::string pathKey(const std::string& path) {
  unsigned char digest[16];
  if (sodium_init() < 0) return {};
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(path.data()),
                     path.size(), nullptr, 0);
  char hex[2 * sizeof digest + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return std::string("path-") + hex;
}

std::string fileKey(const SaveFileIdentity& identity) {
  return "file-" + std::to_string(identity.device) + "-" + std::to_string(identity.inode);
}

}  // namespace

std::optional<std::string> lockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (absolute(runtime) && isPrivateFolder(runtime)) {
    if (auto folder = privateFolder(std::string(runtime) + "/zvrkotin")) return folder;
  }
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  std::string base;
  if (absolute(cache)) {
    base = cache;
  } else if (absolute(home)) {
    base = std::string(home) + "/.cache";
  } else {
    return std::nullopt;
  }
  return privateFolder(base + "/zvrkotin/running");
}

SaveLock::SaveLock(std::string saveFile, std::string folder)
    : saveFile_(std::move(saveFile)), folder_(std::move(folder)) {
  // A save replaced between the look at it and the locks is looked at again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const auto identity = identify(saveFile_);
    if (!identity) return;
    Taken taken = take(pathKey(identity->path), pathKey_);
    if (taken == Taken::held) {
      taken = take(fileKey(*identity), fileKey_);
      if (taken != Taken::held) release(pathKey_);
    }
    if (taken == Taken::failed) return;
    if (taken == Taken::busy) {
      state_ = State::busy;
      return;
    }
    if (identify(saveFile_) == identity) {
      state_ = State::held;
      return;
    }
    release(fileKey_);
    release(pathKey_);
  }
}

SaveLock::~SaveLock() {
  release(fileKey_);
  release(pathKey_);
}

std::vector<std::string> SaveLock::keys() const {
  if (state_ != State::held) return {};
  std::vector<std::string> names{pathKey_.name};
  if (fileKey_.fd >= 0) names.push_back(fileKey_.name);
  return names;
}

bool SaveLock::follow() {
  if (state_ != State::held) return false;
  const auto identity = identify(saveFile_);
  if (!identity) {
    // The save was removed by hand: its inode number may come to name another pet's file, whose
    // game must not find this one holding it. The path stays this game's.
    if (fileKey_.fd < 0) return false;
    release(fileKey_);
    return true;
  }
  if (fileKey(*identity) == fileKey_.name) return false;
  Key renewed;
  if (take(fileKey(*identity), renewed) != Taken::held) return false;
  release(fileKey_);
  fileKey_ = renewed;
  return true;
}

SaveLock::Taken SaveLock::take(const std::string& name, Key& key) {
  if (name.empty()) return Taken::failed;
  const std::string path = folder_ + "/" + name + ".lock";
  for (int attempt = 0; attempt < 10; ++attempt) {
    // Never through a link: in a private folder one can only be a leftover, and is removed.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno != ELOOP || ::unlink(path.c_str()) != 0) return Taken::failed;
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error != EWOULDBLOCK) return Taken::failed;
      busyKey_ = name;
      return Taken::busy;
    }
    // The holder removes its lock file as it lets go; a start that opened it just before holds
    // a removed file, and takes the name afresh.
    struct stat locked {
    }, named{};
    if (::fstat(fd, &locked) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
      if (!S_ISREG(locked.st_mode)) {
        ::close(fd);
        return Taken::failed;
      }
      key = {name, fd};
      return Taken::held;
    }
    ::close(fd);
  }
  return Taken::failed;
}

void SaveLock::release(Key& key) {
  if (key.fd < 0) return;
  // Removed while still locked, so that no start takes the name of a file about to be let go.
  ::unlink((folder_ + "/" + key.name + ".lock").c_str());
  ::close(key.fd);
  key = {};
}

}  // namespace zvrkotin
