// The sound player. Without an audio device it stays silent.
#pragma once

#include <functional>

#include "foundation/sound_player.h"
#include "platform/engine/scene_singleton.h"

class QSoundEffect;

namespace rummy {

class AudioManager : public engine::SceneSingleton<AudioManager>, public SoundPlayer {
 public:
  // Becomes the scene's `SoundPlayer`. It plays while `sound_on` says so; by default always.
  explicit AudioManager(
      engine::Scene& scene, std::function<bool()> sound_on = [] { return true; });

  void PlayAudio(Audio kind, bool control) override;
  void SetVolume(float volume) override { volume_ = volume; }

 private:
  // Each kind keeps as many copies as have ever been heard at once.
  std::map<Audio, std::vector<QSoundEffect*>> copies_;
  std::function<bool()> sound_on_;
  float volume_ = 1;
};

}  // namespace rummy
