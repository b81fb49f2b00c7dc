// The sound player. Without an audio device it stays silent.
#pragma once

#include "foundation/sound_player.h"
#include "platform/engine/scene_singleton.h"

class QSoundEffect;

namespace rummy {

class AudioManager : public engine::SceneSingleton<AudioManager>, public SoundPlayer {
 public:
  // Becomes the scene's `SoundPlayer`.
  explicit AudioManager(engine::Scene& scene);

  void PlayAudio(Audio kind, bool control) override;
  void SetVolume(float volume) override { volume_ = volume; }

 private:
  // Each kind keeps as many copies as have ever been heard at once.
  std::map<Audio, std::vector<QSoundEffect*>> copies_;
  float volume_ = 1;
};

}  // namespace rummy
