/*
 * Predicts, before Qt starts, whether Qt will find a window system. The platform list comes from
 * Qt's default, then QT_QPA_PLATFORM, then -platform, each overriding the one before.
 * displayProblem walks the list in order, probing X through DisplayProbes::x and Wayland through
 * DisplayProbes::wayland. It stops with no problem at the first entry that answers or needs no
 * display, and otherwise joins every failed entry's reason into one sentence. The argc/argv
 * overload fills the settings from the environment and supplies the real probes.
 */
#include "app/display.h"

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace zvrkotin::app {

namespace {

// A null or empty variable counts as unset.
bool given(const char* value) {
  return value && *value;
}

// The value of Qt's option NAME (-NAME VALUE, --NAME VALUE, -NAME=VALUE), the last one given.
std::optional<std::string> option(std::string_view name, int argc, const char* const* argv) {
  std::optional<std::string> value;
  // Every occurrence is read, so the last one wins; a bare -NAME as the last argument has no value
  // and is ignored.
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (!argument.starts_with('-')) continue;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    if (argument == name && i + 1 < argc) {
      value = argv[++i];
    } else if (argument.starts_with(name) && argument.size() > name.size() &&
               argument[name.size()] == '=') {
      value = std::string(argument.substr(name.size() + 1));
    }
  }
  return value;
}

// Qt's platform list: names separated by ';', each perhaps followed by ':' and its options.
std::vector<std::string> platforms(const std::string& list) {
  std::vector<std::string> names;
  size_t start = 0;
  // The <= lets a last entry with no trailing ';' be read, and empty entries between separators
  // are skipped; for example, "wayland;xcb:opt" gives wayland and xcb.
  while (start <= list.size()) {
    const size_t end = std::min(list.find(';', start), list.size());
    const std::string entry = list.substr(start, end - start);
    if (!entry.empty()) names.push_back(entry.substr(0, entry.find(':')));
    start = end + 1;
  }
  return names;
}

std::string quoted(const std::string& value, const char* variable) {
  return '"' + value + "\" (" + variable + ")";
}

}  // namespace

std::optional<std::string> displayProblem(const DisplaySettings& settings, int argc,
                                          const char* const* argv, const DisplayProbes& probes) {
  std::string list = "xcb";  // Qt's own choice on Linux
  if (given(settings.platform)) list = settings.platform;
  if (auto chosen = option("platform", argc, argv)) list = *chosen;
  const std::vector<std::string> names = platforms(list);
  if (names.empty()) return std::nullopt;  // Qt's own complaint says it best

  std::vector<std::string> reasons;
  for (const std::string& name : names) {
    if (name == "xcb") {
      // -display overrides DISPLAY, just as -platform overrides the platform variable.
      std::string display = given(settings.display) ? settings.display : "";
      if (auto chosen = option("display", argc, argv)) display = *chosen;
      if (display.empty()) {
        reasons.emplace_back("DISPLAY is not set");
      } else if (probes.x(display)) {
        return std::nullopt;
      } else {
        reasons.push_back(quoted(display, "DISPLAY"));
      }
    } else if (name.starts_with("wayland")) {
      // The client library's default name, under the runtime folder unless it is a path.
      const std::string socket =
          given(settings.waylandDisplay) ? settings.waylandDisplay : "wayland-0";
      // An absolute WAYLAND_DISPLAY is used as it is; otherwise it is joined to XDG_RUNTIME_DIR,
      // and with no runtime folder the socket is not probed and counts as missing.
      const std::string path = socket.starts_with('/') ? socket
                               : given(settings.runtimeDir)
                                   ? std::string(settings.runtimeDir) + "/" + socket
                                   : std::string();
      if (!path.empty() && probes.wayland(path)) return std::nullopt;
      reasons.push_back(quoted(socket, "WAYLAND_DISPLAY"));
    } else {
      return std::nullopt;  // offscreen, a frame buffer, a remote viewer: no display to look for
    }
  }
  // Each name either returned or added a reason, so reasons holds at least one entry by this
  // point.
  std::string words;
  for (const std::string& reason : reasons) {
    if (!words.empty()) words += ", nor ";
    words += reason;
  }
  // "cannot open display: DISPLAY is not set", "cannot open display ":9" (DISPLAY)"
  return "cannot open display" + std::string(reasons.front().starts_with('"') ? " " : ": ") + words;
}

std::optional<std::string> displayProblem(int argc, const char* const* argv) {
  const DisplaySettings settings{std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                 std::getenv("XDG_RUNTIME_DIR"), std::getenv("QT_QPA_PLATFORM")};
  const DisplayProbes probes{[](const std::string& display) {
                               // The connection is disconnected whether or not it carries an
                               // error; only whether it opened matters.
                               xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
                               const bool open =
                                   connection && !xcb_connection_has_error(connection);
                               if (connection) xcb_disconnect(connection);
                               return open;
                             },
                             [](const std::string& socket) {
                               struct stat info {};
                               // Something other than a socket at the path does not count as a
                               // Wayland display.
                               return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
                             }};
  return displayProblem(settings, argc, argv, probes);
}

}  // namespace zvrkotin::app
