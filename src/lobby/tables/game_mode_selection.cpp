#include "lobby/tables/game_mode_selection.h"

namespace rummy {

void GameModeSelection::SetCash(bool cash) {
  offer_.money = cash ? CashType::CASH : CashType::SILVER;
  Q_EMIT Changed();
}

void GameModeSelection::Open(CashType money) {
  Offer({.money = money});
  ShowMe();
}

void GameModeSelection::Play(CashType money, GameMode mode) {
  TableOffer played = offer_;
  played.money = money;
  played.mode = mode;
  played.Choose(offer_.stake_index);
  if (EnterTable(scene(), played)) HideMe();
}

}  // namespace rummy
