#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "persist/journal.h"

namespace zvrkotin {

// The current life as a journal tells it, for the diary's chart: the needs of each minute and
// the life's events, on one time axis from the life's naming. Sessions follow each other on it
// (no time passes while the game is closed), each after the last entry of the one before.
struct LifeChart {
  static constexpr std::size_t needCount = 5;  // glad, sreca, higijena, zdravlje, disciplina
  static constexpr float fullNeed = 2295;

  struct Sample {
    std::int64_t at = 0;  // milliseconds of the life
    std::array<float, needCount> needs{};
  };
  struct Event {
    std::int64_t at = 0;
    std::string what;  // as the journal has it: "fed", "died hunger 3.45", "named Rex"
  };

  std::vector<Sample> samples;
  std::vector<Event> events;
  std::int64_t length = 0;  // the life's span so far

  static LifeChart fromJournal(const std::vector<JournalEntry>& entries);
  // The lowest value of a need over the samples.
  float lowest(std::size_t need) const;
};

}  // namespace zvrkotin
