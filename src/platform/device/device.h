// Every service of one device.
#pragma once

#include "platform/device/dialogs.h"
#include "platform/device/location.h"
#include "platform/device/permissions.h"
#include "platform/device/pictures.h"
#include "platform/device/sms_listener.h"
#include "platform/device/storage.h"
#include "platform/device/system.h"
#include "platform/device/updater.h"

namespace device {

// Bundles references to the services so that they can be handed over together. It owns none of
// them: each must outlive it, and all must exist when it is made.
struct Device {
  System& system;
  Preferences& preferences;
  SecretStore& secrets;
  Permissions& permissions;
  Location& location;
  Dialogs& dialogs;
  ImagePicker& image_picker;
  Camera& camera;
  SmsListener& sms;
  Updater& updater;
};

}  // namespace device
