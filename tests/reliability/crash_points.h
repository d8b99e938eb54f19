#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zvrkotin::test {

// One way a save is made, for the crash-point harness. A child process prepares the game up to
// the save (`prepare`, in a fresh folder that `setUp` filled), then the harness counts every
// system call of `save` and kills the child (SIGKILL) right after the one it is at, for each
// system call in turn. After each kill every name of the save must read as the old pet or the
// new one, and all of them as the same.
struct SavePath {
  std::string what;
  std::function<void()> setUp;                     // in the harness, in the fresh folder
  std::function<std::function<void()>()> prepare;  // in the child: returns the save itself
  std::vector<std::string> names;                  // every name the save is read through
  std::optional<unsigned> mode;                    // the permissions the saved file must have
};

// Runs the save of `path` once to its end, then once per crash point, killed after that many of
// its system calls. Returns the faults found (none when every point left the old pet or the new
// one), and says on `log` how many points were tried.
std::vector<std::string> tryEveryCrashPoint(const SavePath& path, std::ostream& log);

// Whether this system lets a process trace its child (a container may forbid it).
bool tracingAllowed();

// The user id of a player without any privileges: a game run as root writes anywhere, so a
// read-only folder is tried as this player.
constexpr unsigned nobody = 65534;

}  // namespace zvrkotin::test
