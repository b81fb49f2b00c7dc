// The base of everything that lives in a scene: managers, pages and networked objects.
#pragma once

#include <QObject>
#include <QPointer>

#include "platform/engine/tasks.h"

namespace engine {

class Scene;

class Component : public QObject {
  Q_OBJECT

 public:
  // Made by `Scene::Add`, which passes the scene as the first argument.
  explicit Component(Scene& scene);

  Scene& scene() const { return scene_; }
  Tasks& tasks() { return tasks_; }

  bool IsEnabled() const { return enabled_; }
  // Disabling stops the component's routines; its delayed calls still come.
  void SetEnabled(bool enabled);

  bool IsDestroyed() const { return destroyed_; }
  // Ends the component at once, and frees it when control is back in the main loop, so a
  // component may destroy itself in the middle of any of its operations.
  void Destroy();

 Q_SIGNALS:
  void EnabledChanged(bool enabled);

 protected:
  // Every component of a scene wakes (and, unless disabled, is enabled) before any starts.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  // Not called when the whole scene goes away: that only runs destructors.
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // Called each frame while the component is enabled and has asked for frames.
  virtual void Update(double /*frame_seconds*/) {}
  void WantFrames(bool wanted);

 private:
  friend class Scene;

  virtual void OnAdded() {}
  void Wake();
  void RefreshFrames();
  Routine Frames();

  Scene& scene_;
  Tasks tasks_;
  TaskHandle frames_;
  std::uint64_t serial_ = 0;
  bool awake_ = false;
  bool enabled_ = true;
  bool destroyed_ = false;
  bool wants_frames_ = false;
};

}  // namespace engine
