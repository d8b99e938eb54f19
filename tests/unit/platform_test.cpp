/*
 * Checks platformChoice. It returns the platform list xcb;wayland, so the game runs through
 * XWayland, when WAYLAND_DISPLAY or a wayland session type shows a Wayland session. It returns
 * null when the session is X11 or absent, or when the player already chose with QT_QPA_PLATFORM,
 * -platform or --platform=.
 */
#include <gtest/gtest.h>

#include "app/platform.h"

namespace {

using zvrkotin::app::platformChoice;

TEST(PlatformChoice, AWaylandSessionRunsThroughXWaylandUnlessThePlayerChose) {
  struct Case {
    const char* what;
    const char* sessionType;
    const char* waylandDisplay;
    const char* chosen;
    std::vector<const char*> arguments;
    const char* expected;
  };
  const Case cases[] = {
      {"a Wayland session", "wayland", "wayland-0", nullptr, {}, "xcb;wayland"},
      {"a Wayland display alone", nullptr, "wayland-0", nullptr, {}, "xcb;wayland"},
      {"the session type alone", "wayland", nullptr, nullptr, {}, "xcb;wayland"},
      {"an X11 session", "x11", nullptr, nullptr, {}, nullptr},
      {"no session at all", nullptr, nullptr, nullptr, {}, nullptr},
      {"empty variables", "", "", "", {}, nullptr},
      {"the player's QT_QPA_PLATFORM", "wayland", "wayland-0", "wayland", {}, nullptr},
      {"the player's -platform",
       "wayland",
       "wayland-0",
       nullptr,
       {"-platform", "wayland"},
       nullptr},
      {"the player's --platform=",
       "wayland",
       "wayland-0",
       nullptr,
       {"--platform=wayland"},
       nullptr},
      {"other arguments", "wayland", "wayland-0", nullptr, {"--help"}, "xcb;wayland"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"zvrkotin"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    // Empty variables count as unset, and arguments that choose no platform leave the forced list
    // in place. EXPECT_STREQ treats two nulls as equal.
    const char* got = platformChoice(c.sessionType, c.waylandDisplay, c.chosen,
                                     static_cast<int>(argv.size()), argv.data());
    EXPECT_STREQ(got, c.expected) << c.what;
  }
}

}  // namespace
