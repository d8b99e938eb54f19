#pragma once

#include <functional>
#include <optional>
#include <string>

// Qt aborts (a core dump on many systems) when it cannot open the window system it is given. The
// game looks first, so that a start without a display (a cron job, an ssh session, a service)
// ends with one sentence and status 1.
namespace zvrkotin::app {

struct DisplaySettings {
  const char* display = nullptr;         // DISPLAY
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
  const char* runtimeDir = nullptr;      // XDG_RUNTIME_DIR, where a Wayland socket lies
  const char* platform = nullptr;        // QT_QPA_PLATFORM, once the game has made its choice
};

// Whether an X server answers at a display name, and whether a Wayland socket lies at a path.
struct DisplayProbes {
  std::function<bool(const std::string& display)> x;
  std::function<bool(const std::string& socket)> wayland;
};

// Why none of the window systems Qt would try can be opened ("cannot open display ":9"
// (DISPLAY)"), or nothing when one can (or when the platform needs no display, such as offscreen).
// The command line's -platform and -display count as Qt counts them.
std::optional<std::string> displayProblem(const DisplaySettings& settings, int argc,
                                          const char* const* argv, const DisplayProbes& probes);

// The same for this process, with the real probes.
std::optional<std::string> displayProblem(int argc, const char* const* argv);

}  // namespace zvrkotin::app
