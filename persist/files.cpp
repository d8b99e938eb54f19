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
#include <optional>
#include <string_view>
#include <utility>

#include "persist/cause.h"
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

// Reads the file from where it stands to its end, or until it holds more than `limit` bytes.
// Returns 0, or the error that stopped it.
int readWhole(int fd, std::string& into, std::size_t limit) {
  char buffer[65536];
  while (into.size() <= limit) {
    const long got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    into.append(buffer, static_cast<std::size_t>(got));
  }
  return 0;
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// One step of a save, as the player reads it when it fails.
struct Step {
  const char* english;
  const char* serbian;
};
constexpr Step creatingTemp{"creating a temporary file", "pravljenje privremene datoteke"};
constexpr Step writing{"writing", "pisanje"};
constexpr Step flushing{"flushing to disk", "upis na disk"};
constexpr Step closing{"closing", "zatvaranje"};
constexpr Step replacing{"replacing the old save", "zamena starog snimka"};
constexpr Step openingInPlace{"opening the save to rewrite it in place",
                              "otvaranje snimka da se prepise na svom mestu"};
constexpr Step rewritingInPlace{"rewriting the save in place", "prepisivanje snimka na svom mestu"};

// What a failed save leaves, found out after the failure so that it is always true.
std::pair<std::string, std::string> whatIsLeft(const fs::path& target, bool damaged) {
  if (damaged) {
    return {"The save file was changed half-way and could not be put back: keep a copy of it.",
            "Snimak je napola promenjen i nije mogao biti vracen: sacuvajte njegovu kopiju."};
  }
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    return {"The previous save is kept.", "Prethodni snimak ostaje kakav je bio."};
  }
  const std::string folder = target.parent_path().string();
  if (::stat(folder.c_str(), &info) != 0) {
    return {"Its folder \"" + folder + "\" no longer exists, so there is no previous save either.",
            "Njegova fascikla \"" + folder + "\" vise ne postoji, pa nema ni prethodnog snimka."};
  }
  return {"There is no previous save there either.", "Ni prethodnog snimka tamo nema."};
}

[[noreturn]] void saveFailed(const std::string& path, const fs::path& target, Step step, int error,
                             bool damaged = false) {
  const auto [english, serbian] = whatIsLeft(target, damaged);
  const std::string shown = absolutePath(path);
  throw forms::RuntimeError("Could not save the pet to \"" + shown + "\" (" + step.english + ": " +
                                causeInEnglish(error) + "). " + english,
                            "Ljubimac nije sacuvan u \"" + shown + "\" (" + step.serbian + ": " +
                                causeInSerbian(error) + "). " + serbian);
}

// The permissions a new file takes: those the player's umask leaves of rw-rw-rw-. The umask is
// read from the process's status, since setting it to read it would race with other threads.
mode_t newFileMode() {
  std::FILE* status = std::fopen("/proc/self/status", "re");
  unsigned long mask = 022;
  if (status) {
    constexpr std::string_view field = "Umask:";
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      if (std::string_view(line).starts_with(field)) {
        mask = std::strtoul(line + field.size(), nullptr, 8);
        break;
      }
    }
    std::fclose(status);
  }
  return static_cast<mode_t>(0666 & ~mask);
}

