/*
 * Reads the game's options in one pass over argv, before Qt starts. Help or version answers and
 * stops at once, and Qt's known options and flags are stepped over with their values. Anything
 * else is refused with status 2. The result's exitStatus stays empty when the game should go on.
 */
#include "app/cmdline.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace zvrkotin::app {

namespace {

constexpr const char* usage = "Usage: zvrkotin [OPTION]...\n";

constexpr const char* help =
    "Look after Zvrkotin, a small green dinosaur, in a small window of your desktop.\n"
    "\n"
    "The pet lives in the save file \"Zvrkotin\" of the current directory (an empty file is a\n"
    "new pet). Started through zvrkotin-launcher, as the menu entry does, it lives in\n"
    "$XDG_DATA_HOME/zvrkotin (~/.local/share/zvrkotin).\n"
    "\n"
    "  -h, --help                show this help and exit\n"
    "  -v, --version             show the version and exit\n"
    "      --show-error MESSAGE  show MESSAGE in a dialog and exit with status 1 (how the\n"
    "                            launcher reports a failure to a player with no terminal)\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, -session ID, ...) are passed on to Qt.\n";

constexpr const char* version =
    "zvrkotin " ZVRKOTIN_VERSION
    "\n"
    "Copyright (C) 2026 the Zvrkotin developers.\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Qt's options for every application, which QApplication takes out of the arguments itself;
// with one dash or two.
constexpr std::array qtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme",   "plugin",      "session",
    "display",  "geometry",           "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "style",    "stylesheet",         "qmljsdebugger"};
// Qt's options that take no value; they are matched against the whole option text, so a flag given
// with '=' is refused.
constexpr std::array qtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N>
bool among(std::string_view name, const std::array<const char*, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const argv[], std::ostream& out,
                            std::ostream& err) {
  CommandLine command;
  // Writes the reason and the usage to err, and returns the command as read so far with status 2.
  auto refuse = [&](const std::string& why) {
    err << "zvrkotin: " << why << "\n" << usage << "Try 'zvrkotin --help' for more information.\n";
    command.exitStatus = 2;
    return command;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help and version win only if no earlier argument was refused, since the loop stops at the
    // first problem.
    if (arg == "-h" || arg == "--help") {
      out << usage << help;
      command.exitStatus = 0;
      return command;
    }
    if (arg == "-v" || arg == "--version") {
      out << version;
      command.exitStatus = 0;
      return command;
    }
    // A lone '-', or any word not starting with '-', is refused: the game takes no plain
    // arguments.
    if (arg.size() < 2 || arg[0] != '-')
      return refuse("unexpected argument '" + std::string(arg) + "'");
    // An option that takes a value has it after '=' or in the next argument.
    const std::string_view option = arg.substr(arg.starts_with("--") ? 2 : 1);
    const std::string_view name = option.substr(0, option.find('='));
    // The next argument is kept as a possible value here, but it is consumed (++i) only by the
    // options that need one; for example, -style fusion gives the name "style" and the value
    // "fusion", and the loop then skips "fusion".
    std::optional<std::string> value;
    if (name.size() < option.size()) {
      value = std::string(option.substr(name.size() + 1));
    } else if (i + 1 < argc) {
      value = argv[i + 1];
    }
    const bool separateValue = name.size() == option.size();

    // Matched by prefix so that --show-error=MESSAGE lands here; a longer name such as
    // --show-errors is then refused as unknown.
    if (arg.starts_with("--show-error")) {
      if (name != "show-error") return refuse("unknown option '" + std::string(arg) + "'");
      if (!value) return refuse("option '--show-error' needs a message");
      command.errorToShow = value;
      if (separateValue) ++i;
    } else if (among(name, qtOptionsWithValue)) {
      if (!value) return refuse("option '" + std::string(arg) + "' needs a value");
      if (separateValue) ++i;
    } else if (!among(option, qtFlags)) {
      return refuse("unknown option '" + std::string(arg) + "'");
    }
  }
  return command;
}

}  // namespace zvrkotin::app
