// The diary's reading of a journal: the current life only, on one time axis across sessions.
#include "persist/lifechart.h"

#include <gtest/gtest.h>

namespace zvrkotin {
namespace {

TEST(LifeChart, TheCurrentLifeRunsFromItsNamingAcrossSessions) {
  const LifeChart chart = LifeChart::fromJournal(parseJournal(
      "0 start 1.0 a\n"
      "500 life named Old\n"
      "60500 needs glad 100 sreca 100 higijena 100 zdravlje 100 disciplina 100 godine 0 tezina 2\n"
      "70000 life died hunger 0.05\n"
      "90000 life named Dino\n"
      "150000 needs glad 2000 sreca 1900 higijena 1800 zdravlje 1700 disciplina 1600 godine 0 "
      "tezina 2\n"
      "200000 close pet\n"
      "0 start 1.0 b\n"
      "0 language sr\n"
      "30000 life fed\n"
      "60000 needs glad 900 sreca 2295 higijena 1750 zdravlje 2100 disciplina 1700 godine 0.1 "
      "tezina 2.1\n"
      "61000 needs broken\n"));
  // The old life's samples and events are not this one's.
  ASSERT_EQ(chart.events.size(), 2u);
  EXPECT_EQ(chart.events[0].what, "named Dino");
  EXPECT_EQ(chart.events[0].at, 0);
  // The second session follows the first's last entry (200000, 110000 into the life).
  EXPECT_EQ(chart.events[1].at, 110000 + 30000);
  ASSERT_EQ(chart.samples.size(), 2u);
  EXPECT_EQ(chart.samples[0].at, 60000);
  EXPECT_EQ(chart.samples[1].at, 110000 + 60000);
  EXPECT_EQ(chart.samples[1].needs[0], 900);
  EXPECT_EQ(chart.length, 110000 + 61000);
  const float lowest[] = {900, 1900, 1750, 1700, 1600};
  for (std::size_t need = 0; need < LifeChart::needCount; ++need) {
    EXPECT_EQ(chart.lowest(need), lowest[need]) << need;
  }
}

TEST(LifeChart, AJournalWithoutANamingIsOneLife) {
  const LifeChart chart = LifeChart::fromJournal(
      parseJournal("1000 start 1.0 a\n"
                   "61000 needs glad 5 sreca 6 higijena 7 zdravlje 8 disciplina 9 godine 0 "
                   "tezina 2\n"));
  ASSERT_EQ(chart.samples.size(), 1u);
  EXPECT_EQ(chart.samples[0].at, 60000);
  EXPECT_TRUE(LifeChart::fromJournal({}).samples.empty());
}

}  // namespace
}  // namespace zvrkotin
