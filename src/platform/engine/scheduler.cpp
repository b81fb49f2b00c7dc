#include "platform/engine/scheduler.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void Scheduler::Post(Action action) {
  if (!action) throw std::invalid_argument("action");
  Enqueue(std::move(action));
}

TimerId Scheduler::At(double deadline, Action action) {
  const TimerId timer{deadline, ++last_order_};
  const auto placed = timers_.emplace(timer, std::move(action)).first;
  if (placed == timers_.begin()) OnEarlierDeadline();
  return timer;
}

TimerId Scheduler::After(double seconds, Action action) {
  // Written so that a wait of NaN counts as no wait instead of breaking the timers' order.
  return At(Now() + (seconds > 0 ? seconds : 0), std::move(action));
}

void Scheduler::Cancel(TimerId timer) {
  // What the action holds may cancel timers as it dies, so it must be out of the map by then.
  const auto cancelled = timers_.extract(timer);
}

double Scheduler::NextFrameTime() const {
  constexpr double kRoundingSlack = 1e-4;
  return (std::floor(Now() * kFramesPerSecond + kRoundingSlack) + 1) / kFramesPerSecond;
}

std::optional<double> Scheduler::NextDeadline() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first.deadline;
}

void Scheduler::RunNextTimer() {
  timers_.extract(timers_.begin()).mapped()();
}

}  // namespace engine
