#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/error.h"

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
// synced, then renamed over the old one. Throws RuntimeError naming the file, the cause and what
// is left (the old file, untouched; or none, when it was gone before). A symbolic link is
// followed and stays a link; the file keeps its permissions and, where the process may set it,
// its owner; a new file takes the umask. A file with several hard links, or in a folder that
// takes no new file, is rewritten in place: its whole text is written over the old one padded
// with blank lines to at least the old length, then cut, so that it reads as the old pet or the
// new one at every moment.
void replaceFile(const std::string& path, const std::string& content);

// Why a save of the file at `path` would fail now, found without writing anything: a folder
// that takes no new file where the file itself cannot be written either, or a read-only file
// that must be rewritten in place. Nothing when a save can be written.
std::optional<forms::RuntimeError> whySaveWouldFail(const std::string& path);

// Removes the temporary files that saves killed half-way left beside the file at `path`: only
// the game's own (".Zvrkotin.saving.PID.XXXXXX"), and only those of processes that are gone.
void removeStaleTemps(const std::string& path);

// The whole file, or throws RuntimeError naming the cause ("file not found" when it does not
// exist). Files larger than `limit` bytes are refused.
std::string readWholeFile(const std::string& path, std::size_t limit);

// The absolute form of a path relative to the current directory, for messages.
std::string absolutePath(const std::string& path);

}  // namespace zvrkotin
