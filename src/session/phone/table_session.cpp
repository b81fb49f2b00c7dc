#include "session/phone/table_session.h"

#include "backend/backend_manager.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"
#include "platform/net/client.h"
#include "session/game_controller.h"
#include "session/phone/join_flow.h"
#include "session/phone/match_requests.h"
#include "session/phone/signed_in_player.h"
#include "session/phone/table_connection.h"
#include "table_core/phone/table_phone.h"

namespace rummy {
namespace {

constexpr auto kConnectionLost = "Click here for reconnection to the server.";

}  // namespace

TableSession::TableSession(engine::Scene& scene)
    : SceneSingleton(scene),
      app_(scene.Get<GameController>()),
      pages_(scene.Get<UIController>()),
      client_(scene.Get<net::Client>()) {
  client_.RegisterTemplate(GameManager::kTypeName, std::bind_front(&TableSession::NewTable, this));
  client_.RegisterTemplate(PlayerManager::kTypeName,
                           std::bind_front(&TableSession::NewPlayer, this));
  connect(&client_, &net::Client::ConnectionLost, this, &TableSession::OnConnectionLost);
}

PlayerManager* TableSession::FindPlayer(const QString& playerId) const {
  const auto named = [&](const PlayerManager* player) { return *player->playerID == playerId; };
  const auto found = std::ranges::find_if(players_, named);
  return found == players_.end() ? nullptr : *found;
}

bool TableSession::IsConnected() const {
  return client_.IsConnected();
}

int TableSession::GetPing() const {
  return IsConnected() ? static_cast<int>(client_.RoundTrip().value_or(0) * 1000) : -1;
}

MatchRequests& TableSession::requests() const {
  return *local_player_->findChild<MatchRequests*>();
}

void TableSession::Leave(AfterLeaving next) {
  // The server's answer ends the stay, unless the link has died unnoticed.
  constexpr double kPatienceSeconds = 2;
  after_leaving_ = next;
  // From here on a lost link is not a stay to return to: the player chose to go.
  app_.isInGame = false;
  if (next == AfterLeaving::SignIn) UIController::Hide(pages_.rummygame);
  if (!local_player_) return DisconnectClient();
  OnExitLeaveRoomToMenu(true);
  if (local_player_) {
    local_player_->tasks().Invoke(kPatienceSeconds, [this] { DisconnectClient(); });
  }
}

// The way back to the lobby goes on whatever sending the request runs into.
void TableSession::OnExitLeaveRoomToMenu(bool isforce) {
  try {
    RemoveMeFromGame(isforce);
  } catch (const std::exception& error) {
    LoggerUtils::LogError(scene(), QString("Leaving the table: ") + error.what());
  }
}

void TableSession::RemoveMeFromGame(bool /*isforce*/) {
  if (local_player_) local_player_->CmdDisconnectGame();
}

void TableSession::SwitchTable() {
  if (local_player_) requests().SwitchTable();
}

void TableSession::GetPreviousMatchDetails() {
  if (local_player_) requests().GetPreviousMatchDetails();
}

void TableSession::Reconnect() {
  scene().Get<TableConnection>().Reconnect();
}

void TableSession::ShutdownClient() {
  client_.Shutdown();
}

void TableSession::OfferReconnection(const QString& message) {
  scene().Get<AlertPopuphandler>().ShowMessageWithAction(
      message, tasks().Guard([this] { Reconnect(); }), "RECONNECTION");
  UIController::Show(pages_.reconnectionPanel);
}

void TableSession::OfferLobby(bool seatPlaysOn) {
  pages_.HideLoading();
  UIController::Hide(pages_.reconnectionPanel);
  scene().Get<AlertDialogPopupAction>().ShowMessageWithAction(
      seatPlaysOn
          ? "The table cannot be reached. Your seat plays on without you while you are away."
          : "The table server does not answer, and no game goes on there now. Try again once it "
            "is back, or go to the lobby.",
      tasks().Guard([this] { DisconnectClient(); }), tasks().Guard([this] { Reconnect(); }),
      "RECONNECTION", "", "Lobby", "Try again");
}

void TableSession::TableClosed() {
  DisconnectClient();
  // The seat is gone, and with it maybe the entry that it had in the pot: the lobby shows the
  // wallet as it stands now.
  ReadBalance([](std::optional<double>) {});
}

void TableSession::ReadBalance(std::function<void(std::optional<double>)> then) {
  // A scene without the backend, as a simulation's, has no wallet to read.
  BackendManager* backend = scene().Find<BackendManager>();
  if (!backend) return then({});
  DataAccess& data = backend->data;
  const bool cash = app_.CurrentAmountType == CashType::CASH;
  data.FetchPlayerReadOnlyData({}, data.IntoRecord(tasks().Guard([this, then, cash] {
    const BackendPlayerData& record = scene().Get<SignedInPlayer>().Record();
    then(cash ? record.GoldVal : record.SilverVal);
  })),
                               tasks().Guard([then](const BackendControllerError&) { then({}); }));
}

void TableSession::SendChatMessage(const QString& message) {
  if (local_player_) local_player_->CmdSendChatMessageTable(message);
}

void TableSession::TestServer() {
  if (local_player_) local_player_->cmd_TestServer();
}

void TableSession::DisconnectClient() {
  app_.isInGame = false;
  app_.isTryToSwitchTable = false;
  client_.Shutdown();
  pages_.HideLoading();
  UIController::Hide(pages_.reconnectionPanel);
  if (std::exchange(after_leaving_, AfterLeaving::MainMenu) == AfterLeaving::MainMenu) {
    pages_.ShowMainMenu();
  } else {
    UIController::Hide(pages_.rummygame);
  }
  Q_EMIT Left();
}

net::Object& TableSession::NewTable() {
  auto& table = scene().Add<GameManager>();
  table.Follow(scene().Get<SignedInPlayer>().Record().BackendID, channel_);
  connect(&table, &GameManager::StartedOnClient, this, [this, &table] {
    table_ = &table;
    Q_EMIT TableChanged();
  });
  connect(&table, &GameManager::StoppedOnClient, this, [this, &table] {
    if (table_ != &table) return;
    table_ = nullptr;
    Q_EMIT TableChanged();
    OnTableLost();
  });
  return table;
}

net::Object& TableSession::NewPlayer() {
  auto& player = scene().Add<PlayerManager>();
  connect(&player, &PlayerManager::StartedOnClient, this, [&] { OnPlayerStarted(player); });
  connect(&player, &PlayerManager::StoppedOnClient, this, [&] { OnPlayerStopped(player); });
  player.RPCMessage.Handle(
      [&](const QString& message) { Q_EMIT ChatMessageReceived(*player.playerID, message); });
  ForwardTableCalls(player);
  auto* join = new JoinFlow(player, *this);  // The player object is its parent, and frees it.
  if (*player.isBot) join->InitilizeBot();
  join->Enable();
  return player;
}

void TableSession::OnPlayerStarted(PlayerManager& player) {
  LoggerUtils::LogError(scene(), player.myPlayerData.playerID + " : " + *player.playerID + " : " +
                                     scene().Get<SignedInPlayer>().Record().BackendID);
  players_.push_back(&player);
  if (player.IsOwned()) {
    local_player_ = &player;
    new MatchRequests(player, *this);  // The player object is its parent, and frees it.
  }
  // Not marked yet, not even the signed-in player's own: a room reply marks that one.
  JoinFlow::Of(player).Start(false);
  Q_EMIT PlayersChanged();
}

void TableSession::OnPlayerStopped(PlayerManager& player) {
  LoggerUtils::Log(scene(), "Client Stopped: " + *player.playerID);
  std::erase(players_, &player);
  if (local_player_ == &player) {
    local_player_ = nullptr;
    pages_.HideLoading();
  }
  JoinFlow::Of(player).ClientDisconnect();
  Q_EMIT PlayersChanged();
}

void TableSession::ForwardTableCalls(PlayerManager& player) {
  const auto forward = [this](auto& call, auto body) {
    call.Handle([this, body](const auto&... args) {
      if (table_) (table_->phone().calls.*body)(args...);
    });
  };
  forward(player.TakeOpenCardClient, &TableCalls::TakeOpenCardClient);
  forward(player.TakeCloseCardClient, &TableCalls::TakeCloseCardClient);
  forward(player.TakeCloseCardOpponentClient, &TableCalls::TakeCloseCardOpponentClient);
  forward(player.PutCardClient, &TableCalls::PutCardClient);
  forward(player.DeclareFailedClient, &TableCalls::DeclareFailedClient);
  forward(player.Betamountanim, &TableCalls::Betamountanim);
  forward(player.PotAmountAnimeClient, &TableCalls::PotAmountAnimeClient);
  player.RemoveExtraCards.Handle([&] {
    if (table_) table_->phone().calls.RemoveExtraCards(*player.playerID);
  });
}

// A table that goes away under a player who is still at it, while no switch or reconnection is
// under way, leaves the player a way back. A lost link then puts its own word over this one.
void TableSession::OnTableLost() {
  if (!app_.isInGame || app_.isTryToSwitchTable || app_.isAttemptingToReconnect) return;
  OfferReconnection();
}

void TableSession::OnConnectionLost() {
  // A connection check that is under way reports its own failure.
  if (app_.isAttemptingToReconnect) return;
  pages_.HideLoading();
  // A switch under way offers no way back to the table being left: the switch ends, and the
  // player is told and taken to the lobby.
  const bool switching = std::exchange(app_.isTryToSwitchTable, false);
  if (app_.isInGame && !switching) {
    return OfferReconnection(kConnectionLost);
  }
  scene().Get<AlertPopuphandler>().ShowMessage(StaticStrings::InternetWarning, "Alert");
  if (app_.isInGame || UIController::IsShown(pages_.rummygame)) DisconnectClient();
}

}  // namespace rummy
