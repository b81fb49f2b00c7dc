/*
 * Builds the app's scene and its screen around a device, web client and dialer that outlive both,
 * so an app that is opened again meets the same ones. Both ways of starting again end in Open.
 */
#include "support/screen_phone.h"

#include "backend/player/current_player.h"

namespace rummy::test {
namespace {

constexpr double kSplashSeconds = 2;

}  // namespace

ScreenPhone::ScreenPhone(World& world, PhoneSettings settings, const QString& device_id)
    : device(device_id),
      web(world.web),
      dialer(world.listener),
      world_(world),
      settings_(std::move(settings)) {
  Restart();
}

void ScreenPhone::Restart() {
  // The connections go first, while the old scene still stands, so its end cannot be announced
  // over them.
  dialer.Cut();
  Open();
}

void ScreenPhone::CloseAndOpenAgain() {
  screen_.reset();
  scene_.reset();
  world_.clock.Advance(1);
  Open();
}

void ScreenPhone::Open() {
  screen_.reset();
  has_quit_ = false;
  scene_.emplace(world_.clock, world_.random);
  QObject::connect(&*scene_, &engine::Scene::QuitRequested, [this] { has_quit_ = true; });
  AssemblePhone(*scene_, device, web, dialer, settings_);
  // The screen needs the assembled pages, and has to exist before the app starts.
  screen_.emplace(*scene_, world_.clock);
  scene_->Start();
  screen_->Wait(kSplashSeconds);
  screen_->Settle();
}

void ScreenPhone::Tap(const QString& name) {
  screen_->Click(name);
  screen_->Settle();
}

const BackendPlayerData& ScreenPhone::player() const {
  return scene_->Get<CurrentPlayer>().CurrentPlayerData;
}

}  // namespace rummy::test
