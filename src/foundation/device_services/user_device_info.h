// Who and where the device is.
#pragma once

#include <optional>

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

// Where an IP-geolocation service places the device's public address.
struct LocationData {
  QString status, country, countryCode, region, regionName, city, zip, lat, lon, timezone, isp, org,
      query;
};

class UserDeviceInfo : public engine::SceneSingleton<UserDeviceInfo> {
 public:
  using AddressResult = std::function<void(std::optional<QString> address, const QString& error)>;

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
  // The last fix as texts, empty until the first one; a failed request leaves them.
  const QString& GetLatitude() const { return latitude_; }
  const QString& GetLongitude() const { return longitude_; }
  void SetLatitude(QString latitude) { latitude_ = std::move(latitude); }
  void SetLongitude(QString longitude) { longitude_ = std::move(longitude); }

  using LocationAction = std::function<void(std::optional<LocationData>)>;
  // Asks the IP-geolocation service; `done` gets nothing when it fails.
  void StartLocationFromIP(LocationAction done) { tasks().Start(LocationFromIP(std::move(done))); }
  // The public address as the echo page sees it, or the download's error.
  void GetIPFromServerSite(AddressResult result);
  // Despite its name, the public address too.
  void GetMacAddress(AddressResult result) { GetIPFromServerSite(std::move(result)); }
  struct MacLookup {
    std::optional<QString> address;  // None when no interface holds the connection's address.
    QString error;                   // Set when the host could not be reached.
  };
  // The physical address of the interface through which this device reaches `allowedURL` on
  // `port`. Blocks while it connects, for `kMacConnectChecks` checks of half a second at most.
  MacLookup GetCurrentMAC(const QString& allowedURL, int port) const;
  static constexpr int kMacConnectChecks = 20;

 private:
  engine::Routine StartLocationUpdate(engine::Action onComplete);
  engine::Routine LocationFromIP(LocationAction done);
  void Report(LocationStatusEnum status, const engine::Action& onComplete);

  device::Device& device_;
  LocationStatusEnum location_status_ = LocationStatusEnum::UNKNOWN;
  QString latitude_;
  QString longitude_;
  bool is_location_updating_ = false;
};

}  // namespace rummy
