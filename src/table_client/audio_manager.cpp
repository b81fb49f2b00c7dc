/*
 * Plays short clips from a pool of sound effects per kind, created on first need and reused once
 * they fall silent. Each request checks the sound setting and the output device anew.
 */
#include "table_client/audio_manager.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace rummy {
namespace {

// In the order of `Audio`.
constexpr std::array kClips{"game_timer", "player_timer", "winner", "loser",  "click",  "deal_card",
                            "throw_card", "pick_card",    "chips",  "notify", "select", "deselect"};
constexpr std::size_t kMostCopies = 6;

}  // namespace

AudioManager::AudioManager(engine::Scene& scene, std::function<bool()> sound_on)
    : SceneSingleton(scene), sound_on_(std::move(sound_on)) {
  scene.Provide<SoundPlayer>(*this);
}

void AudioManager::PlayAudio(Audio kind, bool control) {
  if (!sound_on_() || QMediaDevices::audioOutputs().isEmpty()) return;
  std::vector<QSoundEffect*>& copies = copies_[kind];
  // With `control`, a kind that is already sounding is not started a second time.
  if (control && std::ranges::any_of(copies, &QSoundEffect::isPlaying)) return;

  auto idle = std::ranges::find(copies, false, &QSoundEffect::isPlaying);
  if (idle == copies.end()) {
    // When all six copies are sounding, the request is dropped rather than cutting one short.
    if (copies.size() == kMostCopies) return;
    idle = copies.insert(idle, new QSoundEffect(this));
    (*idle)->setSource(QString("qrc:/sounds/%1.wav").arg(kClips[static_cast<std::size_t>(kind)]));
  }
  (*idle)->setVolume(volume_);
  (*idle)->play();
}

}  // namespace rummy
