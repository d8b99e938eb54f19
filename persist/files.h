#pragma once

#include <cstddef>
#include <string>

namespace zvrkotin {

// The few system calls a save goes through, so that tests can make any of them fail.
class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int createTemp(std::string& path);  // mkstemp; -1 and errno on failure
  virtual long write(int fd, const char* data, std::size_t size);
  virtual int sync(int fd);
  virtual int close(int fd);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int syncDirectory(const std::string& directory);
  virtual int unlink(const std::string& path);
};

FileOps& fileOps();
// Tests install their own; nullptr goes back to the real calls.
void setFileOps(FileOps* ops);

// Replaces the file at `path` by `content` so that a crash or a full disk at any moment leaves
// either the old file or the new one: a temporary file in the same directory is written and
// synced, then renamed over the old one. Throws RuntimeError naming the file and the cause;
// the old file is then untouched. A symbolic link is followed and stays a link; the file keeps
// its permissions and, where the process may set it, its owner. A file with several hard links
// is rewritten in place once the new text is safely on the disk, so that no name keeps an old
// state.
void replaceFile(const std::string& path, const std::string& content);

// Removes the temporary files that saves killed half-way left beside the file at `path`: only
// the game's own (".Zvrkotin.saving.PID.XXXXXX"), and only those of processes that are gone.
void removeStaleTemps(const std::string& path);

// The whole file, or throws RuntimeError naming the cause ("file not found" when it does not
// exist). Files larger than `limit` bytes are refused.
std::string readWholeFile(const std::string& path, std::size_t limit);

// The absolute form of a path relative to the current directory, for messages.
std::string absolutePath(const std::string& path);

}  // namespace zvrkotin
