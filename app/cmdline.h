#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace zvrkotin::app {

// What the command line asks of the game. It is read before Qt starts, so that --help and
// --version are answered at once, without a display.
struct CommandLine {
  // Set when the command line has been answered (help, version) or refused (a usage error): the
  // program ends with this status without starting.
  std::optional<int> exitStatus;
  // --show-error MESSAGE: show MESSAGE in a dialog and end with status 1. The launcher, which has
  // no window of its own, reports its failures this way.
  std::optional<std::string> errorToShow;
};

// Reads the game's options. Qt's own options (-platform NAME, -style NAME, -session ID, ...) are
// left in place for Qt. Help and version go to `out`, a usage error to `err`.
CommandLine readCommandLine(int argc, const char* const argv[], std::ostream& out,
                            std::ostream& err);

}  // namespace zvrkotin::app
