#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "game/game.h"

namespace zvrkotin {

// Runs the game's own windows and handlers headless on a virtual clock, driven by a script of
// one command a line (start, advance, get, set, click, type, enter, close, shown). It holds no
// game logic: it only reaches controls by name and forwards the commands.
class ScriptDriver {
 public:
  ScriptDriver(std::ostream& out, std::ostream& err);
  ~ScriptDriver();

  // 0: the script ran to its end; 1: a run-time error ended the program; 2: a line could not be
  // understood.
  int run(std::istream& script);

 private:
  struct Target;
  bool execute(const std::string& line);
  bool resolve(const std::string& path, Target& target, bool load);
  bool playerCanReach(const Target& target) const;

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Game> game_;
  bool failed_ = false;
  std::string problem_;
};

}  // namespace zvrkotin
