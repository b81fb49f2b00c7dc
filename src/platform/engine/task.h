// One started routine, with the routines that it awaits. Used through `Tasks` and `TaskHandle`.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/scheduler.h"

namespace engine {

class Task : public std::enable_shared_from_this<Task> {
 public:
  // Told of an exception that left the routine. Without one, the program ends.
  using FaultHandler = std::function<void(std::exception_ptr)>;

  // Takes ownership of `root`, which runs at the first `Wake`.
  Task(Scheduler& scheduler, std::coroutine_handle<> root)
      : scheduler_(scheduler), root_(root), next_(root) {}
  Task(const Task&) = delete;
  ~Task() { Stop(); }

  Scheduler& scheduler() const { return scheduler_; }
  bool IsRunning() const { return !stopped_; }

  // Resumes the routine and returns at its next wait.
  void Wake();
  // A routine that stops itself runs on to its next wait and ends there.
  void Stop();

  // For awaiters: `frame` goes on at the next `Wake`, which comes by itself after `seconds`.
  void Sleep(std::coroutine_handle<> frame, std::optional<double> seconds);
  // For awaiters: `frame` goes on as soon as the current one has suspended.
  void ContinueWith(std::coroutine_handle<> frame);

  // For the routines' promises: the routine has thrown, and the task ends at once.
  void Fail(std::exception_ptr fault) { fault_ = std::move(fault); }
  bool HasFailed() const { return fault_ != nullptr; }
  void OnFault(FaultHandler handler) { on_fault_ = std::move(handler); }

 private:
  void CancelTimer();

  Scheduler& scheduler_;
  std::coroutine_handle<> root_;
  std::coroutine_handle<> next_;
  std::optional<TimerId> timer_;
  std::exception_ptr fault_;
  FaultHandler on_fault_;
  bool sleeping_ = false;
  bool executing_ = false;
  bool stopped_ = false;
};

}  // namespace engine
