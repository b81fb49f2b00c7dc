// The system services of a desktop, which has no permissions to grant, no GPS and no installer.
#pragma once

#include "platform/device/device.h"

namespace device {

class DesktopSystem final : public System {
 public:
  // Without `needs_network` the device counts as connected whatever its links do: services on
  // this machine work offline.
  DesktopSystem(QString data_folder, Preferences& preferences, bool needs_network);

  QString DeviceId() const override { return device_id_; }
  QString Model() const override;
  QString DataFolder() const override { return data_folder_; }
  Reachability Network() const override;
  // Web addresses only: the texts come from servers, and other schemes start other programs.
  bool OpenUrl(const QString& url) override;
  // Asks for the user's attention.
  void Vibrate() override;
  void KeepScreenOn() override {}
  // Nothing of the system lies over a desktop window: all of it is safe.
  QRect SafeArea(const QWindow& window) const override;

 private:
  QString data_folder_;
  QString device_id_;
  bool watches_network_;
};

class DesktopPermissions final : public Permissions {
 public:
  bool IsGranted(const QString&) const override { return true; }
  bool NeedsRationale(const QString&) const override { return false; }
  void Request(const QString&, std::function<void(PermissionAnswer)> done) override {
    done(PermissionAnswer::Granted);
  }
  void OpenSettings() override {}
};

class FixedLocation final : public Location {
 public:
  explicit FixedLocation(Coordinates place) : place_(place) {}

  bool IsSwitchedOn() const override { return true; }
  void AskToSwitchOn() override {}
  void Start(float, float) override { state_ = State::Running; }
  void Stop() override { state_ = State::Stopped; }
  State CurrentState() const override { return state_; }
  Coordinates LastFix() const override { return place_; }

 private:
  Coordinates place_;
  State state_ = State::Stopped;
};

// Downloads and installs nothing: it opens the package's address in the browser.
class BrowserUpdater final : public Updater {
 public:
  explicit BrowserUpdater(System& system) : system_(system) {}

  void Check(UpdateMode mode, UpdateType type, const QString& link) override;
  void Start() override {}
  void Continue() override {}
  bool IsPackageVerified() const override { return false; }
  void Install() override {}

 private:
  System& system_;
};

}  // namespace device
