#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"

namespace zvrkotin {

// Long random play on the virtual clock, checking after every step and every timer tick that the
// pet stays sound: bars within 0..2295, age and weight numbers, one restart per death, a save that
// reads back. It plays through controls by name, as a player can reach them, so it exercises
// whatever the windows offer. Runs in the current directory, which must hold a save file.
class Soak {
 public:
  struct Tally {
    std::int64_t steps = 0, ticks = 0, clicks = 0, typed = 0, closes = 0, restarts = 0, deaths = 0;
  };

  explicit Soak(std::uint32_t seed);
  ~Soak();

  // Plays for `ms` of virtual time, or until the first fault.
  void play(std::int64_t ms);

  // Every fault found, with the seed, step and time at which it showed; empty when all was well.
  const std::vector<std::string>& faults() const { return faults_; }
  const Tally& tally() const { return tally_; }
  std::string summary() const;

 private:
  class Watcher;

  void start();
  void step();
  bool clickSomething();
  bool typeSomething();
  bool closeSomeWindow();
  void closePet();
  void advance(std::int64_t ms);
  void afterTick(bool wasNamed);
  void checkState(const char* when);
  void checkSaveFile();
  void fault(const std::string& what);
  std::vector<forms::Form*> shownForms() const;

  std::uint32_t seed_;
  std::mt19937 random_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Watcher> watcher_;
  std::int64_t elapsed_ = 0;  // virtual time over every run
  std::string lastAction_;
  Tally tally_;
  std::vector<std::string> faults_;
  std::vector<std::string> secrets_;  // every password typed, none of which may be saved
};

}  // namespace zvrkotin
