#include "lobby/tables/game_mode_selection.h"

namespace rummy {

void GameModeSelection::SetCash(bool cash) {
  offer_.money = cash ? CashType::CASH : CashType::SILVER;
  Q_EMIT Changed();
}

void GameModeSelection::SetMode(int mode) {
  Offer({.mode = GameMode(mode), .money = offer_.money});
  if (offer_.mode != GameMode::POOLRUMMY) return;
  caption_ = "Pool Amount : ";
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
  if (!EnterTable(scene(), played)) return Q_EMIT refused();
  HideMe();
}

}  // namespace rummy
