// Hands work from other threads to the main loop. A plain action needs no executor, since the
// main loop's own queue runs it; a routine needs an owner on the main loop, which the executor is.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/scheduler.h"

namespace rummy {

class MainThreadQueue : public engine::Component {
 public:
  explicit MainThreadQueue(engine::Scene& scene) : Component(scene) {}

  // On the main loop: the scene's executor, made now unless it has one. Whether it is `visible`
  // matters only where the scene's objects can be looked through, which a desktop scene cannot.
  static MainThreadQueue& initMainThreadQueue(engine::Scene& scene, bool visible = false);

  // Callable from any thread: `action` runs on `mainLoop` in its next round, after those queued
  // before it. An empty action is refused with std::invalid_argument naming "action".
  static void executeInUpdate(engine::Scheduler& mainLoop, engine::Action action);

  // Callable from any thread while the executor lives. On the main loop `action` makes the
  // routine, which the executor then starts and owns; an executor destroyed before then starts
  // nothing. An empty action is refused with std::invalid_argument naming "action".
  void executeRoutine(std::function<engine::Routine()> action);
};

}  // namespace rummy
