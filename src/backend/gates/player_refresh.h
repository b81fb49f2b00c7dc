// Reads the wallet and the game counters a few times after a game, while its money settles.
#pragma once

#include "platform/engine/scene_singleton.h"

namespace rummy {

class PlayerRefresh : public engine::SceneSingleton<PlayerRefresh> {
 public:
  explicit PlayerRefresh(engine::Scene& scene) : SceneSingleton(scene) {}

  // Five passes, four seconds apart, counted from the latest call.
  void FetchPlayerData() {
    tryFetchCount = 0;
    tasks().Restart(refresh_, FetchData());
  }
  void StopFetchPlayerData() { refresh_.Stop(); }

  int tryFetchCount = 0;  // The passes that followed the first.

 private:
  engine::Routine FetchData();

  engine::TaskHandle refresh_;
};

}  // namespace rummy
