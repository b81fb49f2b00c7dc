// The main loop's clock and its list of things to do later.
#pragma once

#include <QDateTime>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace engine {

using Action = std::function<void()>;

inline constexpr int kFramesPerSecond = 120;

struct TimerId {
  double deadline = 0;
  std::uint64_t order = 0;  // Equal deadlines fire in the order in which they were set.

  auto operator<=>(const TimerId&) const = default;
};

// Components do not set timers here themselves: they go through `Tasks`, which ends with them.
class Scheduler {
 public:
  virtual ~Scheduler() = default;

  // Seconds since the scheduler was made; never runs backwards.
  virtual double Now() const = 0;
  virtual QDateTime UtcNow() const = 0;

  // Runs `action` on the main loop. The only operation that another thread may call.
  // An empty action is refused here, with std::invalid_argument naming "action", since it would
  // otherwise throw later out of the main loop, far from whoever posted it.
  void Post(Action action);

  TimerId At(double deadline, Action action);
  TimerId After(double seconds, Action action);
  void Cancel(TimerId timer);

  // Frames are only a grid on the clock: nothing wakes for a frame that nobody waits for.
  double NextFrameTime() const;

 protected:
  std::optional<double> NextDeadline() const;
  void RunNextTimer();
  virtual void OnEarlierDeadline() {}
  virtual void Enqueue(Action action) = 0;

 private:
  std::map<TimerId, Action> timers_;
  std::uint64_t last_order_ = 0;
};

}  // namespace engine
