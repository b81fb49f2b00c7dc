#include "session/phone/table_door.h"

#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "session/lobby_name.h"
#include "session/phone/signed_in_player.h"
#include "session/phone/table_connection.h"
#include "table_core/connectivity_probe.h"

namespace rummy {

void TableDoor::JoinRummy() {
  app_.CheckPreviousGame = false;
  tasks().Start(WaitAndEnterGame());
}

void TableDoor::JoinDefaultGame(int id) {
  constexpr int kEntry = 80;
  if (scene().Get<SignedInPlayer>().Record().GoldVal < kEntry) {
    return scene().Get<AlertPopuphandler>().ShowMessage(
        QString(StaticStrings::InsufficientBalance).replace("xxx", QString("%1 cash").arg(kEntry)));
  }
  if (id == 2) {
    JoinPrimaryTable(GameMode::DEALRUMMY, kMaxSeats, CashType::CASH, kEntry, "Deal Rummy");
  } else if (id == 3) {
    app_.poolPoint = 101;
    JoinPrimaryTable(GameMode::POOLRUMMY, kMaxSeats, CashType::CASH, kEntry, "101 Pool");
  } else {
    JoinPrimaryTable(GameMode::POINTRUMMY, kMaxSeats, CashType::CASH, 1, "Point Rummy");
  }
}

void TableDoor::DefaultGame(int type) {
  const CashType money = type == 1 ? CashType::CASH : CashType::SILVER;
  JoinPrimaryTable(GameMode::POINTRUMMY, 2, money, 50, "Point Rummy");
}

void TableDoor::JoinPrimaryTable(GameMode mode, int seats, CashType money, int boot,
                                 const QString& name) {
  app_.SetCurrentGameData(
      {.CurrentGamePlayerCount = seats,
       .CurrentAmountType = money,
       .CurrentGameMode = mode,
       .poolPoint = app_.poolPoint,
       ._GameModeModel = {.Name = name, .Id = GameTable::PRIMARY, .BootAmount = boot},
       .CurrentGameTable = GameTable::PRIMARY});
  JoinRummy();
}

void TableDoor::previousGameFound() {
  scene().Get<AlertDialogPopupAction>().ShowMessageWithAction(
      "Do you want to check if the previous game is terminated or playable?",
      tasks().Guard([this] { joinPreviousGame(); }), {}, "PREVIOUS GAME", "Play", "No");
}

void TableDoor::joinPreviousGame() {
  const LastTable last = scene().Get<CommonFunctions>().GetLastEnteredTable();
  const auto tier = static_cast<GameTable>(last.tier);
  app_.CurrentGameMode = static_cast<GameMode>(last.mode);
  app_.SetCurrentGameTable(tier);
  app_.CurrentGameType = static_cast<GameType>(last.type);
  app_.CurrentAmountType = static_cast<CashType>(last.amount_type);
  app_.CurrentGameModelTable = {
      .Name = last.name, .Id = tier, .BootAmount = last.boot_amount, .PotAmount = last.pot_amount};
  JoinRummy();
}

void TableDoor::CheckPreviousGame() {
  constexpr double kDelaySeconds = 0.3;
  tasks().Invoke(kDelaySeconds, [this] {
    scene().Get<TableConnection>().CheckAndConnectTableNetworkForceCheck();
  });
}

engine::Routine TableDoor::WaitAndEnterGame() {
  auto& pages = scene().Get<UIController>();
  pages.ShowLoading();
  app_.isInGame = false;
  engine::Reply<bool> probe;
  ProbeConnectivity(scene(), probe.Callback());
  const bool reachable = co_await probe;
  if (!reachable) {
    scene().Get<AlertPopuphandler>().ShowMessage(StaticStrings::InternetWarning);
    pages.HideLoading();
    co_return;
  }
  const RummyGameData choice = app_.GetCurrentGameData();
  if (choice.CurrentGameType == GameType::PRIVATE) {
    app_.privateRoomName = PrivateRoomName(choice, app_.privateRoomCode);
  }
  app_.currentLobbyName = LobbyNameOf(choice);
  scene().Get<TableConnection>().StartGame(static_cast<int>(choice.CurrentGameMode),
                                           app_.currentLobbyName);
}

}  // namespace rummy
