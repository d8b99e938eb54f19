#pragma once

#include <QSocketNotifier>
#include <chrono>
#include <cstdint>
#include <optional>

#include "runtime/scheduler.h"

namespace forms::qt {

// Real time for the scheduler: one timer, armed for the next due tick, so the process sleeps until
// something is due. The scheduler's zero is the clock's creation.
//
// The timer is a timer file armed for the due instant itself, to the nanosecond: Qt's timers take
// whole milliseconds from the moment they are started and the event loop waits in whole
// milliseconds too, which would let every tick run up to two milliseconds late.
class Clock {
 public:
  explicit Clock(Scheduler& scheduler);
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  std::int64_t now() const;
  // Runs whatever has fallen due, so that an input event starts its timers from the true time.
  void catchUp();
  // Arms the timer for the scheduler's next due tick (call after every event).
  void rearm();
  bool armed() const { return armedFor_.has_value(); }

  // How late a tick may run: 0, on time, while anything the program shows can be seen. While
  // nothing can, the clock sleeps up to this long past a due tick and then runs every tick due
  // meanwhile at its own instant, so that the program, seen again, touched or saved, stands where
  // it would have stood, for one wake-up in each such stretch instead of one for each due instant.
  // Safe to call from a handler: the ticks slept through run at the next wake-up, which comes at
  // once when the lateness drops.
  void setLateness(std::int64_t ms);
  std::int64_t lateness() const { return lateness_; }

 private:
  void fire();
  void arm(std::optional<std::int64_t> due);

  Scheduler& scheduler_;
  const std::chrono::steady_clock::time_point zero_;
  const int timerFile_;
  QSocketNotifier rung_;
  std::optional<std::int64_t> armedFor_;
  std::int64_t lateness_ = 0;
  std::int64_t ranAt_ = 0;  // when the scheduler last caught up with real time
  // Ticks due by this instant run at their own instants: those the clock chose to sleep through,
  // and those of a wake-up a little late. Beyond it (the machine was suspended) they coalesce.
  std::int64_t exactUntil_ = 0;
};

}  // namespace forms::qt
