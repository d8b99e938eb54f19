#include "runtime/qt/clock.h"

#include <algorithm>

namespace forms::qt {

Clock::Clock(Scheduler& scheduler) : scheduler_(scheduler) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
  elapsed_.start();
}

void Clock::catchUp() {
  const std::int64_t now = this->now();
  scheduler_.runDue(now, exactUntil_);
  ranAt_ = now;
}

void Clock::fire() {
  armedFor_.reset();
  catchUp();
  rearm();
}

void Clock::rearm() {
  std::optional<std::int64_t> next = scheduler_.nextDue();
  if (next && lateness_ > 0) {
    next = std::max(*next, ranAt_ + lateness_);
    exactUntil_ = *next + lateness_;
  }
  if (next == armedFor_ && (!next || timer_.isActive())) return;
  armedFor_ = next;
  if (!next) {
    timer_.stop();
    return;
  }
  timer_.start(static_cast<int>(std::clamp<std::int64_t>(*next - now(), 0, INT32_MAX)));
}

void Clock::setLateness(std::int64_t ms) {
  if (ms == lateness_) return;
  lateness_ = ms;
  // Back on time: what was slept through runs at the next wake-up, at once, and nothing later.
  if (ms == 0) exactUntil_ = std::min(exactUntil_, now());
  rearm();
}

}  // namespace forms::qt
