#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"

namespace zvrkotin {

// Runs the game's own windows and handlers headless on a virtual clock, driven by a script of
// one command a line (start, advance, get, set, click, type, enter, close, shown, expect). It
// holds no game logic: it only reaches controls by name and forwards the commands.
class ScriptDriver {
 public:
  ScriptDriver(std::ostream& out, std::ostream& err);
  ~ScriptDriver();

  // 0: the script ran to its end; 1: a run-time error ended the program; 2: a line could not be
  // understood; 3: an expect did not match.
  int run(std::istream& script);

 private:
  struct Target;
  // A command gets the rest of its line and says whether it understood it.
  using Command = bool (ScriptDriver::*)(const std::string& argument);
  static Command find(const std::string& name);

  bool execute(const std::string& line);
  bool start(const std::string& argument);
  bool advance(const std::string& argument);
  bool get(const std::string& argument);
  bool expect(const std::string& argument);
  bool set(const std::string& argument);
  bool click(const std::string& argument);
  bool type(const std::string& argument);
  bool enter(const std::string& argument);
  bool close(const std::string& argument);
  bool shown(const std::string& argument);

  bool fail(const char* problem);
  bool resolve(const std::string& path, Target& target, bool load);
  bool atPath(const std::string& path, const std::function<bool(Target&)>& use);
  bool read(const std::string& path, std::optional<std::string>& value);
  bool playerControl(const std::string& path, Target& target);
  bool playerCanReach(const Target& target) const;

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Game> game_;
  int line_ = 0;           // the number of the script line being run
  bool failed_ = false;    // a run-time error ended the program
  bool mismatch_ = false;  // an expect did not match
  std::string problem_;
};

}  // namespace zvrkotin
