// The whole device layer for a desktop computer.
#pragma once

#include "platform/device/desktop/desktop_dialogs.h"
#include "platform/device/desktop/desktop_pictures.h"
#include "platform/device/desktop/desktop_storage.h"
#include "platform/device/desktop/desktop_system.h"
#include "platform/device/desktop/outbox_sms_listener.h"
#include "platform/device/device.h"

namespace device {

class DesktopDevice {
 public:
  struct Options {
    QString data_folder;  // Must exist.
    QString outbox_path;
    std::optional<Coordinates> place;
    bool needs_network = false;
    bool use_keychain = true;
  };

  explicit DesktopDevice(const Options& options)
      : preferences_(options.data_folder),
        secrets_(options.data_folder, options.use_keychain),
        system_(options.data_folder, preferences_, options.needs_network),
        location_(options.place, dialogs_),
        sms_(options.outbox_path) {}

  operator Device() {
    return {system_,  preferences_, secrets_,  permissions_, location_,
            dialogs_, pictures_,    pictures_, sms_,         updater_};
  }

 private:
  DesktopPreferences preferences_;
  DesktopSecrets secrets_;
  DesktopSystem system_;
  DesktopDialogs dialogs_;
  DesktopPermissions permissions_{preferences_, dialogs_};
  DesktopLocation location_;
  DesktopPictures pictures_{permissions_};
  OutboxSmsListener sms_;
  DesktopUpdater updater_{system_};
};

}  // namespace device
