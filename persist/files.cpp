#include "persist/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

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

void replaceFile(const std::string& path, const std::string& content) {
  FileOps& ops = fileOps();
  auto fail = [&](const char* step, int error) {
    throw forms::RuntimeError("Could not save the pet to \"" + absolutePath(path) + "\" (" + step +
                              ": " + std::strerror(error) + "). The previous save is kept.");
  };

  std::string temp = path;
  int fd = ops.createTemp(temp);
  if (fd < 0) fail("creating a temporary file", errno);
  // Keep the old file's permissions; mkstemp makes the new one private.
  struct stat old {};
  ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);

  auto abandon = [&](const char* step, int error) {
    ops.close(fd);
    ops.unlink(temp);
    fail(step, error);
  };
  std::size_t done = 0;
  while (done < content.size()) {
    long written = ops.write(fd, content.data() + done, content.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) abandon("writing", written < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(written);
  }
  if (ops.sync(fd) != 0) abandon("flushing to disk", errno);
  if (ops.close(fd) != 0) {
    int error = errno;
    ops.unlink(temp);
    fail("closing", error);
  }
  if (ops.rename(temp, path) != 0) {
    int error = errno;
    ops.unlink(temp);
    fail("replacing the old save", error);
  }
  // The rename is durable only once the directory is synced; the new file is in place either way.
  std::string directory = std::filesystem::path(absolutePath(path)).parent_path().string();
  ops.syncDirectory(directory.empty() ? "." : directory);
  removeStaleTemps(path);
}

// A save killed half-way leaves its temporary file beside the intact save; the next save that
// succeeds clears such leftovers away.
void removeStaleTemps(const std::string& path) {
  std::filesystem::path target = absolutePath(path);
  const std::string prefix = target.filename().string() + ".";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
    std::string name = entry.path().filename().string();
    bool isTemp = name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0 &&
                  std::all_of(name.begin() + prefix.size(), name.end(),
                              [](unsigned char c) { return std::isalnum(c); });
    if (isTemp && entry.is_regular_file(error)) fileOps().unlink(entry.path().string());
  }
}

std::string readWholeFile(const std::string& path, std::size_t limit) {
  std::error_code error;
  if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
    throw forms::RuntimeError("The save file \"" + absolutePath(path) +
                              "\" is not a file (a folder or a device has its name).");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw forms::RuntimeError("The save file \"" + std::filesystem::path(path).filename().string() +
                              "\" was not found in \"" +
                              std::filesystem::path(absolutePath(path)).parent_path().string() +
                              "\" (file not found).");
  }
  std::string content;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (content.size() > limit) {
      throw forms::RuntimeError("The save file \"" + absolutePath(path) +
                                "\" is too large to be a save file.");
    }
  }
  return content;
}

}  // namespace zvrkotin
