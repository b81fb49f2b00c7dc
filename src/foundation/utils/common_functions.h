// Typed access to what the device remembers, and a few small services that many screens use.
#pragma once

#include <optional>

#include "platform/device/device.h"
#include "platform/engine/scene_singleton.h"

namespace rummy {

enum class GameName { ORLENTA = 0, QUESSA = 2 };
enum class OnOffOption { OFF = 0, ON = 1 };
enum class LoginType { None = 0, MobileNo = 1, EmailId = 2, Facebook = 3, DeviceId = 4 };

struct SavedLogin {
  QString name;        // The mobile number or the e-mail address.
  QString credential;  // Signs the account in again; never its password.
};

class CommonFunctions : public engine::SceneSingleton<CommonFunctions> {
 public:
  using PermissionAction = std::function<void(const QString& permission)>;

  explicit CommonFunctions(engine::Scene& scene);

  GameName currentGame = GameName::ORLENTA;

  // For the keys that have no accessor here.
  device::Preferences& preferences() const { return device_.preferences; }

  void SetSoundPref(OnOffOption option);
  void SetVibrationPref(OnOffOption option);
  void SetVolumePref(float volume);
  void SetPortraitPref(int flag);
  // Whether the portrait tab bar shows the animated money tabs instead of the plain ones.
  void SetTabAnimationPref(bool animated);
  bool GetTabAnimationPref() const;
  void SetOrientation(int code);
  OnOffOption GetSavedSoundPref() const;
  OnOffOption GetSavedVibrationPref() const;
  float GetVolumeValue() const;
  // Leaves the volume.
  void ClearSavedSettings();

  // Forgets the room and the lobby of the last table entered.
  void ClearLastEnteredRoom();
  QString GetLastEnteredRoom() const;
  QString GetLastEnteredLobby() const;

  LoginType GetSavedLoginType() const;
  void SaveMobileLogin(const QString& mobileNo, const QString& credential);
  void SaveCredentailLogin(const QString& emailId, const QString& credential);
  std::optional<SavedLogin> GetSavedMobileLogin() const;
  std::optional<SavedLogin> GetSavedCredentailLogin() const;
  void ClearSavedLogin();

  QString GenRandomAlphaNum(int length) const;
  // Calls none of the actions when the permission is granted already.
  void RequestAnyPermission(const QString& permission, PermissionAction denied,
                            PermissionAction granted, PermissionAction denied_for_good);

 private:
  void Store(const QString& key, const QVariant& value);
  void Forget(std::initializer_list<const char*> keys);
  void SaveLogin(LoginType type, const SavedLogin& login);
  std::optional<SavedLogin> GetSavedLogin(LoginType type) const;

  device::Device& device_;
};

}  // namespace rummy
