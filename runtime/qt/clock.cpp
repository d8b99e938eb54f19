#include "runtime/qt/clock.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace forms::qt {

namespace {

int openTimerFile() {
  const int file = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (file < 0) throw std::system_error(errno, std::generic_category(), "timerfd_create");
  return file;
}

}  // namespace

// steady_clock is CLOCK_MONOTONIC, the clock the timer file counts on.
Clock::Clock(Scheduler& scheduler)
    : scheduler_(scheduler),
      zero_(std::chrono::steady_clock::now()),
      timerFile_(openTimerFile()),
      rung_(timerFile_, QSocketNotifier::Read) {
  QObject::connect(&rung_, &QSocketNotifier::activated, [this] {
    std::uint64_t expirations;
    // Nothing to read when the timer was re-armed after it rang: then nothing is due yet either.
    if (::read(timerFile_, &expirations, sizeof expirations) > 0) fire();
  });
}

Clock::~Clock() {
  rung_.setEnabled(false);
  ::close(timerFile_);
}

std::int64_t Clock::now() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now() - zero_).count();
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
  if (next != armedFor_) arm(next);
}

// An instant already past rings at once; no instant at all disarms the timer.
void Clock::arm(std::optional<std::int64_t> due) {
  using namespace std::chrono;
  armedFor_ = due;
  itimerspec when{};
  if (due) {
    const auto at = duration_cast<nanoseconds>(zero_.time_since_epoch() + milliseconds(*due));
    when.it_value.tv_sec = at.count() / 1'000'000'000;
    when.it_value.tv_nsec = at.count() % 1'000'000'000;
  }
  timerfd_settime(timerFile_, TFD_TIMER_ABSTIME, &when, nullptr);
}

void Clock::setLateness(std::int64_t ms) {
  if (ms == lateness_) return;
  lateness_ = ms;
  // Back on time: what was slept through runs at the next wake-up, at once, and nothing later.
  if (ms == 0) exactUntil_ = std::min(exactUntil_, now());
  rearm();
}

}  // namespace forms::qt
