// Typed access to what the device remembers, and a few small services that many screens use.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QUrl>
#include <optional>

#include "foundation/utils/card_assets.h"
#include "platform/device/device.h"
#include "platform/engine/scene_singleton.h"

namespace rummy {

enum class GameName { ORLENTA = 0, QUESSA = 2 };
enum class OnOffOption { OFF = 0, ON = 1 };
enum class LoginType { None = 0, MobileNo = 1, EmailId = 2, Facebook = 3, DeviceId = 4 };

class LocalTransform;

// The table last entered, as the application controller chose it; the numbers are the wire values
// of its kinds.
struct LastTable {
  int playerCount = 0;
  int mode = 0;
  int table = 0;
  int type = 0;
  int amountType = 0;
  int bootAmount = 0;
  QString name;
  int potAmount = 0;
};

struct SavedLogin {
  QString name;        // The mobile number or the e-mail address.
  QString credential;  // Signs the account in again; never its password.
};

class CommonFunctions : public engine::SceneSingleton<CommonFunctions> {
  Q_OBJECT
  // The last `testScreenShot` as the source of a picture; empty before the first.
  Q_PROPERTY(QUrl Image READ Image NOTIFY ImageChanged)
  // Whether the window shows that picture, which it does for a moment after each capture.
  Q_PROPERTY(bool ImageShown READ ImageShown NOTIFY ImageChanged)

 public:
  using PermissionAction = std::function<void(const QString& permission)>;

  // Long enough to see that the picture was taken, short enough to leave the controls free.
  static constexpr double kImageShownSeconds = 2;

  explicit CommonFunctions(engine::Scene& scene);

  GameName currentGame = GameName::ORLENTA;
  // The card theme of the table screens, chosen before they open.
  CardAssets currentPlayingCards;
  // The last `testScreenShot`, also as Base64 of its PNG; both empty in a scene without a window.
  QImage screenShot;
  QString screenBase64;

  bool CheckHasKey(const QString& key) const { return preferences().Has(key); }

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

  void SetLastEnteredRoom(const QString& roomName, const QString& lobbyName,
                          const LastTable& table);
  // Forgets the room and the lobby of the last table entered, and keeps the rest.
  void ClearLastEnteredRoom();
  QString GetLastEnteredRoom() const;
  QString GetLastEnteredLobby() const;
  int GetLastEnteredPlayerCount() const;
  int GetLastEnteredGameMode() const;
  int GetLastEnteredGameTable() const;
  int GetLastEnteredGameType() const;
  int GetLastEnteredGameAmountType() const;
  int GetLastEnteredBootAmount() const;
  QString GetLastEnteredGameName() const;
  int GetLastEnteredGamePotAmount() const;

  LoginType GetSavedLoginType() const;
  void SaveMobileLogin(const QString& mobileNo, const QString& credential);
  void SaveCredentailLogin(const QString& emailId, const QString& credential);
  std::optional<SavedLogin> GetSavedMobileLogin() const;
  std::optional<SavedLogin> GetSavedCredentailLogin() const;
  void ClearSavedLogin();

  QString GenRandomAlphaNum(int length) const;
  // The built-in picture at the index that `url` holds; `playerProfile` does not choose it.
  QUrl GetProfilePicture(int playerProfile, const QString& url) const;

  // Puts `trans` at `startPos` and slides it to `endPos` in `delay` seconds.
  static void Transform_Object(QPointF startPos, QPointF endPos, LocalTransform& trans,
                               double delay);
  static void CopyToClipBoard(const QString& value);
  // The one-time-code fields take letters in upper case.
  static QChar SetToUpper(QChar c) { return c.toUpper(); }
  // Calls none of the actions when the permission is granted already.
  void RequestAnyPermission(const QString& PermissionType, PermissionAction OnPermissionDenied,
                            PermissionAction OnPermissionGranted,
                            PermissionAction OnPermissionDeniedAndDontAskAgain);

  // Takes the whole window once this frame is drawn, shows it in `Image`, then runs `action`.
  void testScreenShot(engine::Action action = {});
  // The capture itself: waits for the end of this frame, keeps the picture, then runs `action`.
  void TakeScreenShot(engine::Action action);
  const QUrl& Image() const { return image_; }
  bool ImageShown() const { return image_shown_; }

 Q_SIGNALS:
  void ImageChanged();

 private:
  void Store(const QString& key, const QVariant& value);
  void Forget(std::initializer_list<const char*> keys);
  void SaveLogin(LoginType type, const SavedLogin& login);
  std::optional<SavedLogin> GetSavedLogin(LoginType type) const;
  void ShowImage();

  device::Device& device_;
  QUrl image_;
  bool image_shown_ = false;
  engine::TaskHandle image_hide_;
};

// Unclamped: a `v` outside the input range gives a value outside the output range.
inline float InverseLerpFloat(float a, float b, float v) {
  return (v - a) / (b - a);
}
inline float LerpFloat(float a, float b, float t) {
  return (1 - t) * a + t * b;
}
inline float ReMapFloat(float Imin, float Imax, float oMin, float Omax, float v) {
  return LerpFloat(oMin, Omax, InverseLerpFloat(Imin, Imax, v));
}
// Channel by channel, with `t` clamped to 0..1.
QColor LerpColor(const QColor& a, const QColor& b, float t);
inline QColor ReMapColor(float Imin, float Imax, const QColor& oMin, const QColor& Omax, float v) {
  return LerpColor(oMin, Omax, InverseLerpFloat(Imin, Imax, v));
}

}  // namespace rummy
