#include "persist/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/error.h"

namespace zvrkotin {

int FileOps::createTemp(std::string& path) {
  std::string pattern = path + ".XXXXXX";
  int fd = ::mkstemp(pattern.data());
  if (fd >= 0) path = pattern;
  return fd;
}
long FileOps::write(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}
int FileOps::sync(int fd) {
  return ::fsync(fd);
}
int FileOps::close(int fd) {
  return ::close(fd);
}
int FileOps::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}
int FileOps::syncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return -1;
  int result = ::fsync(fd);
  ::close(fd);
  return result;
}
int FileOps::unlink(const std::string& path) {
  return ::unlink(path.c_str());
}

namespace {
FileOps realOps;
FileOps* currentOps = &realOps;
}  // namespace

FileOps& fileOps() {
  return *currentOps;
}
void setFileOps(FileOps* ops) {
  currentOps = ops ? ops : &realOps;
}

std::string absolutePath(const std::string& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

namespace {

// The file a save goes to: the target of a symbolic link, so that the link stays.
std::string resolved(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;  // a link to nowhere is replaced like a missing file
  std::string target = real;
  std::free(real);
  return target;
}

// Temporary files carry the game's own mark and the saving process, so that nothing else in the
// folder is ever taken for one, and a save never removes the file of a save still under way.
std::string tempPrefix(const std::filesystem::path& target) {
  return (target.parent_path() /
          ("." + target.filename().string() + ".saving." + std::to_string(::getpid())))
      .string();
}

bool isStaleTemp(const std::string& name, const std::string& mark) {
  if (name.rfind(mark, 0) != 0) return false;
  std::string_view rest = std::string_view(name).substr(mark.size());  // "PID.XXXXXX"
  const std::size_t dot = rest.find('.');
  if (dot == 0 || dot == std::string_view::npos || rest.size() - dot - 1 != 6) return false;
  std::string_view pid = rest.substr(0, dot), suffix = rest.substr(dot + 1);
  if (pid.size() > 9 ||
      !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      !std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isalnum(c); })) {
    return false;
  }
  const pid_t saver = static_cast<pid_t>(std::stol(std::string(pid)));
  return saver != ::getpid() && ::kill(saver, 0) != 0 && errno == ESRCH;
}

}  // namespace

void replaceFile(const std::string& path, const std::string& content) {
  FileOps& ops = fileOps();
  auto fail = [&](const char* step, int error) {
    throw forms::RuntimeError("Could not save the pet to \"" + absolutePath(path) + "\" (" + step +
                              ": " + std::strerror(error) + "). The previous save is kept.");
  };
  auto writeAll = [&](int fd) {
    std::size_t done = 0;
    while (done < content.size()) {
      long written = ops.write(fd, content.data() + done, content.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return written < 0 ? errno : ENOSPC;
      done += static_cast<std::size_t>(written);
    }
    return 0;
  };

  const std::filesystem::path target = absolutePath(resolved(path));
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;

  std::string temp = tempPrefix(target);
  int fd = ops.createTemp(temp);
  if (fd < 0) fail("creating a temporary file", errno);
  // Keep the old file's permissions and owner; mkstemp makes the new one private and ours. Only
  // a game run as root may hand a file back to its owner, and others need not.
  ::fchmod(fd, existed ? (old.st_mode & 07777) : 0644);
  if (existed && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
    [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
  }

  auto abandon = [&](const char* step, int error) {
    ops.close(fd);
    ops.unlink(temp);
    fail(step, error);
  };
  if (int error = writeAll(fd)) abandon("writing", error);
  if (ops.sync(fd) != 0) abandon("flushing to disk", errno);
  if (ops.close(fd) != 0) {
    int error = errno;
    ops.unlink(temp);
    fail("closing", error);
  }

  if (existed && S_ISREG(old.st_mode) && old.st_nlink > 1) {
    // A rename would split the save from its other names, which would keep the old pet. The new
    // text is whole on the disk by now (a full disk has shown itself), so it goes into the file
    // itself, a few hundred bytes in one write.
    fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
      int error = errno;
      ops.unlink(temp);
      fail("opening the linked save", error);
    }
    int error = writeAll(fd);
    if (!error && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0) error = errno;
    if (!error && ops.sync(fd) != 0) error = errno;
    if (ops.close(fd) != 0 && !error) error = errno;
    ops.unlink(temp);
    if (error) fail("rewriting the linked save", error);
  } else if (ops.rename(temp, target) != 0) {
    int error = errno;
    ops.unlink(temp);
    fail("replacing the old save", error);
  }
  // The rename is durable only once the directory is synced; the new file is in place either way.
  ops.syncDirectory(target.parent_path().string());
  removeStaleTemps(target);
}

void removeStaleTemps(const std::string& path) {
  std::filesystem::path target = absolutePath(path);
  const std::string mark = "." + target.filename().string() + ".saving.";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
    if (isStaleTemp(entry.path().filename().string(), mark) && entry.is_regular_file(error)) {
      fileOps().unlink(entry.path().string());
    }
  }
}

std::string readWholeFile(const std::string& path, std::size_t limit) {
  // Without O_NONBLOCK a pipe in the save's place would hang the start.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) {
      throw forms::RuntimeError("The save file \"" +
                                std::filesystem::path(path).filename().string() +
                                "\" was not found in \"" +
                                std::filesystem::path(absolutePath(path)).parent_path().string() +
                                "\" (file not found).");
    }
    throw forms::RuntimeError("The save file \"" + absolutePath(path) + "\" cannot be opened (" +
                              std::strerror(error) + ").");
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw forms::RuntimeError("The save file \"" + absolutePath(path) +
                              "\" is not a file (a folder or a device has its name).");
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    long got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      throw forms::RuntimeError("The save file \"" + absolutePath(path) + "\" cannot be read (" +
                                std::strerror(error) + ").");
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > limit) {
      ::close(fd);
      throw forms::RuntimeError("The save file \"" + absolutePath(path) +
                                "\" is too large to be a save file.");
    }
  }
  ::close(fd);
  return content;
}

}  // namespace zvrkotin
