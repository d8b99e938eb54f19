#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "runtime/scheduler.h"

namespace forms::qt {

// Real time for the scheduler: one precise single-shot timer, armed for the next due tick, so
// the process sleeps until something is due. The scheduler's zero is the clock's creation.
class Clock {
 public:
  explicit Clock(Scheduler& scheduler);

  std::int64_t now() const { return elapsed_.elapsed(); }
  // Runs whatever has fallen due, so that an input event starts its timers from the true time.
  void catchUp();
  // Arms the timer for the scheduler's next due tick (call after every event).
  void rearm();
  bool armed() const { return timer_.isActive(); }

 private:
  void fire();

  Scheduler& scheduler_;
  QElapsedTimer elapsed_;
  QTimer timer_;
  std::optional<std::int64_t> armedFor_;
};

}  // namespace forms::qt
