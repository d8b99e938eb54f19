#include "runtime/qt/clock.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QtTest/QTest>

#include <chrono>
#include <map>
#include <vector>

#include "petview.h"
#include "runtime/application.h"
#include "runtime/form.h"

namespace {

class Board : public forms::Form {
 public:
  explicit Board(forms::Application& app) : Form(app, {.name = "board"}) {}
  forms::Timer fast{this, {.name = "fast", .interval = 100, .enabled = true}};
  forms::Timer middle{this, {.name = "middle", .interval = 250, .enabled = true}};
  forms::Timer slow{this, {.name = "slow", .interval = 400, .enabled = true}};
};

class Program : public forms::Application {
 public:
  forms::Form* form(std::string_view, bool) override { return &board; }
  Board board{*this};
};

// Timers on the real clock that are never restarted, with the instant of every tick and the
// wake-ups that ran them (ticks more than 20 ms apart in real time). No tick may run before its
// instant has come in real time.
struct RealClock : ::testing::Test {
  Program program;
  const std::chrono::steady_clock::time_point beforeClock = std::chrono::steady_clock::now();
  forms::qt::Clock clock{program.scheduler()};
  std::map<const forms::Timer*, std::vector<std::int64_t>> instants;
  QElapsedTimer real;
  qint64 lastTick = -1000;
  int wakeups = 0;

  void SetUp() override {
    real.start();
    for (forms::Timer* timer : {&program.board.fast, &program.board.middle, &program.board.slow}) {
      timer->onTimer = [this, timer] {
        const std::int64_t instant = program.scheduler().now();
        const std::chrono::duration<double, std::milli> sinceClock =
            std::chrono::steady_clock::now() - beforeClock;
        EXPECT_GE(sinceClock.count(), double(instant)) << timer->name() << " ran early";
        instants[timer].push_back(instant);
        if (real.elapsed() - lastTick > 20) ++wakeups;
        lastTick = real.elapsed();
      };
    }
  }
  // Every tick ran at its own instant: each timer's ticks are its whole intervals, none left out.
  void expectEveryTickOnSchedule(std::int64_t until) {
    for (const auto& [timer, ticks] : instants) {
      std::int64_t expected = timer->interval();
      for (std::int64_t at : ticks) {
        if (at > until) break;
        EXPECT_EQ(at, expected) << timer->name();
        expected += timer->interval();
      }
    }
  }
};

TEST_F(RealClock, AllowedToBeLateItWakesSeldomAndRunsEveryTickAtItsOwnInstant) {
  clock.setLateness(400);
  clock.rearm();
  QTest::qWait(1500);
  // About once in 400 ms, where the due instants of these timers come 18 times in 1.5 s.
  EXPECT_LE(wakeups, 5);
  EXPECT_GE(instants[&program.board.fast].size(), 3u);
  expectEveryTickOnSchedule(program.scheduler().now());

  // Back on time: what was slept through runs at once, then a wake-up for each due instant.
  clock.setLateness(0);
  const std::int64_t onTimeAt = clock.now();
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.scheduler().now() >= onTimeAt; }, 1000));
  expectEveryTickOnSchedule(onTimeAt);
  const int lazyWakeups = wakeups;
  QTest::qWait(600);
  EXPECT_GE(wakeups - lazyWakeups, 3);
}

TEST_F(PetView, AWindowNoOneCanSeeLetsTheClockRunLate) {
  QWindow* handle = window().windowHandle();
  ASSERT_TRUE(handle);
  QCoreApplication::processEvents();
  EXPECT_EQ(view_->clock().lateness(), 0);
  handle->hide();  // minimised, or on another desktop
  QCoreApplication::processEvents();
  EXPECT_GT(view_->clock().lateness(), 0);
  // A window that shows meanwhile can be seen at once: a death notice comes on time.
  change([&] { game_.showDeathNotice("Umro"); });
  EXPECT_EQ(view_->clock().lateness(), 0);
  change([&] { game_.form("rip", false)->hide(); });
  EXPECT_GT(view_->clock().lateness(), 0);
  handle->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(view_->clock().lateness(), 0);
}

}  // namespace
