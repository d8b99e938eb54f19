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
  scheduler_.runDue(now());
}

void Clock::fire() {
  armedFor_.reset();
  scheduler_.runDue(now());
  rearm();
}

void Clock::rearm() {
  const std::optional<std::int64_t> next = scheduler_.nextDue();
  if (next == armedFor_ && (!next || timer_.isActive())) return;
  armedFor_ = next;
  if (!next) {
    timer_.stop();
    return;
  }
  timer_.start(static_cast<int>(std::clamp<std::int64_t>(*next - now(), 0, INT32_MAX)));
}

}  // namespace forms::qt
