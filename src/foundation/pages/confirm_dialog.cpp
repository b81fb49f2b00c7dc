#include "foundation/pages/confirm_dialog.h"

#include "foundation/game_exit.h"
#include "foundation/log/logger_utils.h"
#include "foundation/sound_player.h"

namespace rummy {

AlertDialogPopupAction::AlertDialogPopupAction(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Foundation/pages/ConfirmDialog.qml", Layer::Dialog) {}

void AlertDialogPopupAction::ShowMessageWithAction(
    const QString& dialogMsg, engine::Action onPositiveClickAction,
    engine::Action onNegativeClickAction, const QString& headerMsg, const QString& /*hintInfoMsg*/,
    const QString& positiveBtnMsg, const QString& negativeBtnMsg, double delay) {
  question_ = {dialogMsg,
               headerMsg,
               positiveBtnMsg,
               negativeBtnMsg,
               std::move(onPositiveClickAction),
               std::move(onNegativeClickAction)};
  Q_EMIT Changed();
  UIHandler::ShowMe();
  if (delay != 0) tasks().Invoke(delay, [this] { CloseAlert(); });
}

void AlertDialogPopupAction::ShowLogoutPanel() {
  ShowMessageWithAction(
      "Are you sure, you want to Logout?", [this] { LogOut(scene()); }, {}, "Logout", "",
      "Continue", "Close");
}

void AlertDialogPopupAction::AskToExit() {
  ShowMessageWithAction(
      "Are you sure you want to exit?", [this] { scene().Quit(); }, {}, "EXIT GAME");
}

void AlertDialogPopupAction::OnPositiveBtnClicked() {
  PlayAudio(scene(), Audio::SELECT);
  question_.on_negative = {};
  if (const auto action = std::exchange(question_.on_positive, {})) action();
  CloseAlert();
}

void AlertDialogPopupAction::OnNegativeBtnClicked() {
  PlayAudio(scene(), Audio::DESELECT);
  Close(true);
}

void AlertDialogPopupAction::CloseAlert() {
  Close(false);
}

void AlertDialogPopupAction::Close(bool answeredNo) {
  tasks().CancelInvokes();
  UIHandler::HideMe();
  const Question closed = std::exchange(question_, {});
  Q_EMIT Changed();
  if (answeredNo && closed.on_negative) closed.on_negative();
  UIHandler::HideMe();  // The negative action cannot ask anew.
}

void AlertDialogPopupAction::ShowMe() {
  LoggerUtils::LogError(scene(), "Not implemented: the confirm dialog needs a question to show.");
}

}  // namespace rummy
