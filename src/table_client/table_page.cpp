/*
 * Carries the player into a table and out again. Arriving points the link at the table, hiding
 * lets go of it, and the back key peels off what is open before it asks to leave. Both ways out
 * pass the exit lock that the HUD holds.
 */
#include "table_client/table_page.h"

#include "foundation/constants/table_constants.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {

// The talk and the swipes are built on parts of `link_`, so it must stay declared before them.
RummyGameUIHandler::RummyGameUIHandler(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Table/TablePage.qml"),
      link_(scene),
      talk_(scene, *board()),
      swipes_(scene, *hud()) {
  ui().rummygame = this;
}

void RummyGameUIHandler::CheckJoinStatus(GameManager* table) {
  link_.Follow(table);
}

void RummyGameUIHandler::HideMe() {
  setProperty("infoShown", false);
  setProperty("rulesShown", false);
  talk_.Clear();
  // Following null takes the view off the table's mirror and stops the watchdog, so the hidden
  // page is no longer drawn.
  link_.Follow(nullptr);
  UIHandler::HideMe();
}

// One press closes one layer: with the rules open over the information, the third press asks to
// leave.
void RummyGameUIHandler::OnBack() {
  if (talk_.Close()) return;
  if (hud()->discardTab() >= 0) return hud()->HideDiscards();
  if (rules_shown_) return (void)setProperty("rulesShown", false);
  if (!info_shown_) return ExitGame();
  setProperty("infoShown", false);
}

void RummyGameUIHandler::ResetInGamePanels() {
  setProperty("infoShown", false);
  setProperty("rulesShown", false);
  hud()->HideDiscards();
  botCards()->HideWindow();
}

void RummyGameUIHandler::ExitGame() {
  if (!CheckExitAllowed()) return;
  // The lock may close while the question is open.
  const engine::Action leave = tasks().Guard([this] {
    if (CheckExitAllowed()) link_.Exit();
  });
  scene().Get<AlertDialogPopupAction>().ShowMessageWithAction("Are you sure you want to exit?",
                                                              leave, {}, "EXIT LOBBY");
}

void RummyGameUIHandler::LeaveTable() {
  if (CheckExitAllowed()) link_.Exit();
}

bool RummyGameUIHandler::CheckExitAllowed() {
  if (!hud()->IsAllowExit()) {
    scene().Get<AlertPopuphandler>().ShowMessage(StaticStrings::ExitErrorMsg);
  }
  return hud()->IsAllowExit();
}

}  // namespace rummy
