/*
 * Picks the Qt platform string from the environment and the command line. A player's own choice,
 * by QT_QPA_PLATFORM or a -platform argument, leaves Qt to choose. A Wayland session gets
 * "xcb;wayland", which choosePlatform writes into the environment.
 */
#include "app/platform.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace zvrkotin::app {

namespace {

// A null value and an empty one both count as not given.
bool given(const char* value) {
  return value && *value;
}

}  // namespace

const char* platformChoice(const char* sessionType, const char* waylandDisplay,
                           const char* chosenPlatform, int argc, const char* const* argv) {
  if (given(chosenPlatform)) return nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=") ||
        argument.starts_with("--platform=")) {
      return nullptr;
    }
  }
  const bool wayland =
      given(waylandDisplay) || (given(sessionType) && std::strcmp(sessionType, "wayland") == 0);
  return wayland ? "xcb;wayland" : nullptr;
}

void choosePlatform(int argc, const char* const* argv) {
  const char* platform =
      platformChoice(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"),
                     std::getenv("QT_QPA_PLATFORM"), argc, argv);
  // Overwriting is harmless here, because platformChoice returns null whenever QT_QPA_PLATFORM
  // already holds a value.
  if (platform) setenv("QT_QPA_PLATFORM", platform, 1);
}

}  // namespace zvrkotin::app
