#include "runtime/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/form.h"

namespace forms {
namespace {

class Board : public Form {
 public:
  explicit Board(Application& app) : Form(app, {.name = "board"}) {}
  Timer fast{this, {.name = "fast", .interval = 100, .enabled = true}};
  Timer slow{this, {.name = "slow", .interval = 300, .enabled = true}};
  Timer off{this, {.name = "off", .interval = 50}};
};

class Program : public Application {
 public:
  Form* form(std::string_view, bool) override { return &board; }
  Board board{*this};
};

// Records which timer ticked at which virtual time.
struct SchedulerTest : ::testing::Test {
  Program program;
  Board& board = program.board;
  std::vector<std::string> log;
  void SetUp() override {
    for (Timer* t : {&board.fast, &board.slow, &board.off}) {
      t->onTimer = [this, t] {
        log.push_back(t->name() + "@" + std::to_string(program.scheduler().now()));
      };
    }
  }
};

TEST_F(SchedulerTest, TicksFallDueAtWholeIntervalsInclusiveOfTheLastMillisecond) {
  program.scheduler().advance(299);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@100", "fast@200"}));
  program.scheduler().advance(1);
  // Due together: the timer started first ticks first.
  EXPECT_EQ(log.back(), "slow@300");
  EXPECT_EQ(log[2], "fast@300");
}

TEST_F(SchedulerTest, EnablingOrSettingTheIntervalStartsAFreshCount) {
  program.scheduler().advance(150);
  board.off.setEnabled(true);   // due at 200, then 250
  board.fast.setInterval(100);  // restarted: due at 250, not 200
  log.clear();
  program.scheduler().advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"off@200", "off@250", "fast@250"}));
}

TEST_F(SchedulerTest, EnablingAnEnabledTimerKeepsItsCount) {
  program.scheduler().advance(50);
  board.fast.setEnabled(true);
  program.scheduler().advance(50);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@100"}));
}

TEST_F(SchedulerTest, AHandlerThatStopsAnotherTimerDueAtTheSameInstantStopsIt) {
  board.fast.onTimer = [this] { board.slow.setEnabled(false); };
  program.scheduler().advance(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerTest, TheRealClockCoalescesMissedTicksAndDoesNotDrift) {
  // The process slept through 3.5 intervals: one late tick, then back on the fixed schedule.
  board.slow.setEnabled(false);
  program.scheduler().runDue(350);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@350"}));
  EXPECT_EQ(program.scheduler().nextDue(), 400);
  program.scheduler().runDue(401);
  EXPECT_EQ(log.back(), "fast@401");
  EXPECT_EQ(program.scheduler().nextDue(), 500);
}

TEST_F(SchedulerTest, TicksSleptThroughOnPurposeRunAtTheirOwnInstantsAndOnlyThose) {
  // The clock chose to sleep until 1000 but woke at 1250 (the machine was busy): the ticks due by
  // 1000 run as on the virtual clock, those after it are coalesced as on time.
  Program virtualRun;
  std::vector<std::string> expected;
  for (Timer* t : {&virtualRun.board.fast, &virtualRun.board.slow}) {
    t->onTimer = [&, t] {
      expected.push_back(t->name() + "@" + std::to_string(virtualRun.scheduler().now()));
    };
  }
  virtualRun.scheduler().advance(1000);
  expected.push_back("fast@1250");
  expected.push_back("slow@1250");

  program.scheduler().runDue(1250, 1000);
  EXPECT_EQ(log, expected);
  EXPECT_EQ(program.scheduler().nextDue(), 1300);
  // Woken before the chosen instant (the player clicked): exact up to the click.
  log.clear();
  program.scheduler().runDue(1420, 2000);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@1300", "fast@1400"}));
}

TEST_F(SchedulerTest, ARunTimeErrorEndsTheProgramAndStopsEveryTimer) {
  std::string reported;
  program.onError = [&](const std::string& message) { reported = message; };
  board.fast.onTimer = [] { throw RuntimeError("Overflow"); };
  program.scheduler().advance(10000);
  EXPECT_EQ(reported, "Overflow");
  EXPECT_TRUE(program.ended());
  EXPECT_EQ(program.scheduler().now(), 100);
  EXPECT_FALSE(program.scheduler().nextDue().has_value());
}

TEST(Properties, ANegativeSizeCannotBeHeld) {
  Program program;
  Shape bar{&program.board, {.name = "bar", .rect = {0, 0, 10, 10}}};
  EXPECT_THROW(bar.setWidth(-1), RuntimeError);
  EXPECT_EQ(bar.width(), 10);
  EXPECT_THROW(bar.set("Width", "abc"), RuntimeError);
}

}  // namespace
}  // namespace forms
