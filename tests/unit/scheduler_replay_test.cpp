#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/application.h"
#include "runtime/form.h"
#include "runtime/scheduler.h"

namespace forms {
namespace {

// Timers whose handlers start others, so that the instant a handler runs at shapes what follows:
// a late tick that the replay ran at its due instant instead would move every later tick of
// `echo`.
class Board : public Form {
 public:
  explicit Board(Application& app) : Form(app, {.name = "board"}) {
    slow.onTimer = [this] { echo.setEnabled(true); };
    echo.onTimer = [this] { echo.setInterval(echo.interval() == 30 ? 70 : 30); };
  }
  Timer fast{this, {.name = "fast", .interval = 100, .enabled = true}};
  Timer slow{this, {.name = "slow", .interval = 300, .enabled = true}};
  Timer echo{this, {.name = "echo", .interval = 30}};
};

class Program : public Application {
 public:
  Program() {
    for (Timer* t : {&board.fast, &board.slow, &board.echo}) {
      auto own = t->onTimer;
      t->onTimer = [this, t, own] {
        log.push_back(t->name() + "@" + std::to_string(scheduler().now()));
        if (own) own();
      };
    }
  }
  Form* form(std::string_view, bool) override { return &board; }
  Board board{*this};
  std::vector<std::string> log;
};

// How a real clock woke: at these instants, each with the instant it had chosen to sleep until
// (0: it was on time), and then at the end.
struct Wakes {
  const char* name;
  std::vector<std::pair<std::int64_t, std::int64_t>> wakes;
};

void PrintTo(const Wakes& wakes, std::ostream* out) {
  *out << wakes.name;
}

class LateRunReplay : public ::testing::TestWithParam<Wakes> {};

// The real clock's run, and a replay on the virtual clock that hears only the late wake-ups it
// reported: both run the same ticks at the same instants.
TEST_P(LateRunReplay, ReplaysTheRealClockTickForTick) {
  Program real;
  std::vector<std::pair<std::int64_t, std::int64_t>> late;
  real.scheduler().setLateRunObserver(
      [&](std::int64_t wake, std::int64_t firstDue) { late.emplace_back(wake, firstDue); });
  for (const auto& [wake, sleptUntil] : GetParam().wakes) real.scheduler().runDue(wake, sleptUntil);

  Program replay;
  for (const auto& [wake, firstDue] : late) replay.scheduler().replayLateRun(wake, firstDue);
  replay.scheduler().advance(real.scheduler().now() - replay.scheduler().now());

  EXPECT_EQ(replay.log, real.log);
  EXPECT_EQ(replay.scheduler().now(), real.scheduler().now());
  EXPECT_EQ(replay.scheduler().nextDue(), real.scheduler().nextDue());
}

// A clock on time at every due instant (and at instants where nothing is due) is never late.
std::vector<std::pair<std::int64_t, std::int64_t>> onTime(std::int64_t until) {
  std::vector<std::pair<std::int64_t, std::int64_t>> wakes;
  for (std::int64_t t = 10; t <= until; t += 10) wakes.emplace_back(t, 0);
  return wakes;
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, LateRunReplay,
    ::testing::Values(Wakes{"OnTime", onTime(1500)},
                      Wakes{"OneLateWake", {{100, 0}, {230, 0}, {300, 0}, {331, 0}, {900, 0}}},
                      Wakes{"LateWhileEchoRuns",
                            {{300, 0}, {345, 0}, {400, 0}, {437, 0}, {600, 0}, {1000, 0}}},
                      Wakes{"AStallCoalesces", {{100, 0}, {1234, 0}, {1300, 0}, {2000, 0}}},
                      Wakes{"SleptThroughThenLate", {{50, 0}, {950, 700}, {1000, 0}, {1801, 1500}}},
                      Wakes{"FirstWakeLate", {{333, 0}, {334, 0}, {700, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST(LateRun, OnlyAWakeAfterATickWasDueIsLate) {
  Program program;
  std::vector<std::pair<std::int64_t, std::int64_t>> late;
  program.scheduler().setLateRunObserver(
      [&](std::int64_t wake, std::int64_t firstDue) { late.emplace_back(wake, firstDue); });
  program.scheduler().runDue(100);   // fast, on time
  program.scheduler().runDue(150);   // nothing due
  program.scheduler().runDue(250);   // fast, due at 200
  program.scheduler().advance(500);  // the virtual clock is never late
  using Late = std::vector<std::pair<std::int64_t, std::int64_t>>;
  EXPECT_EQ(late, (Late{{250, 200}}));
}

}  // namespace
}  // namespace forms
