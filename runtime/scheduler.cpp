#include "runtime/scheduler.h"

#include <algorithm>

#include "runtime/controls.h"

namespace forms {

void Scheduler::start(Timer& timer) {
  if (std::find(running_.begin(), running_.end(), &timer) == running_.end()) {
    running_.push_back(&timer);
  }
  timer.due_ = now_ + timer.interval();
  timer.sequence_ = ++sequence_;
}

void Scheduler::stop(Timer& timer) {
  running_.erase(std::remove(running_.begin(), running_.end(), &timer), running_.end());
}

Timer* Scheduler::earliestDueBy(std::int64_t limit) const {
  Timer* best = nullptr;
  for (Timer* timer : running_) {
    if (timer->interval() <= 0 || timer->due_ > limit) continue;
    if (!best || timer->due_ < best->due_ ||
        (timer->due_ == best->due_ && timer->sequence_ < best->sequence_)) {
      best = timer;
    }
  }
  return best;
}

void Scheduler::fire(Timer& timer) {
  // The next due time is set before the handler runs, so a handler that restarts or stops its
  // own timer has the last word.
  timer.due_ += timer.interval();
  if (timer.due_ <= now_) {
    // Ticks missed while earlier handlers ran are coalesced into this one.
    std::int64_t behind = now_ - timer.due_;
    timer.due_ += (behind / timer.interval() + 1) * timer.interval();
  }
  if (dispatch_) {
    dispatch_(timer);
  } else {
    timer.tick();
  }
}

void Scheduler::advance(std::int64_t ms) {
  const std::int64_t target = now_ + ms;
  while (!halted_) {
    Timer* timer = earliestDueBy(target);
    if (!timer) break;
    now_ = timer->due_;
    fire(*timer);
  }
  if (!halted_) now_ = target;
}

void Scheduler::runDue(std::int64_t now) {
  if (now > now_) now_ = now;
  // Each timer that was due when we woke ticks once; one that falls due again meanwhile waits
  // for the next wake-up.
  std::vector<Timer*> due;
  for (Timer* timer : running_) {
    if (timer->interval() > 0 && timer->due_ <= now_) due.push_back(timer);
  }
  std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
    return a->due_ != b->due_ ? a->due_ < b->due_ : a->sequence_ < b->sequence_;
  });
  if (lateRun_ && !due.empty() && due.front()->due_ < now_) lateRun_(now_, due.front()->due_);
  for (Timer* timer : due) {
    if (halted_) return;
    // A handler may have stopped, restarted or destroyed a later timer of the batch.
    auto it = std::find(running_.begin(), running_.end(), timer);
    if (it == running_.end() || timer->due_ > now_) continue;
    fire(*timer);
  }
}

void Scheduler::runDue(std::int64_t now, std::int64_t sleptUntil) {
  if (sleptUntil > now_) advance(std::min(now, sleptUntil) - now_);
  runDue(now);
}

// Every tick before the late wake's first ran at its own instant; the wake then ran the rest.
void Scheduler::replayLateRun(std::int64_t wake, std::int64_t firstDue) {
  if (firstDue - 1 > now_) advance(firstDue - 1 - now_);
  runDue(wake);
}

std::optional<std::int64_t> Scheduler::nextDue() const {
  if (halted_) return std::nullopt;
  std::optional<std::int64_t> next;
  for (const Timer* timer : running_) {
    if (timer->interval() <= 0) continue;
    if (!next || timer->due_ < *next) next = timer->due_;
  }
  return next;
}

}  // namespace forms
