// The whole app, as it ships, on the screen of a phone in a world.
//
//   World world({.bots = true});
//   ScreenPhone phone(world);
//   phone.Tap("guestButton");
#pragma once

#include "app/phone_scene.h"
#include "backend/player/backend_player_data.h"
#include "support/screen.h"
#include "support/world.h"

namespace rummy::test {

// Must go before its world does.
class ScreenPhone {
 public:
  // Starts the app, which then stands at its first page.
  explicit ScreenPhone(World& world, PhoneSettings settings = {},
                       const QString& device_id = "test-device");

  // Ends the app without a word to anyone, and starts it again on the same device.
  void Restart();
  // Closes the window, so that the app ends as it does on the desktop, and starts it again on the
  // same device.
  void CloseAndOpenAgain();
  // Clicks, and waits for the pages to come to rest.
  void Tap(const QString& name);

  engine::Scene& scene() { return *scene_; }
  Screen& screen() { return *screen_; }
  const BackendPlayerData& player() const;
  const QString& id() const { return player().BackendID; }
  // Whether the app has asked to end.
  bool has_quit() const { return has_quit_; }

  device::FakeDevice device;
  http::MemoryClient web;
  net::MemoryDialer dialer;

 private:
  void Open();

  World& world_;
  const PhoneSettings settings_;
  bool has_quit_ = false;
  std::optional<Screen> screen_;  // Keeps the QML clock for as long as the scene has a window.
  std::optional<engine::Scene> scene_;
};

}  // namespace rummy::test
