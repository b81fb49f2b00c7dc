#include "session/phone/table_door.h"

#include "foundation/constants/static_strings.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "session/lobby_name.h"
#include "session/phone/table_connection.h"
#include "table_core/connectivity_probe.h"

namespace rummy {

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
  app_.currentLobbyName = LobbyNameOf(choice, app_.privateRoomCode);
  scene().Get<TableConnection>().StartGame(static_cast<int>(choice.CurrentGameMode),
                                           app_.currentLobbyName);
}

}  // namespace rummy
