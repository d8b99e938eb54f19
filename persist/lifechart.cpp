/*
 * Rebuilds the current life from journal entries. The last life start fixes where the chart
 * begins; later "needs" entries become samples and "life" entries become events, all on one clock
 * that runs on across sessions.
 */
#include "persist/lifechart.h"

#include <algorithm>
#include <sstream>

namespace zvrkotin {

namespace {

// "glad 2295 sreca 2100 higijena 1800 zdravlje 2295 disciplina 2000 godine 0.05 tezina 2"
bool readNeeds(const std::string& text, std::array<float, LifeChart::needCount>& needs) {
  static const char* const names[] = {"glad", "sreca", "higijena", "zdravlje", "disciplina"};
  std::istringstream in(text);
  std::string name;
  float value = 0;
  std::size_t found = 0;
  // Pairs are read until all five needs are found, and unknown names such as godine are skipped. A
  // text missing a need yields false, and fromJournal drops that sample.
  while (in >> name >> value) {
    for (std::size_t i = 0; i < LifeChart::needCount; ++i) {
      if (name == names[i]) {
        needs[i] = value;
        ++found;
      }
    }
    if (found == LifeChart::needCount) return true;
  }
  return false;
}

}  // namespace

LifeChart LifeChart::fromJournal(const std::vector<JournalEntry>& entries) {
  auto first = entries.begin();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (startsLife(*it)) first = it;
  }
  LifeChart chart;
  if (first == entries.end()) return chart;
  // The life's clock: the session's instant plus what the life's earlier sessions lasted.
  std::int64_t offset = -first->instant;
  std::int64_t sessionEnd = first->instant;
  for (auto it = first; it != entries.end(); ++it) {
    if (it->kind == "start" && it != first) {
      offset += sessionEnd;
      sessionEnd = 0;
    }
    sessionEnd = std::max(sessionEnd, it->instant);
    const std::int64_t at = offset + it->instant;
    if (it->kind == "needs") {
      Sample sample{at, {}};
      if (readNeeds(it->text, sample.needs)) chart.samples.push_back(sample);
    } else if (it->kind == "life") {
      chart.events.push_back({at, it->text});
    }
    chart.length = std::max(chart.length, at);
  }
  return chart;
}

float LifeChart::lowest(std::size_t need) const {
  // With no samples the result is fullNeed.
  float low = fullNeed;
  for (const Sample& sample : samples) low = std::min(low, sample.needs[need]);
  return low;
}

}  // namespace zvrkotin
