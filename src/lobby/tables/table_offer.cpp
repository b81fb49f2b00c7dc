/*
 * Derives a table's stakes, price and name from the lobby's mode entries, and takes the player to
 * that table. The stakes are looked up again on each call, so they follow any change of mode or
 * money. EnterTable checks the stake and then the balance before it writes the choice to the game
 * controller and joins.
 */
#include "lobby/tables/table_offer.h"

#include "backend/player/current_player.h"
#include "foundation/constants/static_strings.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/table_entry.h"
#include "session/game_controller.h"

namespace rummy {
namespace {

void WriteChoice(GameController& controller, const TableOffer& offer) {
  controller.CurrentGamePlayerCount = offer.seats;
  controller.CurrentAmountType = offer.money;
  controller.CurrentGameMode = offer.mode;
  controller.CurrentGameType = GameType::ONLINE;
  // Other modes leave the controller's pool points as they were.
  if (offer.mode == GameMode::POOLRUMMY) controller.poolPoint = offer.pool_points;
  controller.SetCurrentGameTable(GameTable::PRIMARY);
  controller.CurrentGameModelTable = {
      .Name = offer.Name(), .Id = GameTable::PRIMARY, .BootAmount = offer.Stake()};
}

}  // namespace

std::vector<int> TableOffer::Stakes() const {
  std::vector<int> stakes;
  if (!modes) return stakes;
  const auto entry = std::ranges::find(*modes, mode, &GameModeModel::Id);
  // A disabled mode counts as a missing one: its list of stakes is empty.
  if (entry == modes->end() || !entry->IsEnable) return stakes;
  for (const GameTableModel& stake :
       money == CashType::CASH ? entry->GoldGames : entry->SilverGames)
    stakes.push_back(stake.BootAmount);
  return stakes;
}

int TableOffer::Stake() const {
  const std::vector<int> stakes = Stakes();
  return stake_index < int(stakes.size()) ? stakes[stake_index] : 0;
}

QStringList TableOffer::StakeTexts() const {
  QStringList texts;
  for (const int stake : Stakes()) texts << QString::number(stake);
  return texts;
}

void TableOffer::Choose(int index) {
  // With three stakes, index 5 becomes 2. With none, the inner max keeps the upper bound at 0
  // rather than -1, since clamp needs its bounds in order.
  stake_index = std::clamp(index, 0, std::max(0, int(Stakes().size()) - 1));
}

int TableOffer::RequiredBalance() const {
  // A Points stake is the price of one point, so the balance must cover kMaxPoints of them.
  return mode == GameMode::POINTRUMMY ? Stake() * kMaxPoints : Stake();
}

QString TableOffer::Name() const {
  if (mode == GameMode::POOLRUMMY) return QString::number(pool_points) + " Pool";
  return mode == GameMode::POINTRUMMY ? "Point Rummy" : "Deal Rummy";
}

TableOffer OfferIn(engine::Scene& scene, TableOffer offer) {
  // The offer points at the controller's list and does not own it, so the list must outlive the
  // offer.
  offer.modes = &scene.Get<GameController>().GameModeModels();
  return offer;
}

bool EnterTable(engine::Scene& scene, const TableOffer& offer,
                const std::function<void()>& before_loading) {
  if (offer.Stake() <= 0) return false;
  const BackendPlayerData& player = scene.Get<CurrentPlayer>().CurrentPlayerData;
  const bool cash = offer.money == CashType::CASH;
  // A balance equal to the requirement is enough.
  if ((cash ? player.GoldVal : player.SilverVal) < offer.RequiredBalance()) {
    const QString needed = QString::number(offer.RequiredBalance()) + (cash ? " cash" : " coins");
    scene.Get<AlertPopuphandler>().ShowMessage(
        QString(StaticStrings::InsufficientBalance).replace("xxx", needed));
    return false;
  }
  // Runs only once both checks have passed, and before the loading page appears.
  if (before_loading) before_loading();
  scene.Get<UIController>().ShowLoading();
  WriteChoice(scene.Get<GameController>(), offer);
  scene.Get<TableEntry>().JoinRummy();
  return true;
}

}  // namespace rummy
