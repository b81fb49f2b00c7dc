// Who and where the device is.
#pragma once

#include "platform/device/device.h"
#include "platform/engine/scene_singleton.h"

namespace rummy {

enum class LocationStatusEnum {
  UNKNOWN = 0,
  DISABLED_BY_USER = 1,
  USER_NOT_AUTHORIZED = 2,
  FAILED = 3,
  FETCHED = 4,
};

class UserDeviceInfo : public engine::SceneSingleton<UserDeviceInfo> {
 public:
  explicit UserDeviceInfo(engine::Scene& scene);

  QString DeviceUniqueIdentifier() const { return device_.system.DeviceId(); }
  QString DeviceModel() const { return device_.system.Model(); }

  // `onComplete` reads `LocationStatus`. It runs for each obstacle (location switched off,
  // permission missing), and for the fix unless an earlier call is still waiting for one.
  void FetchLocation(engine::Action onComplete);
  LocationStatusEnum LocationStatus() const { return location_status_; }
  bool isLocationEnabledByUser() const { return device_.location.IsSwitchedOn(); }
  bool HasUserAuthorizedLocationPermission() const;

  QString DeviceLocationJson() const;

 private:
  engine::Routine StartLocationUpdate(engine::Action onComplete);
  void Report(LocationStatusEnum status, const engine::Action& onComplete);

  device::Device& device_;
  LocationStatusEnum location_status_ = LocationStatusEnum::UNKNOWN;
  QString latitude_;
  QString longitude_;
  bool is_location_updating_ = false;
};

}  // namespace rummy
