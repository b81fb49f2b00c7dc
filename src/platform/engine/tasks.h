// The routines, delayed calls and pending callbacks of one owner. They all end with it.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/routine.h"

namespace engine {

// Names a routine or a delayed call. Dropping the handle does not stop it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<Task>& task) : task_(task) {}

  bool IsRunning() const;
  // Whether it was ever given a routine or call, running or not.
  bool IsEmpty() const {
    const std::weak_ptr<Task> none;
    return !task_.owner_before(none) && !none.owner_before(task_);
  }
  void Stop();

 private:
  std::weak_ptr<Task> task_;
};

class Tasks {
 public:
  explicit Tasks(Scheduler& scheduler) : scheduler_(scheduler) {}
  Tasks(const Tasks&) = delete;
  ~Tasks() { Close(); }

  Scheduler& scheduler() const { return scheduler_; }

  // Runs `routine` at once, up to its first wait.
  TaskHandle Start(Routine routine);
  // Stops what `handle` names and starts `routine` in its place. The handle is set before the
  // routine's first line, so code that the routine calls already sees it running.
  void Restart(TaskHandle& handle, Routine routine);
  // Calls `action` after `seconds`.
  TaskHandle Invoke(double seconds, Action action);

  void StopRoutines();
  void CancelInvokes();
  // Ends everything for good: nothing starts afterwards, and guarded callbacks fall silent.
  void Close();

  // Told of an exception that left one of the routines or delayed calls, which then ends; the
  // others go on. Without a handler, such an exception ends the program.
  void OnFault(Task::FaultHandler handler) { on_fault_ = std::move(handler); }

  // `callback`, made safe to hand to something that may outlive the owner.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [open = std::weak_ptr(open_), callback = std::move(callback)](auto&&... args) mutable {
      if (!open.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  using List = std::vector<std::shared_ptr<Task>>;

  void Launch(List& list, Routine routine, TaskHandle& handle);

  Scheduler& scheduler_;
  List routines_;
  List invokes_;
  Task::FaultHandler on_fault_;
  std::shared_ptr<bool> open_ = std::make_shared<bool>();
};

}  // namespace engine
