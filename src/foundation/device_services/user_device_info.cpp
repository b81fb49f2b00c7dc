#include "foundation/device_services/user_device_info.h"

namespace rummy {
namespace {

using State = device::Location::State;

constexpr float kAccuracyMetres = 1;
constexpr float kUpdateDistanceMetres = 0.1f;
constexpr int kMaxWaits = 20;
constexpr int kSignificantDigits = 7;

QString OrNull(const QString& number) {
  return number.isEmpty() ? "null" : number;
}

}  // namespace

UserDeviceInfo::UserDeviceInfo(engine::Scene& scene)
    : SceneSingleton(scene), device_(scene.Get<device::Device>()) {}

void UserDeviceInfo::FetchLocation(engine::Action onComplete) {
  location_status_ = LocationStatusEnum::UNKNOWN;
  if (!isLocationEnabledByUser()) Report(LocationStatusEnum::DISABLED_BY_USER, onComplete);
  if (!HasUserAuthorizedLocationPermission()) {
    Report(LocationStatusEnum::USER_NOT_AUTHORIZED, onComplete);
  }
  if (is_location_updating_ || !isLocationEnabledByUser()) return;
  is_location_updating_ = true;
  tasks().Start(StartLocationUpdate(std::move(onComplete)));
}

bool UserDeviceInfo::HasUserAuthorizedLocationPermission() const {
  return device_.permissions.IsGranted(device::kFineLocationPermission);
}

QString UserDeviceInfo::DeviceLocationJson() const {
  return QString(R"({"location" :{"lat":%1,"lng":%2}})").arg(OrNull(latitude_), OrNull(longitude_));
}

engine::Routine UserDeviceInfo::StartLocationUpdate(engine::Action onComplete) {
  device::Location& service = device_.location;
  service.Start(kAccuracyMetres, kUpdateDistanceMetres);
  int waits = kMaxWaits;
  for (; waits > 0 && service.CurrentState() == State::Initializing; --waits) {
    co_await engine::Seconds(1);
  }

  const bool has_fix = waits > 0 && service.CurrentState() == State::Running;
  if (has_fix) {
    latitude_ = QString::number(service.LastFix().latitude, 'g', kSignificantDigits);
    longitude_ = QString::number(service.LastFix().longitude, 'g', kSignificantDigits);
  }
  service.Stop();
  is_location_updating_ = false;
  Report(has_fix ? LocationStatusEnum::FETCHED : LocationStatusEnum::FAILED, onComplete);
}

void UserDeviceInfo::Report(LocationStatusEnum status, const engine::Action& onComplete) {
  location_status_ = status;
  if (onComplete) onComplete();
}

}  // namespace rummy
