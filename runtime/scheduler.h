#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace forms {

class Timer;

// Owns time for every timer of the program. A timer is fixed-rate: its next tick is due one
// Interval after the previous due time, so no drift accumulates. Enabling a timer or setting its
// Interval starts a fresh count. Ticks due at the same instant run in the order in which their
// timers were last (re)started.
//
// Two clocks drive it: advance() moves a virtual clock and runs every tick on the way, each at its
// exact time (tests, the script driver); runDue() is called by the app's real clock with the time
// it woke at and runs each due timer once, coalescing ticks missed while handlers ran or the
// machine slept. A real clock that chose to sleep through ticks (nothing could see them) names the
// instant it chose to sleep until, and the ticks due by then run each at its own time, as on the
// virtual clock, so the game is where it would have been had the clock woken for every one.
class Scheduler {
 public:
  using Dispatch = std::function<void(Timer&)>;

  std::int64_t now() const { return now_; }

  void start(Timer& timer);
  void stop(Timer& timer);

  // Every tick runs through this, so the application can stop on a run-time error.
  void setDispatch(Dispatch dispatch) { dispatch_ = std::move(dispatch); }
  void halt() { halted_ = true; }

  // A real clock's wake-up that ran ticks late (due before the wake, so run at the wake's instant
  // and coalesced) is the one way its run differs from the virtual clock's. A journal records
  // each (the wake, and the earliest due instant among its ticks); replayLateRun() repeats it on
  // the virtual clock, so a recorded session replays tick for tick.
  using LateRun = std::function<void(std::int64_t wake, std::int64_t firstDue)>;
  void setLateRunObserver(LateRun observer) { lateRun_ = std::move(observer); }
  void replayLateRun(std::int64_t wake, std::int64_t firstDue);

  void advance(std::int64_t ms);
  void runDue(std::int64_t now);
  void runDue(std::int64_t now, std::int64_t sleptUntil);
  std::optional<std::int64_t> nextDue() const;

 private:
  Timer* earliestDueBy(std::int64_t limit) const;
  void fire(Timer& timer);

  std::int64_t now_ = 0;
  std::uint64_t sequence_ = 0;
  bool halted_ = false;
  std::vector<Timer*> running_;
  Dispatch dispatch_;
  LateRun lateRun_;
};

}  // namespace forms
