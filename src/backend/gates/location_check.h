// Fetches the device's location, and tells the player what to do when there is none.
#pragma once

#include "platform/engine/scene_singleton.h"

namespace rummy {

class LocationCheck : public engine::SceneSingleton<LocationCheck> {
  Q_OBJECT

 public:
  explicit LocationCheck(engine::Scene& scene) : SceneSingleton(scene) {}

  // Shows the loading page, which is left for the caller to hide when the location is granted.
  void StartLocationFetch();

 Q_SIGNALS:
  void onLocationGranted();

 private:
  void OnLocationReported();
};

}  // namespace rummy
