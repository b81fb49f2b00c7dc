/*
 * Posts actions and routines to a scheduler's queue, with one executor per scene to own the
 * routines.
 */
#include "foundation/utils/main_thread_queue.h"

#include <stdexcept>

#include "platform/engine/scene.h"

namespace rummy {

MainThreadQueue& MainThreadQueue::initMainThreadQueue(engine::Scene& scene, bool /*visible*/) {
  if (auto* executor = scene.Find<MainThreadQueue>()) return *executor;
  auto& executor = scene.Add<MainThreadQueue>();
  scene.Provide<MainThreadQueue>(executor);
  return executor;
}

void MainThreadQueue::executeInUpdate(engine::Scheduler& mainLoop, engine::Action action) {
  mainLoop.Post(std::move(action));
}

void MainThreadQueue::executeRoutine(std::function<engine::Routine()> action) {
  // Checked before posting, so the exception reaches the calling thread and not the main loop.
  if (!action) throw std::invalid_argument("action");
  // The posted step captures `this`, so Guard ties it to the executor's lifetime.
  scene().scheduler().Post(
      tasks().Guard([this, action = std::move(action)] { tasks().Start(action()); }));
}

}  // namespace rummy
