// A scheduler whose time moves only when it is told to. Scenes that share one share a clock.
#pragma once

#include <mutex>
#include <vector>

#include "platform/engine/scheduler.h"

namespace engine {

class VirtualScheduler final : public Scheduler {
 public:
  double Now() const override { return now_; }
  // Starts at noon on 15 January 2025.
  QDateTime UtcNow() const override;

  // Runs everything that falls due in the next `seconds`, in order.
  void Advance(double seconds);
  // Runs until `done` holds, for `limit_seconds` at most, and says whether it holds.
  bool AdvanceUntil(const std::function<bool()>& done, double limit_seconds);

 private:
  void Enqueue(Action action) override;
  bool Step(double limit);

  double now_ = 0;
  std::mutex posted_mutex_;
  std::vector<Action> posted_;
};

}  // namespace engine
