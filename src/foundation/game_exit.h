// The way out of the program, which the application controller owns.
#pragma once

#include "platform/engine/scene.h"

namespace rummy {

class GameExit {
 public:
  virtual ~GameExit() = default;

  virtual void QuitGame() = 0;
};

// Ends the program through its controller; a scene without one, as the practice app's, quits at
// once.
inline void QuitGame(engine::Scene& scene) {
  if (GameExit* exit = scene.Find<GameExit>()) return exit->QuitGame();
  scene.Quit();
}

}  // namespace rummy
