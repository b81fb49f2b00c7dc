// The base of managers that exist once in their scene.
#pragma once

#include "platform/engine/scene.h"

namespace engine {

enum class Persistence {
  Replaceable,  // The copy added last is the instance.
  Persistent,   // The first copy stays the instance; later copies destroy themselves.
};

// The instance is known as soon as it is added, so a component may look up in its constructor
// what was added before it, and anything at all from `Awake` on.
template <class T>
class SceneSingleton : public Component {
 public:
  explicit SceneSingleton(Scene& scene, Persistence persistence = Persistence::Replaceable)
      : Component(scene), persistence_(persistence) {}

  // Null when the scene has none, or once it has been destroyed.
  static T* Instance(const Scene& scene) { return scene.Find<T>(); }

 private:
  void OnAdded() final {
    if (persistence_ == Persistence::Persistent && Instance(scene())) return Destroy();
    scene().template Provide<T>(static_cast<T&>(*this));
  }

  Persistence persistence_;
};

}  // namespace engine
