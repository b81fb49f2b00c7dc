// The rights that the user grants to the app while it runs.
#pragma once

#include <QString>
#include <functional>

namespace device {

inline constexpr auto kFineLocationPermission = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr auto kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr auto kCameraPermission = "android.permission.CAMERA";

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

class Permissions {
 public:
  virtual ~Permissions() = default;

  virtual bool IsGranted(const QString& permission) const = 0;
  // The user has refused it, so asking again needs an explanation.
  virtual bool NeedsRationale(const QString& permission) const = 0;
  virtual void Request(const QString& permission, std::function<void(PermissionAnswer)> done) = 0;
  // The page on which the user changes the app's permissions.
  virtual void OpenSettings() = 0;
};

}  // namespace device
