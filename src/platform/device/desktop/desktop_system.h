// A desktop computer in the role of the phone: its identity, network, browser and place.
#pragma once

#include <optional>

#include "platform/device/dialogs.h"
#include "platform/device/location.h"
#include "platform/device/storage.h"
#include "platform/device/system.h"
#include "platform/device/updater.h"

namespace device {

class DesktopSystem : public System {
 public:
  // Without `needs_network` the device always counts as connected: its servers run on it.
  DesktopSystem(QString folder, Preferences& preferences, bool needs_network);

  QString DeviceId() const override { return id_; }
  QString Model() const override;
  QString DataFolder() const override { return folder_; }
  Reachability Network() const override;
  void OpenUrl(const QString& url) override;
  void CopyToClipboard(const QString& text) override;
  void Vibrate() override;
  // Left to the desktop's own power settings.
  void KeepScreenOn() override {}
  void Quit() override;

 private:
  QString folder_;
  QString id_;
  bool watches_network_;
};

// Reports the place given in the settings; with none, the service is switched off.
class DesktopLocation : public Location {
 public:
  DesktopLocation(std::optional<Coordinates> place, Dialogs& dialogs)
      : place_(place), dialogs_(dialogs) {}

  bool IsSwitchedOn() const override { return place_.has_value(); }
  void AskToSwitchOn() override;
  void Start(float, float) override { state_ = place_ ? State::Running : State::Failed; }
  void Stop() override { state_ = State::Stopped; }
  State CurrentState() const override { return state_; }
  Coordinates LastFix() const override { return place_.value_or(Coordinates{}); }

 private:
  std::optional<Coordinates> place_;
  Dialogs& dialogs_;
  State state_ = State::Stopped;
};

// Installs nothing: it opens the download address in the browser.
class DesktopUpdater : public Updater {
 public:
  explicit DesktopUpdater(System& system) : system_(system) {}

  void Check(UpdateMode mode, UpdateType type, const QString& link) override;
  void Start() override;
  void Continue() override { Start(); }
  bool IsPackageVerified() const override { return false; }
  void Install() override {}

 private:
  System& system_;
  QString link_;
};

}  // namespace device
