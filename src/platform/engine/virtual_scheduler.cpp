/*
 * Simulates time by jumping from one deadline to the next. Each `Step` turns posted actions into
 * timers due now and then runs the earliest timer within the limit; `Advance` and `AdvanceUntil`
 * repeat it. Only `Enqueue` and the pickup in `Step` take the lock, so other threads may post but
 * not advance.
 */
#include "platform/engine/virtual_scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

QDateTime VirtualScheduler::UtcNow() const {
  constexpr qint64 kStartMilliseconds = 1'736'942'400'000;
  return QDateTime::fromMSecsSinceEpoch(kStartMilliseconds + qRound64(now_ * 1000), Qt::UTC);
}

void VirtualScheduler::Enqueue(Action action) {
  const std::scoped_lock lock(posted_mutex_);
  posted_.push_back(std::move(action));
}

void VirtualScheduler::Advance(double seconds) {
  AdvanceUntil([] { return false; }, seconds);
}

bool VirtualScheduler::AdvanceUntil(const std::function<bool()>& done, double limit_seconds) {
  const double limit = now_ + limit_seconds;
  while (!done()) {
    if (Step(limit)) continue;
    // With nothing left to run, the time still passes: `Advance(5)` without timers moves the clock
    // by 5 seconds.
    now_ = std::max(now_, limit);
    return done();
  }
  return true;
}

bool VirtualScheduler::Step(double limit) {
  {
    const std::scoped_lock lock(posted_mutex_);
    // The actions run later, outside the lock, so that they can post further ones without a
    // deadlock.
    for (Action& action : std::exchange(posted_, {})) At(now_, std::move(action));
  }
  // Sums of decimal fractions are inexact: ten waits of 0.1 seconds must fit into one second.
  constexpr double kRoundingSlack = 1e-9;
  const auto deadline = NextDeadline();
  if (!deadline || *deadline > limit + kRoundingSlack) return false;
  // A timer whose deadline has passed runs at the present time; the clock never goes back.
  now_ = std::max(now_, *deadline);
  RunNextTimer();
  return true;
}

}  // namespace engine
