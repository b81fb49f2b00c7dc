/*
 * Drives a routine and those it awaits from one loop: awaiters leave the next frame in `next_`,
 * and `Wake` resumes frames until one sleeps, the task stops or a fault is stored.
 */
#include "platform/engine/task.h"

#include <utility>

namespace engine {

void Task::Wake() {
  if (stopped_) return;
  const auto alive = shared_from_this();  // The routine may destroy its own owner.
  CancelTimer();
  executing_ = true;
  sleeping_ = false;
  while (next_ && !sleeping_ && !stopped_ && !fault_) std::exchange(next_, {}).resume();
  executing_ = false;
  if (stopped_ || fault_ || root_.done()) Stop();
  // The handler comes last, when the frames are already destroyed and the task is stopped.
  if (!fault_) return;
  if (!on_fault_) std::terminate();
  on_fault_(std::exchange(fault_, nullptr));
}

void Task::Stop() {
  stopped_ = true;
  // A frame must not be destroyed while it runs. `Wake` calls `Stop` again once its loop has
  // ended.
  if (executing_) return;
  CancelTimer();
  if (root_) std::exchange(root_, {}).destroy();
}

void Task::Sleep(std::coroutine_handle<> frame, std::optional<double> seconds) {
  next_ = frame;
  sleeping_ = true;
  if (seconds) timer_ = scheduler_.After(*seconds, [this] { Wake(); });
}

void Task::ContinueWith(std::coroutine_handle<> frame) {
  next_ = frame;
}

void Task::CancelTimer() {
  if (timer_) scheduler_.Cancel(*std::exchange(timer_, std::nullopt));
}

}  // namespace engine
