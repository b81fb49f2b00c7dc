/*
 * Remembers settings, the last table and the saved login on the device, and adds permission
 * requests and window captures. Setters write one preference and save it at once through Store, or
 * set several and save once at the end. A saved login is split: the credential lies in the secret
 * store, the name and the login type in the preferences, and the type decides which getter returns
 * it. A capture runs as a delayed task that fills the picture fields and then signals the change.
 */
#include "foundation/utils/common_functions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "foundation/constants/static_strings.h"
#include "foundation/log/logger_utils.h"
#include "foundation/utils/avatars.h"
#include "foundation/utils/local_transform.h"
#include "foundation/utils/textures.h"
#include "foundation/window/game_window.h"

namespace rummy {

using namespace StaticStrings;

namespace {

// One entry serves both login types, so a new login replaces the credential before it.
constexpr auto kCredentialKey = "SessionCredential";

}  // namespace

CommonFunctions::CommonFunctions(engine::Scene& scene)
    : SceneSingleton(scene), device_(scene.Get<device::Device>()) {}

void CommonFunctions::SetSoundPref(OnOffOption option) {
  Store(Pref_SoundToggleKey, int(option));
}

void CommonFunctions::SetVibrationPref(OnOffOption option) {
  Store(Pref_VibrateToggleKey, int(option));
}

void CommonFunctions::SetVolumePref(float volume) {
  Store(Pref_VolumeKey, double(volume));
  LoggerUtils::Print(QtInfoMsg, QString::number(volume));
}

void CommonFunctions::SetTabAnimationPref(bool animated) {
  Store(Pref_TabAnimationKey, int(animated));
}

bool CommonFunctions::GetTabAnimationPref() const {
  // A device that never stored the choice counts as not animated.
  return preferences().GetInt(Pref_TabAnimationKey, 0) != 0;
}

void CommonFunctions::SetPortraitPref(int flag) {
  Store(Pref_PortraitToggleKey, flag);
}

void CommonFunctions::SetOrientation(int code) {
  Store(Pref_OrientationKey, code);
}

OnOffOption CommonFunctions::GetSavedSoundPref() const {
  // Without a stored choice, sound is on.
  return OnOffOption(preferences().GetInt(Pref_SoundToggleKey, int(OnOffOption::ON)));
}

OnOffOption CommonFunctions::GetSavedVibrationPref() const {
  return OnOffOption(preferences().GetInt(Pref_VibrateToggleKey, int(OnOffOption::ON)));
}

float CommonFunctions::GetVolumeValue() const {
  return preferences().GetFloat(Pref_VolumeKey, 1);
}

void CommonFunctions::ClearSavedSettings() {
  // With these keys gone, sound and vibration read as on again and tab animation as off.
  Forget({Pref_PortraitToggleKey, Pref_TabAnimationKey, Pref_OrientationKey, Pref_SoundToggleKey,
          Pref_VibrateToggleKey});
  LoggerUtils::Print(QtCriticalMsg, "Called Clear settings");
}

void CommonFunctions::ClearLastEnteredRoom() {
  Forget({Pref_LastGameLobbyKey, Pref_LastGameRoomKey});
}

void CommonFunctions::SetLastEnteredRoom(const QString& roomName, const QString& lobbyName,
                                         const LastTable& table) {
  // Ten values, then one save, where Store would save after each.
  auto& saved = preferences();
  saved.Set(Pref_LastGameRoomKey, roomName);
  saved.Set(Pref_LastGameLobbyKey, lobbyName);
  saved.Set(Pref_LastGamePlayerCountKey, table.playerCount);
  saved.Set(Pref_LastGameModeKey, table.mode);
  saved.Set(Pref_LastGameTableKey, table.table);
  saved.Set(Pref_LastGameTypeKey, table.type);
  saved.Set(Pref_LastGameAmountTypeKey, table.amountType);
  saved.Set(Pref_LastGameBootAmountKey, table.bootAmount);
  saved.Set(Pref_LastGameNameKey, table.name);
  saved.Set(Pref_LastGamePotAmountKey, table.potAmount);
  saved.Save();
}

int CommonFunctions::GetLastEnteredPlayerCount() const {
  return preferences().GetInt(Pref_LastGamePlayerCountKey);
}

int CommonFunctions::GetLastEnteredGameMode() const {
  return preferences().GetInt(Pref_LastGameModeKey);
}

int CommonFunctions::GetLastEnteredGameTable() const {
  return preferences().GetInt(Pref_LastGameTableKey);
}

int CommonFunctions::GetLastEnteredGameType() const {
  return preferences().GetInt(Pref_LastGameTypeKey);
}

int CommonFunctions::GetLastEnteredGameAmountType() const {
  return preferences().GetInt(Pref_LastGameAmountTypeKey);
}

int CommonFunctions::GetLastEnteredBootAmount() const {
  return preferences().GetInt(Pref_LastGameBootAmountKey);
}

QString CommonFunctions::GetLastEnteredGameName() const {
  return preferences().GetString(Pref_LastGameNameKey);
}

int CommonFunctions::GetLastEnteredGamePotAmount() const {
  return preferences().GetInt(Pref_LastGamePotAmountKey);
}

void CommonFunctions::Transform_Object(QPointF startPos, QPointF endPos, LocalTransform& trans,
                                       double delay) {
  trans.Slide(startPos, endPos, delay);
}

void CommonFunctions::CopyToClipBoard(const QString& value) {
  QGuiApplication::clipboard()->setText(value);
}

QColor LerpColor(const QColor& a, const QColor& b, float t) {
  // LerpFloat does not clamp, so t is limited here: 1.5 counts as 1 and gives b.
  const float s = std::clamp(t, 0.0f, 1.0f);
  return QColor::fromRgbF(LerpFloat(a.redF(), b.redF(), s), LerpFloat(a.greenF(), b.greenF(), s),
                          LerpFloat(a.blueF(), b.blueF(), s), LerpFloat(a.alphaF(), b.alphaF(), s));
}

QString CommonFunctions::GetLastEnteredRoom() const {
  return preferences().GetString(Pref_LastGameRoomKey);
}

QString CommonFunctions::GetLastEnteredLobby() const {
  return preferences().GetString(Pref_LastGameLobbyKey);
}

LoginType CommonFunctions::GetSavedLoginType() const {
  return LoginType(preferences().GetInt(Pref_LoginTypeKey));
}

void CommonFunctions::SaveMobileLogin(const QString& mobileNo, const QString& credential) {
  SaveLogin(LoginType::MobileNo, {mobileNo, credential});
}

void CommonFunctions::SaveCredentailLogin(const QString& emailId, const QString& credential) {
  SaveLogin(LoginType::EmailId, {emailId, credential});
}

std::optional<SavedLogin> CommonFunctions::GetSavedMobileLogin() const {
  return GetSavedLogin(LoginType::MobileNo);
}

std::optional<SavedLogin> CommonFunctions::GetSavedCredentailLogin() const {
  return GetSavedLogin(LoginType::EmailId);
}

void CommonFunctions::ClearSavedLogin() {
  device_.secrets.Remove(kCredentialKey);
  // The address or number goes too: a signed-out device keeps nothing of whoever used it.
  preferences().Remove(Pref_SavedUserNameKey);
  // Store saves the preferences, which also covers the name removed above. With type None, neither
  // of the saved-login getters returns a login.
  Store(Pref_LoginTypeKey, int(LoginType::None));
}

QString CommonFunctions::GenRandomAlphaNum(int length) const {
  const QString alphabet = AvailChars;
  // A length of zero or less gives an empty code.
  QString code;
  while (code.size() < length) code += alphabet[scene().random().Range(0, int(alphabet.size()))];
  return code;
}

QUrl CommonFunctions::GetProfilePicture(int /*playerProfile*/, const QString& url) const {
  LoggerUtils::Print(QtInfoMsg, url);
  // The namespace is needed, as the member hides the free function of the same name. The text "7"
  // gives picture 7; "12", or text that is no number, gives picture 0.
  return rummy::GetProfilePicture(url);
}

void CommonFunctions::RequestAnyPermission(const QString& PermissionType,
                                           PermissionAction OnPermissionDenied,
                                           PermissionAction OnPermissionGranted,
                                           PermissionAction OnPermissionDeniedAndDontAskAgain) {
  using enum device::PermissionAnswer;
  if (device_.permissions.IsGranted(PermissionType)) return;
  // The answer comes through a callback, so the permission's name and the actions are copied
  // rather than held by reference.
  const auto report = [=](device::PermissionAnswer answer) {
    const auto& action = answer == Granted  ? OnPermissionGranted
                         : answer == Denied ? OnPermissionDenied
                                            : OnPermissionDeniedAndDontAskAgain;
    // Callers may leave an action out, and calling an empty std::function would throw.
    if (action) action(PermissionType);
  };
  device_.permissions.Request(PermissionType, tasks().Guard(report));
}

void CommonFunctions::Store(const QString& key, const QVariant& value) {
  preferences().Set(key, value);
  preferences().Save();
}

void CommonFunctions::Forget(std::initializer_list<const char*> keys) {
  for (const char* key : keys) preferences().Remove(key);
  preferences().Save();
}

void CommonFunctions::SaveLogin(LoginType type, const SavedLogin& login) {
  device_.secrets.Write(kCredentialKey, login.credential);
  preferences().Set(Pref_SavedUserNameKey, login.name);
  // The type goes last, and its Store also saves the name set just before.
  Store(Pref_LoginTypeKey, int(type));
}

std::optional<SavedLogin> CommonFunctions::GetSavedLogin(LoginType type) const {
  // Both types share the same entries, so the stored type must match: after an e-mail login,
  // asking for the mobile one gives nothing.
  if (GetSavedLoginType() != type) return std::nullopt;
  return SavedLogin{preferences().GetString(Pref_SavedUserNameKey),
                    device_.secrets.Read(kCredentialKey)};
}

void CommonFunctions::testScreenShot(engine::Action action) {
  TakeScreenShot(std::move(action));
}

void CommonFunctions::TakeScreenShot(engine::Action action) {
  // A delay from now, not a clock time: at 10.000 with the next frame due at 10.016, the task
  // waits 0.016 seconds.
  const double end_of_frame = scene().scheduler().NextFrameTime() - scene().Now();
  tasks().Invoke(end_of_frame, [this, action = std::move(action)] {
    const GameWindow* window = GameWindow::Instance(scene());
    // Without a window the picture is null, and it still replaces the earlier one.
    screenShot = window ? window->Grab() : QImage();
    screenBase64 = ImageToBase64String(screenShot);
    image_ = CreateSpriteFromTex(screenShot, screenShot.width(), screenShot.height());
    // A null picture is announced but starts no showing, as there is nothing to see.
    if (screenShot.isNull()) {
      Q_EMIT ImageChanged();
    } else {
      ShowImage();
    }
    // Runs last, so the action can read the new picture and its Base64 text.
    if (action) action();
  });
}

// A new picture takes the rest of the moment of the one before.
void CommonFunctions::ShowImage() {
  // Otherwise the older timer would cut the new showing short: with captures at 0 and 1.5 seconds,
  // the second would vanish at 2 instead of 3.5.
  image_hide_.Stop();
  image_shown_ = true;
  Q_EMIT ImageChanged();
  image_hide_ = tasks().Invoke(kImageShownSeconds, [this] {
    image_shown_ = false;
    Q_EMIT ImageChanged();
  });
}

}  // namespace rummy
