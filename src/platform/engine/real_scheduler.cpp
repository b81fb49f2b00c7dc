/*
 * Serves the timers of the base class with one single-shot QTimer, set for the earliest deadline.
 * When it fires, the due timers run and it is set again for the next one. Posted actions become
 * queued events on that QTimer's thread.
 */
#include "platform/engine/real_scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kLongestSleepSeconds = 3600;

}  // namespace

RealScheduler::RealScheduler() {
  age_.start();
  alarm_.setSingleShot(true);
  alarm_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&alarm_, &QTimer::timeout, [this] { RunDueTimers(); });
}

double RealScheduler::Now() const {
  return static_cast<double>(age_.nsecsElapsed()) / 1e9;
}

QDateTime RealScheduler::UtcNow() const {
  return QDateTime::currentDateTimeUtc();
}

void RealScheduler::Enqueue(Action action) {
  QMetaObject::invokeMethod(&alarm_, std::move(action), Qt::QueuedConnection);
}

void RealScheduler::OnEarlierDeadline() {
  const auto deadline = NextDeadline();
  if (!deadline) return;
  // A deadline already past gives 0, and one far off is reached in sleeps of an hour, which keeps
  // the milliseconds within an int. Rounding up avoids waking early: 0.0102 s becomes 11 ms.
  const double seconds = std::clamp(*deadline - Now(), 0.0, kLongestSleepSeconds);
  alarm_.start(static_cast<int>(std::ceil(seconds * 1000)));
}

void RealScheduler::RunDueTimers() {
  // Timers that fall due meanwhile wait for the next round, so sockets and input get their turn.
  const double now = Now();
  while (NextDeadline().value_or(INFINITY) <= now) RunNextTimer();
  OnEarlierDeadline();
}

}  // namespace engine
