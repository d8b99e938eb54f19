/*
 * Checks displayProblem, which decides from the display variables, the runtime folder, the
 * platform list and the command line whether some platform can be opened. When none can, it
 * returns a message naming the display that failed. Two injected probes decide which X servers and
 * Wayland sockets answer, so no real display is contacted. A -display or --display= argument
 * overrides DISPLAY, and a -platform argument overrides the platform list. The list is tried in
 * order, so one working entry is enough.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/display.h"

namespace {

using zvrkotin::app::DisplayProbes;
using zvrkotin::app::displayProblem;
using zvrkotin::app::DisplaySettings;

// The X servers and Wayland sockets that answer in these cases.
const std::set<std::string> liveX = {":0"};
// A bare socket name is looked for in the runtime folder: wayland-0 under /run/user/1000 answers
// and wayland-5 does not. With no folder, only a full path can answer.
const std::set<std::string> liveSockets = {"/run/user/1000/wayland-0", "/tmp/wl"};

TEST(DisplayProblem, NamesTheDisplayThatCannotBeOpenedUnlessOneCan) {
  struct Case {
    const char* what;
    DisplaySettings settings;
    std::vector<const char*> arguments;
    const char* expected;  // null: the game starts
  };
  const char* runtime = "/run/user/1000";
  // The settings are DISPLAY, WAYLAND_DISPLAY, the runtime folder and the platform list. An empty
  // variable counts as unset, and options after a colon do not change which platform is tried.
  const Case cases[] = {
      {"an X display", {":0", nullptr, runtime, nullptr}, {}, nullptr},
      {"no display at all",
       {nullptr, nullptr, runtime, nullptr},
       {},
       "cannot open display: DISPLAY is not set"},
      {"an empty DISPLAY", {"", "", runtime, ""}, {}, "cannot open display: DISPLAY is not set"},
      {"a display that does not answer",
       {":7", nullptr, runtime, nullptr},
       {},
       "cannot open display \":7\" (DISPLAY)"},
      {"-display overrides DISPLAY",
       {":7", nullptr, runtime, nullptr},
       {"-display", ":0"},
       nullptr},
      {"--display= to a dead one",
       {":0", nullptr, runtime, nullptr},
       {"--display=:9"},
       "cannot open display \":9\" (DISPLAY)"},
      {"a Wayland session without X", {nullptr, "wayland-0", runtime, "xcb;wayland"}, {}, nullptr},
      {"a Wayland socket that is not there",
       {nullptr, "wayland-5", runtime, "xcb;wayland"},
       {},
       "cannot open display: DISPLAY is not set, nor \"wayland-5\" (WAYLAND_DISPLAY)"},
      {"a Wayland socket by its path", {nullptr, "/tmp/wl", nullptr, "wayland"}, {}, nullptr},
      {"Wayland without a runtime folder",
       {nullptr, "wayland-0", nullptr, "wayland"},
       {},
       "cannot open display \"wayland-0\" (WAYLAND_DISPLAY)"},
      {"Wayland's default socket", {nullptr, nullptr, runtime, "wayland"}, {}, nullptr},
      {"-platform wayland over QT_QPA_PLATFORM=xcb",
       {nullptr, "wayland-0", runtime, "xcb"},
       {"-platform", "wayland"},
       nullptr},
      {"-platform xcb without a display",
       {nullptr, "wayland-0", runtime, nullptr},
       {"-platform=xcb"},
       "cannot open display: DISPLAY is not set"},
      {"a platform with options",
       {":7", nullptr, runtime, "xcb:nograb"},
       {},
       "cannot open display \":7\" (DISPLAY)"},
      {"offscreen needs no display", {nullptr, nullptr, nullptr, "offscreen"}, {}, nullptr},
      {"a platform after a dead one", {":7", nullptr, runtime, "xcb;offscreen"}, {}, nullptr},
  };
  const DisplayProbes probes{
      [](const std::string& display) { return liveX.contains(display); },
      [](const std::string& socket) { return liveSockets.contains(socket); }};
  for (const Case& c : cases) {
    std::vector<const char*> argv{"zvrkotin"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const auto got = displayProblem(c.settings, static_cast<int>(argv.size()), argv.data(), probes);
    if (c.expected) {
      // value_or turns a missing message into a readable failure rather than an exception.
      EXPECT_EQ(got.value_or("(none)"), c.expected) << c.what;
    } else {
      EXPECT_FALSE(got.has_value()) << c.what << ": " << got.value_or("");
    }
  }
}

}  // namespace
