// A desktop computer as the app's device. Needs a QApplication.
#pragma once

#include "platform/device/desktop/desktop_dialogs.h"
#include "platform/device/desktop/desktop_storage.h"
#include "platform/device/desktop/desktop_system.h"
#include "platform/device/desktop/memory_pressure.h"
#include "platform/device/desktop/outbox_sms_listener.h"

namespace device {

// The settings of one simulated device; its preferences and secrets are files directly inside the
// data folder.
struct DesktopOptions {
  QString data_folder;  // Each folder is a device of its own.
  QString sms_outbox;
  double latitude = 12.97159;
  double longitude = 77.59456;
  bool use_keychain = true;
  bool needs_network = false;
  MemoryPressureFiles memory;
};

// Owns the desktop services and wires them together. The order of the members matters: they are
// built from top to bottom, so the preferences must precede the system that takes them, and the
// system must precede the updater. Destruction runs the other way, so the memory watcher goes
// before the system it reports to.
class DesktopDevice {
 public:
  DesktopDevice(engine::Scheduler& scheduler, const DesktopOptions& options)
      : preferences_(options.data_folder + "/preferences.ini"),
        secrets_(options.data_folder + "/secrets.json", options.use_keychain),
        system_(options.data_folder, preferences_, options.needs_network),
        location_({float(options.latitude), float(options.longitude)}),
        sms_(scheduler, options.sms_outbox),
        memory_(scheduler, options.memory) {
    // Low memory is passed on through the system service, so listeners need not know the watcher.
    QObject::connect(&memory_, &MemoryPressure::Low, &system_, &System::LowMemory);
  }

  bool WatchesMemoryThroughKernel() const { return memory_.IsWoken(); }

  Device services() {
    // The pictures object appears twice because it serves as both image picker and camera.
    return {system_,  preferences_, secrets_,  permissions_, location_,
            dialogs_, pictures_,    pictures_, sms_,         updater_};
  }

 private:
  DesktopPreferences preferences_;
  DesktopSecrets secrets_;
  DesktopSystem system_;
  DesktopPermissions permissions_;
  FixedLocation location_;
  DesktopDialogs dialogs_;
  DesktopPictures pictures_;
  OutboxSmsListener sms_;
  BrowserUpdater updater_{system_};
  MemoryPressure memory_;
};

}  // namespace device
