// Shown when the app is too old to go on. It cannot be dismissed: the player updates or quits.
#pragma once

#include "foundation/game_exit.h"
#include "foundation/pages/ui_handler.h"
#include "platform/device/updater.h"

namespace rummy {

class MobileNativeManager;

class UpdateVersionPopup : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString message MEMBER message_ NOTIFY Changed)
  Q_PROPERTY(QString progressText MEMBER progress_text_ NOTIFY Changed)
  Q_PROPERTY(bool downloading MEMBER downloading_ NOTIFY Changed)

 public:
  explicit UpdateVersionPopup(engine::Scene& scene);

  // Where the new package is; set it before showing the popup.
  QString AndroidAppUrl;
  device::UpdateMode updateMode = device::UpdateMode::THIRD_PARTY;
  device::UpdateType updateType = device::UpdateType::FLEXIBLE;

  void ShowMe() override;
  void HideMe() override {}
  Q_INVOKABLE void OnExitAppBtnClicked() { QuitGame(scene()); }
  Q_INVOKABLE void OnUpdateAppBtnClicked();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateAvailable(bool available);
  void OnUpdateVersionCode(int code);
  void OnUpdateStalenessDays(int days);
  void OnUpdateInstallState(device::InstallStatus state);
  void OnUpdateDownloading(qint64 bytesDownloaded, qint64 bytesTotal);
  void OnUpdateError(int code, const QString& error);
  void SetDownloading(bool downloading);
  void OfferButtonsAgain();

  MobileNativeManager& bridge_;
  QString message_;
  QString progress_text_;
  bool downloading_ = false;
  bool install_requested_ = false;
  bool was_portrait_ = false;
};

}  // namespace rummy
