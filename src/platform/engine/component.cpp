/*
 * Carries a component from Wake() through enabling and disabling to Destroy(). The flags record
 * its state, and RefreshFrames() works out from them whether the frame routine should run.
 */
#include "platform/engine/component.h"

#include "platform/engine/scene.h"

namespace engine {

Component::Component(Scene& scene) : scene_(scene), tasks_(scene.scheduler()) {}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_ || destroyed_) return;
  enabled_ = enabled;
  if (!enabled) tasks_.StopRoutines();
  if (awake_) {
    RefreshFrames();
    enabled ? OnEnable() : OnDisable();
  }
  Q_EMIT EnabledChanged(enabled_);
}

void Component::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Both flags are already set when the hooks run, so a nested Destroy() or SetEnabled() returns
  // at once.
  if (std::exchange(enabled_, false) && awake_) OnDisable();
  if (awake_) OnDestroy();
  tasks_.Close();
  scene_.Remove(*this);
}

void Component::WantFrames(bool wanted) {
  wants_frames_ = wanted;
  RefreshFrames();
}

void Component::Wake() {
  Awake();
  // Set after Awake(), so a component that disables itself there gets neither OnDisable() nor
  // OnEnable().
  awake_ = true;
  if (!enabled_) return;
  RefreshFrames();
  OnEnable();
}

void Component::RefreshFrames() {
  if (!wants_frames_ || !enabled_ || !awake_) {
    frames_.Stop();
  } else if (!frames_.IsRunning()) {
    tasks_.Restart(frames_, Frames());
  }
}

Routine Component::Frames() {
  for (;;) {
    const double seconds = co_await NextFrame();
    Update(seconds);
  }
}

}  // namespace engine
