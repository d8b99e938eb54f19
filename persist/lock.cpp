#include "persist/lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace zvrkotin {

namespace {

std::string lockPathFor(const std::string& saveFile) {
  std::error_code error;
  std::filesystem::path save = std::filesystem::weakly_canonical(saveFile, error);
  if (error) save = std::filesystem::absolute(saveFile, error);
  return (save.parent_path() / ("." + save.filename().string() + ".lock")).string();
}

}  // namespace

SaveLock::SaveLock(const std::string& saveFile) : path_(lockPathFor(saveFile)) {
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    state_ = errno == EWOULDBLOCK ? State::busy : State::unavailable;
    return;
  }
  state_ = State::held;
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] long written = ::pwrite(fd_, pid.data(), pid.size(), 0);
  }
}

SaveLock::~SaveLock() {
  // The file stays: removing it could let a third start lock a fresh file beside a waiting one.
  if (fd_ >= 0) ::close(fd_);
}

pid_t SaveLock::holder() const {
  if (state_ != State::busy) return 0;
  char text[16] = {};
  long got = ::pread(fd_, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  char* end = nullptr;
  long pid = std::strtol(text, &end, 10);
  return pid > 0 && end != text ? static_cast<pid_t>(pid) : 0;
}

}  // namespace zvrkotin
