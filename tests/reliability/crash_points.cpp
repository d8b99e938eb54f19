#include "tests/reliability/crash_points.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persist/savefile.h"

namespace zvrkotin::test {

namespace {

namespace fs = std::filesystem;

// What a name of the save reads as: every block as the writer would write it, so that a file
// padded with blank lines reads the same as the one it pads; or why it cannot be read.
std::string readsAs(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return "(no file)";
  std::stringstream text;
  text << in.rdbuf();
  try {
    std::string pet;
    for (const SaveFile::Block& block : SaveFile::parse(text.str())) pet += SaveFile::format(block);
    return pet;
  } catch (const std::exception& e) {
    return std::string("(unreadable: ") + e.what() + ")";
  }
}

std::string syscallName(long number) {
  switch (number) {
    case SYS_openat:
      return "openat";
    case SYS_read:
      return "read";
    case SYS_write:
      return "write";
    case SYS_pwrite64:
      return "pwrite64";
    case SYS_lseek:
      return "lseek";
    case SYS_fsync:
      return "fsync";
    case SYS_ftruncate:
      return "ftruncate";
    case SYS_fallocate:
      return "fallocate";
    case SYS_close:
      return "close";
    case SYS_rename:
      return "rename";
    case SYS_renameat:
      return "renameat";
    case SYS_renameat2:
      return "renameat2";
    case SYS_unlink:
      return "unlink";
    case SYS_unlinkat:
      return "unlinkat";
    case SYS_fchmod:
      return "fchmod";
    case SYS_fchown:
      return "fchown";
    case SYS_newfstatat:
      return "newfstatat";
    case SYS_fstat:
      return "fstat";
    case SYS_getdents64:
      return "getdents64";
    default:
      return "system call " + std::to_string(number);
  }
}

// A fresh folder for one run, removed with everything in it afterwards.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "zvrkotin-crash-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    ::chmod(path_.c_str(), 0755);  // a player without privileges may need to reach it
  }
  ~Scratch() {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
      if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0755);
    }
    ::chmod(path_.c_str(), 0755);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct Run {
  bool killed = false;             // the kill point came before the save's end
  int exitStatus = -1;             // when it ended by itself
  long lastSyscall = -1;           // the system call the kill came after
  long syscalls = 0;               // the system calls the save made before it ended or was killed
  std::vector<std::string> reads;  // what each name reads as afterwards
  unsigned mode = 0;
};

// The child: prepares the game, stops for the harness to trace it from there, saves, ends.
[[noreturn]] void child(const SavePath& path, const fs::path& folder) {
  if (::chdir(folder.c_str()) != 0) std::_Exit(90);
  try {
    std::function<void()> save = path.prepare();
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) std::_Exit(91);
    ::raise(SIGSTOP);
    save();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "crash points: %s: %s\n", path.what.c_str(), e.what());
    std::_Exit(92);
  }
  std::_Exit(0);
}

// One run, killed after system call `killAfter` of the save (0: before the first), or never.
Run runOnce(const SavePath& path, std::optional<long> killAfter) {
  Scratch scratch;
  const fs::path previous = fs::current_path();
  fs::current_path(scratch.path());
  path.setUp();
  fs::current_path(previous);

  Run run;
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) child(path, scratch.path());

  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFSTOPPED(status)) {
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
  }
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  auto kill = [&] {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    run.killed = true;
  };
  if (killAfter == 0) {
    kill();
  } else {
    int signal = 0;  // the stop that raise() made is not passed on
    for (;;) {
      ::ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
      ::waitpid(pid, &status, 0);
      signal = 0;
      if (WIFEXITED(status) || WIFSIGNALED(status)) {
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
        signal = WSTOPSIG(status);
        continue;
      }
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info);
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
        run.lastSyscall = static_cast<long>(info.entry.nr);
      } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && ++run.syscalls == killAfter) {
        kill();
        break;
      }
    }
  }
  for (const std::string& name : path.names) run.reads.push_back(readsAs(scratch.path() / name));
  struct stat info {};
  if (!path.names.empty() && ::stat((scratch.path() / path.names[0]).c_str(), &info) == 0) {
    run.mode = info.st_mode & 07777;
  }
  return run;
}

}  // namespace

bool tracingAllowed() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) std::_Exit(1);
    ::raise(SIGSTOP);
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSTOPPED(status)) {
    ::ptrace(PTRACE_CONT, pid, nullptr, 0);
    ::waitpid(pid, &status, 0);
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> tryEveryCrashPoint(const SavePath& path, std::ostream& log) {
  std::vector<std::string> faults;
  // Before the save: the old pet, as the setup left it.
  const Run before = runOnce(path, 0);
  // The whole save, untouched: the new pet, and how many system calls it takes.
  const Run whole = runOnce(path, std::nullopt);
  if (whole.exitStatus != 0) {
    return {path.what + ": the save did not end well (status " + std::to_string(whole.exitStatus) +
            ")"};
  }
  const std::string& oldPet = before.reads.at(0);
  const std::string& newPet = whole.reads.at(0);
  if (newPet == oldPet || newPet.starts_with("(")) {
    faults.push_back(path.what + ": the save left " + newPet + ", not a new pet");
  }
  if (path.mode && whole.mode != *path.mode) {
    std::ostringstream wrong;
    wrong << path.what << ": the saved file's permissions are " << std::oct << whole.mode
          << ", not " << *path.mode;
    faults.push_back(wrong.str());
  }
  for (long point = 1; point <= whole.syscalls; ++point) {
    const Run run = runOnce(path, point);
    for (std::size_t i = 0; i < run.reads.size(); ++i) {
      const std::string& pet = run.reads[i];
      if ((pet != oldPet && pet != newPet) || pet != run.reads[0]) {
        faults.push_back(path.what + ": killed after system call " + std::to_string(point) + " (" +
                         syscallName(run.lastSyscall) + "), \"" + path.names[i] +
                         "\" reads as neither the old pet nor the new one, or unlike \"" +
                         path.names[0] + "\": " + pet);
      }
    }
  }
  log << path.what << ": " << whole.syscalls + 1 << " crash points\n";
  return faults;
}

}  // namespace zvrkotin::test
