/*
 * Wraps each routine in a `Task` and wakes it at once, all by way of `Launch`. The lists own the
 * tasks and handles only observe them; delayed calls are routines too, kept in a list of their own
 * so that they can be cancelled apart.
 */
#include "platform/engine/tasks.h"

namespace engine {
namespace {

Routine CallAfter(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

bool TaskHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsRunning();
}

void TaskHandle::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

TaskHandle Tasks::Start(Routine routine) {
  TaskHandle handle;
  Launch(routines_, std::move(routine), handle);
  return handle;
}

void Tasks::Restart(TaskHandle& handle, Routine routine) {
  handle.Stop();
  Launch(routines_, std::move(routine), handle);
}

TaskHandle Tasks::Invoke(double seconds, Action action) {
  TaskHandle handle;
  Launch(invokes_, CallAfter(seconds, std::move(action)), handle);
  return handle;
}

void Tasks::StopRoutines() {
  // The list is emptied first, since destroying a frame runs destructors that may come back here
  // and change it.
  for (const auto& task : std::exchange(routines_, {})) task->Stop();
}

void Tasks::CancelInvokes() {
  for (const auto& task : std::exchange(invokes_, {})) task->Stop();
}

void Tasks::Close() {
  // Comes first, so that nothing that the stopping tasks set off can start a new one.
  open_.reset();
  StopRoutines();
  CancelInvokes();
}

void Tasks::Launch(List& list, Routine routine, TaskHandle& handle) {
  // Once closed, the routine is dropped unrun and `handle` stays as it was.
  if (!open_) return;
  // Ended tasks are swept only when the list would grow, which keeps a start cheap on average.
  if (list.size() == list.capacity()) {
    std::erase_if(list, [](const auto& task) { return !task->IsRunning(); });
    // With 8 places full and 3 tasks running, the capacity stays 8; with all 8 running it becomes
    // 16.
    list.reserve(2 * list.size());
  }
  const Routine::Frame frame = std::exchange(routine.frame_, {});
  const auto task = std::make_shared<Task>(scheduler_, frame);
  frame.promise().task = task.get();
  if (on_fault_) task->OnFault(on_fault_);
  list.push_back(task);
  handle = TaskHandle(task);
  task->Wake();
}

}  // namespace engine
