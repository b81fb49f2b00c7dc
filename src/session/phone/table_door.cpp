/*
 * Turns a table choice into a running join. The choice lives in the shared `GameController`: each
 * way in fills its mode, money, tier and table record first, then starts `WaitAndEnterGame`, which
 * probes the network, derives the lobby name from those fields and hands it to `TableConnection`.
 * Since that routine takes no arguments, a field left unset keeps its value from the previous
 * choice.
 */
#include "session/phone/table_door.h"

#include "foundation/constants/static_strings.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "session/lobby_name.h"
#include "session/phone/signed_in_player.h"
#include "session/phone/table_connection.h"
#include "table_core/connectivity_probe.h"

namespace rummy {

// Expects the table choice to be in `app_` already; returns at once, while the entry goes on as a
// task.
void TableDoor::JoinRummy() {
  app_.CheckPreviousGame = false;
  tasks().Start(WaitAndEnterGame());
}

void TableDoor::CheckPreviousGame() {
  constexpr double kDelaySeconds = 0.3;
  tasks().Invoke(kDelaySeconds, [this] {
    scene().Get<TableConnection>().CheckAndConnectTableNetworkForceCheck();
  });
}

namespace {

constexpr int kDefaultTableSeats = 6;
constexpr double kDefaultTableMinimumCash = 80;

struct DefaultTable {
  GameMode mode;
  int boot;
  const char* name;
};

// Total over `id`: 2 gives Deal Rummy at boot 80, while 1, 0 or 7 all give Point Rummy at boot 1.
DefaultTable DefaultTableOf(int id) {
  switch (id) {
    case 2:
      return {GameMode::DEALRUMMY, 80, "Deal Rummy"};
    case 3:
      return {GameMode::POOLRUMMY, 80, "101 Pool"};
    default:
      return {GameMode::POINTRUMMY, 1, "Point Rummy"};
  }
}

}  // namespace

engine::Routine TableDoor::CheckForPlay(int id) {
  // Checked before the loading page shows, so a refusal has nothing to take down. The same floor
  // holds for each kind, even Points with its boot of 1: a balance of 79.5 is refused, exactly 80
  // passes.
  if (scene().Get<SignedInPlayer>().Record().GoldVal < kDefaultTableMinimumCash) {
    const QString needed = QString::number(kDefaultTableMinimumCash) + " cash";
    scene().Get<AlertPopuphandler>().ShowMessage(
        QString(StaticStrings::InsufficientBalance).replace("xxx", needed));
    co_return;
  }
  scene().Get<UIController>().ShowLoading();
  const DefaultTable table = DefaultTableOf(id);
  app_.CurrentGamePlayerCount = kDefaultTableSeats;
  app_.CurrentAmountType = CashType::CASH;
  app_.CurrentGameMode = table.mode;
  app_.SetCurrentGameTable(GameTable::PRIMARY);
  app_.CurrentGameType = GameType::ONLINE;
  app_.CurrentGameModelTable = {
      .Name = table.name, .Id = GameTable::PRIMARY, .BootAmount = table.boot, .PotAmount = 0};
  JoinRummy();
}

void TableDoor::DefaultGame(int type) {
  constexpr int kSeats = 2;
  constexpr int kBoot = 50;
  app_.CurrentGamePlayerCount = kSeats;
  app_.CurrentAmountType = type == 1 ? CashType::CASH : CashType::SILVER;
  app_.CurrentGameMode = GameMode::POINTRUMMY;
  app_.SetCurrentGameTable(GameTable::PRIMARY);
  app_.CurrentGameType = GameType::ONLINE;
  app_.CurrentGameModelTable = {
      .Name = "Point Rummy", .Id = GameTable::PRIMARY, .BootAmount = kBoot, .PotAmount = 0};
  JoinRummy();
}

void TableDoor::previousGameFound() {
  // The empty action belongs to "No": declining changes nothing in `app_`.
  scene().Get<AlertDialogPopupAction>().ShowMessageWithAction(
      "Do you want to check if the previous game is terminated or playable?",
      [this] { joinPreviousGame(); }, {}, "PREVIOUS GAME", "", "Play", "No");
}

void TableDoor::joinPreviousGame() {
  app_.CheckPreviousGame = false;
  const auto& last = scene().Get<CommonFunctions>();
  const auto tier = static_cast<GameTable>(last.GetLastEnteredGameTable());
  app_.CurrentGameMode = static_cast<GameMode>(last.GetLastEnteredGameMode());
  app_.SetCurrentGameTable(tier);
  app_.CurrentGameType = static_cast<GameType>(last.GetLastEnteredGameType());
  app_.CurrentAmountType = static_cast<CashType>(last.GetLastEnteredGameAmountType());
  // Set field by field, unlike the fixed tables, which replace the whole record.
  app_.CurrentGameModelTable.BootAmount = last.GetLastEnteredBootAmount();
  app_.CurrentGameModelTable.Id = tier;
  app_.CurrentGameModelTable.Name = last.GetLastEnteredGameName();
  app_.CurrentGameModelTable.PotAmount = last.GetLastEnteredGamePotAmount();
  tasks().Start(WaitAndEnterGame());
}

engine::Routine TableDoor::WaitAndEnterGame() {
  auto& pages = scene().Get<UIController>();
  pages.ShowLoading();
  // Cleared before the wait, so that a link lost meanwhile is not taken by `TableSession` for a
  // stay to return to.
  app_.isInGame = false;
  engine::Reply<bool> probe;
  ProbeConnectivity(scene(), probe.Callback());
  const bool reachable = co_await probe;
  if (!reachable) {
    scene().Get<AlertPopuphandler>().ShowMessage(StaticStrings::InternetWarning);
    // Only the failure path takes the loading page down; on success it stays up while the
    // connection is made.
    pages.HideLoading();
    co_return;
  }
  // Copied after the wait, so the lobby name and the mode passed on come from one and the same
  // state of the choice.
  const RummyGameData choice = app_.GetCurrentGameData();
  if (choice.CurrentGameType == GameType::PRIVATE) {
    app_.privateRoomName = PrivateRoomName(choice, app_.privateRoomCode);
  }
  app_.currentLobbyName = LobbyNameOf(choice, app_.privateRoomCode);
  scene().Get<TableConnection>().StartGame(static_cast<int>(choice.CurrentGameMode),
                                           app_.currentLobbyName);
}

}  // namespace rummy
