/*
 * Drives an update of the app through the native bridge and mirrors its progress in the properties
 * that the view reads. While the popup is enabled, the bridge's signals arrive here: an available
 * update starts the download in portrait, progress reports rewrite the text, and a finished
 * download asks for the install. A failure, a cancel or an error ends in OfferButtonsAgain, which
 * puts the orientation back and lets the player try again.
 */
#include "foundation/pages/update_version_popup.h"

#include <QMetaEnum>

#include "foundation/device_services/mobile_native_manager.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "foundation/utils/formatting.h"

namespace rummy {

using Bridge = MobileNativeManager;
using ErrorCode = device::Updater::InstallErrorCode;

UpdateVersionPopup::UpdateVersionPopup(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Foundation/pages/UpdatePopup.qml", Layer::Gate),
      bridge_(scene.Get<Bridge>()) {}

void UpdateVersionPopup::ShowMe() {
  message_ = "Please update !!! \n To enjoy the Latest version";
  Q_EMIT Changed();
  UIHandler::ShowMe();
}

void UpdateVersionPopup::OnEnable() {
  // Read before OnUpdateAvailable turns the screen to portrait, since OfferButtonsAgain restores
  // this value.
  was_portrait_ = ui().IsPortrait();
  connect(&bridge_, &Bridge::OnUpdateAvailable, this, &UpdateVersionPopup::OnUpdateAvailable);
  connect(&bridge_, &Bridge::OnUpdateInstallState, this, &UpdateVersionPopup::OnUpdateInstallState);
  connect(&bridge_, &Bridge::OnUpdateDownloading, this, &UpdateVersionPopup::OnUpdateDownloading);
  connect(&bridge_, &Bridge::OnUpdateError, this, &UpdateVersionPopup::OnUpdateError);
  connect(&bridge_, &Bridge::OnUpdateVersionCode, this, &UpdateVersionPopup::OnUpdateVersionCode);
  connect(&bridge_, &Bridge::OnUpdateStalenessDays, this,
          &UpdateVersionPopup::OnUpdateStalenessDays);
}

// A hidden popup hears nothing, and one shown again hears each event once.
void UpdateVersionPopup::OnDisable() {
  disconnect(&bridge_, nullptr, this, nullptr);
}

void UpdateVersionPopup::OnUpdateAppBtnClicked() {
  if (bridge_.CheckPermission(device::kStoragePermission)) {
    return bridge_.CheckForUpdate(updateMode, updateType, AndroidAppUrl);
  }
  // Both kinds of refusal lead to this alert. A grant has an empty action, so the update check
  // waits for another press.
  const auto explain = [this](const QString&) {
    scene().Get<AlertPopuphandler>().ShowMessageWithAction(
        "Storage permission needs to be authorized", [this] { bridge_.OpenSettingScreen(); },
        "ALERT", "Open Settings");
  };
  scene().Get<CommonFunctions>().RequestAnyPermission(device::kStoragePermission, explain, {},
                                                      explain);
}

void UpdateVersionPopup::OnUpdateAvailable(bool available) {
  if (!available) return;
  ui().SetPortrait(true);
  SetDownloading(true);
  bridge_.StartUpdate();
}

void UpdateVersionPopup::OnUpdateVersionCode(int code) {
  LoggerUtils::Log(scene(), "Version code : " + QString::number(code));
}

void UpdateVersionPopup::OnUpdateStalenessDays(int days) {
  LoggerUtils::Log(scene(), "Staleness Days : " + QString::number(days));
}

void UpdateVersionPopup::OnUpdateInstallState(device::InstallStatus state) {
  using enum device::InstallStatus;
  if (state == DOWNLOADING) SetDownloading(true);
  if (state == FAILED || state == CANCELED) OfferButtonsAgain();
  // A repeated DOWNLOADED report finds the flag set and does not ask for the install twice;
  // OfferButtonsAgain clears it for the next try.
  if (state == DOWNLOADED && !std::exchange(install_requested_, true)) bridge_.CompleteUpdate();
}

void UpdateVersionPopup::OnUpdateDownloading(qint64 bytesDownloaded, qint64 bytesTotal) {
  // A total of zero or less gives 0 and avoids the division. The result is cut to a whole number:
  // 200 of 300 bytes gives 66.
  const qint64 percent = bytesTotal > 0 ? bytesDownloaded * 100 / bytesTotal : 0;
  message_ = "\n Downloading. Please Wait !";
  progress_text_ = "Downloading : " + ToPrettySize(bytesDownloaded, false, 1) + '/' +
                   ToPrettySize(bytesTotal, true, 1) + " ( " + QString::number(percent) + "% )";
  Q_EMIT Changed();
}

void UpdateVersionPopup::OnUpdateError(int code, const QString& error) {
  // Set before OfferButtonsAgain, whose Changed signal carries the new message to the view.
  message_ = error;
  OfferButtonsAgain();
  // A code outside the enum has no key, which leaves the name empty in the log line.
  const QString name = QMetaEnum::fromType<ErrorCode>().valueToKey(code);
  LoggerUtils::Log(scene(), code == int(ErrorCode::ERROR_LIBRARY)
                                ? "Error : " + error
                                : "Error Code : " + name + " :: " + error);
}

void UpdateVersionPopup::SetDownloading(bool downloading) {
  downloading_ = downloading;
  Q_EMIT Changed();
}

void UpdateVersionPopup::OfferButtonsAgain() {
  install_requested_ = false;
  ui().SetPortrait(was_portrait_);
  SetDownloading(false);
}

}  // namespace rummy