long writeAllAt(FileOps& ops, int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    if (::lseek(fd, static_cast<off_t>(done), SEEK_SET) < 0) return errno;
    long written = ops.write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

// The new text made as long as the old one with blank lines, which the reader passes over after
// the last block: written over the old text, it reads as the new pet before the file is
// shortened, so that no moment of the rewrite shows a mix of the two.
std::string paddedTo(const std::string& content, std::size_t length) {
  std::string padded = content;
  if (padded.size() >= length) return padded;
  const std::size_t missing = length - padded.size();
  for (std::size_t i = 0; i + 2 <= missing; i += 2) padded += "\r\n";
  if (missing % 2) padded += "\n";
  return padded;
}

// Rewrites the file itself, for a save that a rename would split from its other names, or whose
// folder takes no new file. Each write is the file's whole text, the old one's length or more,
// so the file reads as the old pet before it and as the new one after; then it is cut to the new
// length. A failure puts the old text back.
void rewriteInPlace(const std::string& path, const fs::path& target, const std::string& content) {
  FileOps& ops = fileOps();
  const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) saveFailed(path, target, openingInPlace, errno);
  std::string old;
  if (const int error = readWhole(fd, old, old.max_size())) {
    ops.close(fd);
    saveFailed(path, target, openingInPlace, error);
  }
  const std::string padded = paddedTo(content, old.size());
  // A longer text takes its room on the disk first, without showing it, so that a full disk
  // refuses it before the old text is touched. A file system that cannot reserve room finds out
  // in the write, and the old text goes back.
  if (padded.size() > old.size() &&
      ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(padded.size())) != 0 &&
      (errno == ENOSPC || errno == EDQUOT)) {
    const int error = errno;
    ops.close(fd);
    saveFailed(path, target, rewritingInPlace, error);
  }
  int error = static_cast<int>(writeAllAt(ops, fd, padded));
  if (!error && ops.sync(fd) != 0) error = errno;
  if (!error && padded.size() != content.size() &&
      ::ftruncate(fd, static_cast<off_t>(content.size())) != 0) {
    error = errno;
  }
  if (!error && ops.sync(fd) != 0) error = errno;
  if (error) {
    // The old text, put back over whatever part of the new one was written, is the old pet.
    const bool restored = writeAllAt(ops, fd, paddedTo(old, padded.size())) == 0 &&
                          ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 && ops.sync(fd) == 0;
    ops.close(fd);
    saveFailed(path, target, rewritingInPlace, error, !restored);
  }
  if (ops.close(fd) != 0) saveFailed(path, target, closing, errno);
}

