// The ways out of the program and out of an account, which the application controller owns.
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

// The way back to the sign-in page, which the after-sign-in half of the controller owns.
class PlayerLogOut {
 public:
  virtual ~PlayerLogOut() = default;

  virtual void LogOut() = 0;
};

// Logs the player out through the controller; a scene without sign-in has nobody to log out.
inline void LogOut(engine::Scene& scene) {
  if (PlayerLogOut* player = scene.Find<PlayerLogOut>()) player->LogOut();
}

}  // namespace rummy
