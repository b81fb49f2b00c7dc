// Plays the game's short sound effects.
#pragma once

#include "platform/engine/scene.h"

namespace rummy {

enum class Audio {
  GAMETIMER = 0,
  PLAYERTIMER = 1,
  WINNER = 2,
  LOOSER = 3,
  NORMALCLICK = 4,
  DEALINGCARD = 5,
  THROWCARD = 6,
  PICKCARD = 7,
  CHPIMOVEMENT = 8,
  NOTIFY = 9,
  SELECT = 10,
  DESELECT = 11,
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // With `control` a sound that is still playing is left alone; without it, copies overlap.
  virtual void PlayAudio(Audio kind, bool control = false) = 0;
  // From 0 to 1.
  virtual void SetVolume(float volume) = 0;
};

// Silent in a scene that has no sound player.
inline void PlayAudio(const engine::Scene& scene, Audio kind, bool control = false) {
  if (auto* player = scene.Find<SoundPlayer>()) player->PlayAudio(kind, control);
}

}  // namespace rummy
