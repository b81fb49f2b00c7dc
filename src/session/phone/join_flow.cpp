#include "session/phone/join_flow.h"

#include <QPointer>

#include "foundation/log/logger_utils.h"
#include "foundation/pages/ui_controller.h"
#include "platform/net/client.h"
#include "session/game_controller.h"
#include "session/phone/signed_in_player.h"
#include "table_core/phone/table_phone.h"

namespace rummy {
namespace {

constexpr int kWaitsForTable = 17;
constexpr double kPollSeconds = 0.2;
constexpr int kPollsPerRequest = 16;
constexpr double kBindStepSeconds = 0.5;

// The table server has the rest from the backend; bank and identity details, the mobile number,
// the e-mail address and the date of birth stay on the phone.
BackendPlayerData WhatTheTableReads(const BackendPlayerData& record) {
  BackendPlayerData read;
  read.BackendID = record.BackendID;
  read.AvatarIndex = record.AvatarIndex;
  read.AvatarUrl = record.AvatarUrl;
  return read;
}

}  // namespace

JoinFlow::JoinFlow(PlayerManager& player, TableSession& session)
    : QObject(&player), player_(player), session_(session) {}

void JoinFlow::Start(bool isMine) {
  if (isMine) return player_.tasks().Restart(routine_, WaitAndCheckJoinStatus(true));
  player_.tasks().Start(WaitAndCheckJoinStatus(false));
}

void JoinFlow::Enable() {
  player_.tasks().Start(AddPlayerManager());
}

void JoinFlow::InitilizeBot() {
  if (!session_.IsConnected()) {
    qWarning("Client function InitilizeBot called without an active client.");
    return;
  }
  StartInitPlayerManager(false);
}

engine::Routine JoinFlow::AddPlayerManager() {
  while (player_.myPlayerData.playerID.isEmpty()) co_await engine::Seconds(kBindStepSeconds);
  while (!session_.table() || !session_.seats()) co_await engine::Seconds(kBindStepSeconds);
  session_.seats()->AddPlayerManager(player_);
  session_.seats()->LinkPlayerManagerToUI(false);
}

void JoinFlow::SendPlayerData() const {
  const engine::Scene& scene = session_.scene();
  const BackendPlayerData& record = scene.Get<SignedInPlayer>().Record();
  const bool iscash = scene.Get<GameController>().CurrentAmountType == CashType::CASH;
  player_.UpdatePlayerData(json::ToJson(WhatTheTableReads(record)), iscash);
  UpdatePlayerDataClient(record, iscash);
}

// The phone keeps the whole record on its own object; the server fills in the rest itself.
void JoinFlow::UpdatePlayerDataClient(const BackendPlayerData& record, bool iscash) const {
  PlayerData data = player_.myPlayerData;
  data.playerID = record.BackendID;
  data.playerName = record.NickName;
  data.silver = record.SilverVal;
  data.gold = record.GoldVal;
  data.money = iscash ? record.GoldVal : record.SilverVal;
  data.profilePicURL = record.AvatarUrl;
  data.avatarIndex = static_cast<int>(record.AvatarIndex);
  PlayerState state{.playerData = data};
  state.ResetState(true);
  LoggerUtils::Log(session_.scene(), "reset point");
  state.disconnectTime = kNever;
  player_.myPlayerState = state;
  player_.myPlayerData = state.playerData;
}

engine::Routine JoinFlow::WaitAndCheckJoinStatus(bool isMine) {
  engine::Scene& scene = session_.scene();
  auto& pages = scene.Get<UIController>();
  // The controller of a room that the phone has left is none: a switch waits for the new one.
  const auto found = [&] { return player_.gameManager && player_.gameManager == session_.table(); };
  for (int tryCount = 0; !found();) {
    player_.gameManager = session_.table();
    co_await engine::Seconds(1);
    LoggerUtils::LogError(scene, "GameManager initializing..");
    if (tryCount < kWaitsForTable - 1) {
      ++tryCount;
      continue;
    }
    tryCount = 0;
    // With the controller found at the last wait, the join goes on.
    if (player_.gameManager || UIController::IsShown(pages.rummygame)) continue;
    if (isMine) {
      session_.DisconnectClient();
      co_return;
    }
    // No word to the player: the page under the loading one stays.
    pages.HideLoading();
    scene.Get<net::Client>().Shutdown();
    player_.tasks().StopRoutines();
    co_return;
  }
  InitGameData();
  if (isMine) {
    SendPlayerData();
    pages.ShowGameHUD();
  }
  // A scene without a table screen has none to wait for.
  for (;;) {
    const bool drawn = !pages.rummygame || UIController::IsShown(pages.rummygame);
    co_await engine::Seconds(1);
    if (drawn) break;
    LoggerUtils::LogError(scene, "waiting");
  }
  if (TableSeats* seats = session_.seats()) seats->AddPlayerManager(player_);
  if (isMine) {
    player_.isLocalPlayer = true;
    CheckJoinStatus();
  }
  LoggerUtils::LogError(scene, player_.isLocalPlayer ? "True" : "False");
  // Once for the object, whoever asks: its player's entry is awaited from the first join on.
  if (player_.WaitForPlayerInGameStateRoutine.IsEmpty()) {
    player_.WaitForPlayerInGameStateRoutine = player_.tasks().Start(WaitForPlayerInGameState());
  }
}

// A phone that looks for its unfinished game may know nothing of that table yet, not even after
// a restart, and takes the table's choice from its first decode. A switch lands at a table of
// another choice with the flag already cleared, and the lobby leaves the Pool total of its last
// Pool table in the choice: so every join ends with the phone holding the choice of its table.
void JoinFlow::InitGameData() const {
  auto& app = session_.scene().Get<GameController>();
  GameManager& table = *session_.table();
  if (const auto choice = table.phone().mirror.InitGameData(app.isForceJoin)) {
    app.SetCurrentGameData(*choice);
  } else {
    app.SetCurrentGameData(*table.gameController);
  }
}

void JoinFlow::WaitAgain() {
  if (routine_.IsRunning() || player_.WaitForPlayerInGameStateRoutine.IsRunning()) return;
  // A player who is leaving, or being sent away, is not brought back.
  if (!session_.scene().Get<GameController>().isInGame || IsListed(*player_.playerID)) return;
  player_.WaitForPlayerInGameStateRoutine = player_.tasks().Start(WaitForPlayerInGameState());
}

// A request that went unanswered is made again.
engine::Routine JoinFlow::WaitForPlayerInGameState() {
  bool isAddedToGameState = false;
  int tryCount = 0;
  while (!isAddedToGameState) {
    if (IsListed(*player_.playerID)) {
      isAddedToGameState = true;
    } else {
      co_await engine::Seconds(kPollSeconds);
      if (++tryCount == kPollsPerRequest && player_.isLocalPlayer) {
        tryCount = 0;
        CheckJoinStatus();
      }
    }
    if (!IsListed(SignedInID())) {
      isAddedToGameState = false;
      co_await engine::Seconds(kPollSeconds);
    }
  }
  StartInitPlayerManager(false);
}

void JoinFlow::StartInitPlayerManager(bool reset, engine::Tasks* owner) {
  (owner ? *owner : player_.tasks()).Start(InitPlayerManager(reset));
}

engine::Routine JoinFlow::InitPlayerManager(bool reset) {
  // Run for the object by another owner, the routine ends with the object.
  const QPointer<JoinFlow> alive(this);
  if (player_.isLocalPlayer) session_.scene().Get<UIController>().HideLoading();
  while (alive && player_.playerID->isEmpty()) co_await engine::Seconds(kBindStepSeconds);
  while (alive && !IsListed(*player_.playerID)) co_await engine::Seconds(kBindStepSeconds);
  while (alive && !IsListed(SignedInID())) co_await engine::Seconds(kBindStepSeconds);
  if (!alive) co_return;
  GameManager& table = *session_.table();
  const PlayerState ps = table.gameState.GetPlayerState(*player_.playerID);
  TableSeats* seats = session_.seats();
  if (seats && (player_.hasRandomUI || !player_.myUI || reset)) {
    if (player_.hasRandomUI) {
      if (player_.myUI) player_.myUI->ClearUI();
      player_.hasRandomUI = false;
    }
    if (!ps.Id().isEmpty()) {
      SeatView* view = seats->GetUI(*player_.playerID);
      const auto& waiting = table.gameState.waitingPlayers;
      const bool waits = std::ranges::any_of(
          waiting, [&](const PlayerState& entry) { return entry.Id() == *player_.playerID; });
      if (view->IsFull() && waits && view->playerID() != *player_.playerID) {
        view = seats->GetAvailableUI();
      }
      player_.myUI = view;
      table.phone().mirror.UpdateGameState();
    }
  }
  UpdatePlayerState(ps);
}

void JoinFlow::UpdatePlayerState(const PlayerState& ps) {
  if (ps.Id().isEmpty()) return;
  player_.myPlayerState = ps;
  player_.myPlayerData = ps.playerData;
  // A view is bound only while the table screen that holds it is there.
  if (player_.myUI && session_.seats()) {
    player_.myUI->UpdateStatus(ps, false);
  } else {
    LoggerUtils::LogError(session_.scene(), "ui missing");
  }
  player_.isLocalPlayer = player_.myPlayerState.Id() == SignedInID();
  if (player_.isLocalPlayer) session_.SetLocalPlayer(player_);
}

void JoinFlow::CheckJoinStatus() {
  engine::Scene& scene = session_.scene();
  LoggerUtils::Log(scene, "CheckJoinStatus called", LogLevel::Verbose);
  GameManager* table = session_.table();
  if (!player_.isLocalPlayer || !table) return;
  TableSeats* seats = session_.seats();
  if (seats) {
    seats->myPlayerState = player_.myPlayerState;
    seats->myPlayerData = player_.myPlayerData;
    seats->myPlayer = &player_;
    seats->myPlayerID = *player_.playerID;
    seats->isPlayerstateInitialized = true;
  }
  auto& app = scene.Get<GameController>();
  app.isInGame = true;
  app.isTryToSwitchTable = false;
  UIController::Hide(scene.Get<UIController>().reconnectionPanel);
  table->phone().mirror.UpdateGameState();
  Q_EMIT session_.Joined();

  const QString mine = player_.myPlayerState.Id();
  const GameState& state = table->gameState;
  for (const auto* list : {&state.players, &state.waitingPlayers}) {
    for (const PlayerState& entry : *list) {
      LoggerUtils::Log(scene, entry.Id() + " --- " + mine);
      if (entry.Id() != mine) continue;
      player_.myPlayerState = entry;
      LoggerUtils::Log(scene, "Rejoining");
      player_.CmdRejoinGame(*player_.playerID);
      if (seats) {
        seats->AddPlayerManager(player_);
        seats->LinkPlayerManagerToUI(true);
      }
      return;
    }
  }
  // The table server seats the player from the backend's record, not from this one.
  player_.CmdAddPlayersToWaitingList(player_.myPlayerData.playerID, table->GetCurrentTime(),
                                     json::ToJson(player_.myPlayerState));
}

void JoinFlow::ClientDisconnect() {
  if (!player_.gameManager) return;
  if (TableSeats* seats = session_.seats()) seats->RemovePlayerManager(player_);
}

bool JoinFlow::IsListed(const QString& id) const {
  return session_.table() && session_.table()->gameState.FindPlayerInGame(id);
}

const QString& JoinFlow::SignedInID() const {
  return session_.scene().Get<SignedInPlayer>().Record().BackendID;
}

}  // namespace rummy
