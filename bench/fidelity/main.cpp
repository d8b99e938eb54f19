// How faithfully the real clock keeps the game's time. A window with timers at the game's
// intervals runs on forms::qt::Clock for a while; every tick is timed against a steady clock:
// the need timers against their fixed-rate schedule, the status panel's 1 ms slide (32 ticks)
// and the mini-game's 10 ms flight (94 ticks) from their start to their last tick.
// Usage: fidelity [SECONDS]   Prints key=value lines.
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/qt/clock.h"

namespace {

using Clock = std::chrono::steady_clock;
using Timer = forms::Timer;

double msSince(Clock::time_point origin) {
  return std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
}

// A run of a fixed number of ticks, started by another timer's handler.
struct Burst {
  Timer& timer;
  int ticks;
  int count = 0;
  Clock::time_point started;
  std::vector<double> durations;

  void start() {
    count = 0;
    started = Clock::now();
    timer.setEnabled(true);
  }
  void tick() {
    if (++count < ticks) return;
    durations.push_back(msSince(started));
    timer.setEnabled(false);
  }
};

class Board : public forms::Form {
 public:
  Board(forms::Application& app, Clock::time_point origin)
      : Form(app, {.name = "board"}), origin_(origin) {
    Timer* needs[] = {&tglad, &tsreca, &tzdravlje, &thigijena, &tdisciplina};
    for (int i = 0; i < 5; ++i)
      needs[i]->onTimer = [this, i, timer = needs[i]] { onSchedule(*timer, i); };
    // Alternate the two bursts, five seconds apart, so neither overlaps the other.
    trigger.onTimer = [this] { (slides_++ % 2 ? flight : slide).start(); };
    status.onTimer = [this] { slide.tick(); };
    tball.onTimer = [this] { flight.tick(); };
  }

  double worstLateness = 0, earliest = 0;
  long needTicks = 0;
  Burst slide{status, 32};
  Burst flight{tball, 94};

 private:
  // The k-th tick of a timer started at zero is due at k intervals: a missed (coalesced) tick
  // shows as a whole interval of lateness.
  void onSchedule(const Timer& timer, int need) {
    const double late = msSince(origin_) - double(++ticks_[need]) * timer.interval();
    worstLateness = std::max(worstLateness, late);
    earliest = std::min(earliest, late);
    ++needTicks;
  }

  Timer tglad{this, {.name = "tglad", .interval = 2000, .enabled = true}};
  Timer tsreca{this, {.name = "tsreca", .interval = 3000, .enabled = true}};
  Timer tzdravlje{this, {.name = "tzdravlje", .interval = 4000, .enabled = true}};
  Timer thigijena{this, {.name = "thigijena", .interval = 5000, .enabled = true}};
  Timer tdisciplina{this, {.name = "tdisciplina", .interval = 20000, .enabled = true}};
  // The walk and the monitor keep the clock as busy as in the game.
  Timer tproblem{this, {.name = "tproblem", .interval = 1000, .enabled = true}};
  Timer tkretanje{this, {.name = "tkretanje", .interval = 70, .enabled = true}};
  Timer thod{this, {.name = "thod", .interval = 200, .enabled = true}};
  Timer tkretanje2{this, {.name = "tkretanje2", .interval = 9000, .enabled = true}};
  Timer starost{this, {.name = "starost", .interval = 60000, .enabled = true}};
  Timer Timer1{this, {.name = "Timer1", .interval = 1000, .enabled = true}};
  Timer trigger{this, {.name = "trigger", .interval = 5000, .enabled = true}};
  Timer status{this, {.name = "status", .interval = 1}};
  Timer tball{this, {.name = "tball", .interval = 10}};

  Clock::time_point origin_;
  long ticks_[5] = {};
  int slides_ = 0;
};

class Program : public forms::Application {
 public:
  forms::Form* form(std::string_view, bool) override { return board.get(); }
  std::unique_ptr<Board> board;
};

void report(const char* name, const std::vector<double>& values) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  std::printf("%s_runs=%zu\n%s_min_ms=%.2f\n%s_max_ms=%.2f\n", name, values.size(), name,
              values.empty() ? NAN : *low, name, values.empty() ? NAN : *high);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;

  Program program;
  // The schedule starts with the clock: its zero is taken as it is created.
  const Clock::time_point origin = Clock::now();
  forms::qt::Clock clock(program.scheduler());
  program.board = std::make_unique<Board>(program, origin);
  clock.rearm();
  QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
  app.exec();

  const Board& board = *program.board;
  std::printf("need_ticks=%ld\nneed_late_max_ms=%.2f\nneed_early_max_ms=%.2f\n", board.needTicks,
              board.worstLateness, std::max(0.0, -board.earliest));
  report("slide", board.slide.durations);
  report("flight", board.flight.durations);
}