bool writableFile(const fs::path& file) {
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

void replaceFile(const std::string& path, const std::string& content) {
  FileOps& ops = fileOps();
  const fs::path target = absolutePath(resolved(path));
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  const bool regular = existed && S_ISREG(old.st_mode);

  std::string temp = tempPrefix(target);
  int fd = ops.createTemp(temp);
  if (fd < 0) {
    const int error = errno;
    // A folder that takes no new file: a save that may be written is rewritten where it is.
    if ((error == EACCES || error == EPERM || error == EROFS) && regular && writableFile(target)) {
      rewriteInPlace(path, target, content);
      return;
    }
    saveFailed(path, target, creatingTemp, error);
  }
  // Keep the old file's permissions and owner; mkstemp makes the new one private and ours. Only
  // a game run as root may hand a file back to its owner, and others need not. A new file takes
  // the permissions the player's umask gives new files.
  ::fchmod(fd, existed ? (old.st_mode & 07777) : newFileMode());
  if (existed && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
    [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
  }

  auto abandon = [&](Step step, int error) {
    ops.close(fd);
    ops.unlink(temp);
    saveFailed(path, target, step, error);
  };
  if (int error = static_cast<int>(writeAllAt(ops, fd, content))) abandon(writing, error);
  if (ops.sync(fd) != 0) abandon(flushing, errno);
  if (ops.close(fd) != 0) {
    int error = errno;
    ops.unlink(temp);
    saveFailed(path, target, closing, error);
  }

  if (regular && old.st_nlink > 1) {
    // A rename would split the save from its other names, which would keep the old pet. The new
    // text is whole on the disk by now (a full disk has shown itself), so it goes into the file
    // itself. The temporary file goes only then: a crash before leaves it, which the next save
    // removes.
    try {
      rewriteInPlace(path, target, content);
    } catch (const forms::RuntimeError&) {
      ops.unlink(temp);
      throw;
    }
    ops.unlink(temp);
  } else if (ops.rename(temp, target) != 0) {
    int error = errno;
    ops.unlink(temp);
    saveFailed(path, target, replacing, error);
  }
  // The rename is durable only once the directory is synced; the new file is in place either way.
  ops.syncDirectory(target.parent_path().string());
  removeStaleTemps(target);
}

std::optional<forms::RuntimeError> whySaveWouldFail(const std::string& path) {
  const fs::path target = absolutePath(resolved(path));
  const fs::path folder = target.parent_path();
  struct stat info {};
  const bool regular = ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  const bool folderTakesFiles = ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  const int folderError = errno;
  const bool fileWritable = regular && writableFile(target);
  const int fileError = errno;
  if (regular && info.st_nlink > 1 ? fileWritable : folderTakesFiles || fileWritable) {
    return std::nullopt;
  }
  const std::string shown = absolutePath(path);
  std::string english, serbian;
  if (regular && info.st_nlink > 1) {
    english = "the file, which has several names and so is rewritten in place, is read-only (" +
              causeInEnglish(fileError) + ")";
    serbian = "datoteka, koja ima vise imena pa se prepisuje na svom mestu, je samo za citanje (" +
              causeInSerbian(fileError) + ")";
  } else if (regular) {
    english = "neither its folder \"" + folder.string() + "\" nor the file can be written (" +
              causeInEnglish(fileError) + ")";
    serbian = "ni u njegovu fasciklu \"" + folder.string() +
              "\" ni u datoteku ne moze da se pise (" + causeInSerbian(fileError) + ")";
  } else {
    english = "its folder \"" + folder.string() + "\" cannot be written (" +
              causeInEnglish(folderError) + ")";
    serbian = "u njegovu fasciklu \"" + folder.string() + "\" ne moze da se pise (" +
              causeInSerbian(folderError) + ")";
  }
  return forms::RuntimeError(
      "The pet cannot be saved to \"" + shown + "\": " + english +
          ". You can play on, but unless that changes before you close the game, this session's "
          "play will be lost.",
      "Ljubimac ne moze da se sacuva u \"" + shown + "\": " + serbian +
          ". Mozete da igrate, ali ako se to ne promeni pre zatvaranja igre, ova igra ce biti "
          "izgubljena.");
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
      const std::string name = std::filesystem::path(path).filename().string();
      const std::string folder = std::filesystem::path(absolutePath(path)).parent_path().string();
      throw forms::RuntimeError(
          "The save file \"" + name + "\" was not found in \"" + folder + "\" (file not found).",
          "Datoteka snimka \"" + name + "\" nije pronadjena u \"" + folder +
              "\" (datoteka nije pronadjena).");
    }
    throw forms::RuntimeError("The save file \"" + absolutePath(path) + "\" cannot be opened (" +
                                  causeInEnglish(error) + ").",
                              "Datoteka snimka \"" + absolutePath(path) +
                                  "\" ne moze da se otvori (" + causeInSerbian(error) + ").");
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw forms::RuntimeError("The save file \"" + absolutePath(path) +
                                  "\" is not a file (a folder or a device has its name).",
                              "Datoteka snimka \"" + absolutePath(path) +
                                  "\" nije datoteka (to ime nosi fascikla ili uredjaj).");
  }
  std::string content;
  if (const int error = readWhole(fd, content, limit)) {
    ::close(fd);
    throw forms::RuntimeError("The save file \"" + absolutePath(path) + "\" cannot be read (" +
                                  causeInEnglish(error) + ").",
                              "Datoteka snimka \"" + absolutePath(path) +
                                  "\" ne moze da se procita (" + causeInSerbian(error) + ").");
  }
  if (content.size() > limit) {
    ::close(fd);
    throw forms::RuntimeError(
        "The save file \"" + absolutePath(path) + "\" is too large to be a save file.",
        "Datoteka snimka \"" + absolutePath(path) + "\" je prevelika da bi bila snimak.");
  }
  ::close(fd);
  return content;
}

}  // namespace zvrkotin
