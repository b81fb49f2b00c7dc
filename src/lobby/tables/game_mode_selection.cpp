/*
 * Builds the table offer from the page's toggles and enters a table with it. A change of mode
 * starts the offer over before the mode's handler sets caption and step, while a change of money
 * does so only if the number of stakes differs. The play buttons set `CurrentAmountType` first,
 * because `Play` takes the money from there and not from the offer.
 */
#include "lobby/tables/game_mode_selection.h"

#include "session/game_controller.h"

namespace rummy {

void GameModeSelection::SetCash(bool cash) {
  const std::size_t stakes = offer_.Stakes().size();
  offer_.money = CurrentAmountType = cash ? CashType::CASH : CashType::SILVER;
  // The other money's stakes may be other ones: the strip then starts again from the lowest.
  if (offer_.Stakes().size() != stakes) return Offer({.mode = offer_.mode, .money = offer_.money});
  Q_EMIT Changed();
}

void GameModeSelection::ShowMe() {
  TablePickerPage::ShowMe();
  ResetPoint();
}

void GameModeSelection::ResetPoint() {
  offer_.mode = GameMode::POINTRUMMY;
  ResetPointOnToggleClick();
}

void GameModeSelection::ResetPointOnToggleClick() {
  // Only mode and money are carried over; the other fields go back to their defaults.
  Offer({.mode = offer_.mode, .money = offer_.money});
}

void GameModeSelection::SetMode(int mode) {
  offer_.mode = GameMode(mode);
  ResetPointOnToggleClick();
  if (offer_.mode == GameMode::POINTRUMMY) return OnValueChangePoint();
  if (offer_.mode == GameMode::DEALRUMMY) return OnValueChangeDeal();
  // Reached by any number other than Points or Deals; the handler itself returns unless the mode
  // is Pool.
  OnValueChangePool();
}

void GameModeSelection::OnValueChangePoint() {
  if (offer_.mode == GameMode::POINTRUMMY) Amounts("Point Value : ", 1);
}

void GameModeSelection::OnValueChangeDeal() {
  if (offer_.mode == GameMode::DEALRUMMY) Amounts("Game Amount : ", 5000);
}

void GameModeSelection::OnValueChangePool() {
  if (offer_.mode != GameMode::POOLRUMMY) return;
  Amounts("Pool Amount : ", 5000);
  auto& controller = scene().Get<GameController>();
  controller.CurrentGameModelTable.Name = offer_.Name();
  controller.poolPoint = offer_.pool_points;
}

void GameModeSelection::PointRummyPanel() {
  Amounts("Point Value : ", 50);
}

void GameModeSelection::DealRummyPanel() {
  Amounts("Game Amount : ", 5000);
}

void GameModeSelection::PoolRummyPanel() {
  Amounts("Game Amount : ", 5000);
}

void GameModeSelection::Amounts(const char* caption, int step) {
  caption_ = caption;
  baseAmount = step;
  ResetAmount();
}

void GameModeSelection::ResetAmount() {
  offer_.Choose(offer_.stake_index);
  // This can turn minus off but never on: at stake 0 it goes off, at stake 2 it stays as the strip
  // has it. Plus is passed through unchanged.
  strip()->SetButtons(strip()->plusEnabled(), strip()->minusEnabled() && offer_.stake_index > 0);
  Q_EMIT Changed();
}

void GameModeSelection::Open(CashType money) {
  // The money is set before `ShowMe`, whose reset carries it into the new offer.
  CurrentAmountType = offer_.money = money;
  ShowMe();
}

void GameModeSelection::OnPlayButtonClick() {
  CurrentAmountType = CashType::SILVER;
  if (offer_.mode == GameMode::POINTRUMMY) return EnterPointRummy();
  if (offer_.mode == GameMode::DEALRUMMY) return EnterDealRummy();
  EnterPoolRummy();
}

void GameModeSelection::OnClickPlayPointRummy() {
  CurrentAmountType = CashType::CASH;
  EnterPointRummy();
}

void GameModeSelection::OnClickPlayDealRummy() {
  CurrentAmountType = CashType::CASH;
  EnterDealRummy();
}

void GameModeSelection::OnClickPlayPoolRummy() {
  CurrentAmountType = CashType::CASH;
  EnterPoolRummy();
}

void GameModeSelection::Play(GameMode mode) {
  // A copy, so that a cash entry from a page showing practice chips leaves the page's own mode and
  // money as they were. `Choose` comes after both are set on the copy.
  TableOffer played = offer_;
  played.money = CurrentAmountType;
  played.mode = mode;
  played.Choose(offer_.stake_index);
  // A refused entry leaves the page shown, so the player can choose again.
  if (!EnterTable(scene(), played)) return Q_EMIT refused();
  HideMe();
}

}  // namespace rummy
