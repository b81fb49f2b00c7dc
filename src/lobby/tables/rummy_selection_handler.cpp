/*
 * Opens, closes and resets the page of one mode and starts play from it, with embedded pages only
 * switched active or inactive.
 */
#include "lobby/tables/rummy_selection_handler.h"

#include "lobby/tables/practice_handler.h"
#include "session/game_controller.h"

namespace rummy {

void RummySelectionHandler::ShowMe() {
  setting_.embedded ? SetActive(true) : UIHandler::ShowMe();
  ResetPoint();
}

void RummySelectionHandler::HideMe() {
  if (isStaticObject) return;
  setting_.embedded ? SetActive(false) : UIHandler::HideMe();
}

void RummySelectionHandler::ResetPoint() {
  // The name in the shared controller goes too, and seats, pool points and stake index return to
  // their defaults; only the mode survives.
  scene().Get<GameController>().CurrentGameModelTable.Name.clear();
  Offer({.mode = offer_.mode});
}

void RummySelectionHandler::CheckForPlay() {
  offer_.money = setting_.isCash ? CashType::CASH : CashType::SILVER;
  if (!EnterTable(scene(), offer_, [this] { Q_EMIT onLoadingEnabled(); })) {
    return Q_EMIT refused();
  }
  if (setting_.isCash) return HideMe();
  if (auto* practice = scene().Find<PracticeHandler>()) practice->HideMe();
}

}  // namespace rummy
