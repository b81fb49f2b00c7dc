#include "session/phone/join_flow.h"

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

engine::Routine JoinFlow::WaitAndCheckJoinStatus() {
  engine::Scene& scene = session_.scene();
  auto& pages = scene.Get<UIController>();
  for (int waits = 1;; ++waits) {
    co_await engine::Seconds(1);
    if (session_.table()) break;
    LoggerUtils::LogError(scene, "GameManager initializing..");
    if (waits % kWaitsForTable == 0 && !UIController::IsShown(pages.rummygame)) {
      session_.DisconnectClient();
      co_return;
    }
  }
  InitGameData();
  SendPlayerData();
  pages.ShowGameHUD();
  // A scene without a table screen has none to wait for.
  for (;;) {
    const bool drawn = !pages.rummygame || UIController::IsShown(pages.rummygame);
    co_await engine::Seconds(1);
    if (drawn) break;
    LoggerUtils::LogError(scene, "waiting");
  }
  LoggerUtils::LogError(scene, "True");  // The object is the signed-in player's own.

  engine::Routine sit_down = WaitForPlayerInGameState();
  co_await sit_down;
  pages.HideLoading();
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
  if (routine_.IsRunning() || WaitForPlayerInGameStateCoroutine.IsRunning()) return;
  // A player who is leaving, or being sent away, is not brought back.
  if (!session_.scene().Get<GameController>().isInGame || IsAtTable()) return;
  player_.tasks().Restart(WaitForPlayerInGameStateCoroutine, WaitForPlayerInGameState(false));
}

// A request that went unanswered is made again.
engine::Routine JoinFlow::WaitForPlayerInGameState(bool ask_first) {
  if (ask_first) CheckJoinStatus();
  for (int polls = 1; !IsAtTable(); ++polls) {
    co_await engine::Seconds(kPollSeconds);
    if (polls % kPollsPerRequest == 0 && !IsAtTable()) CheckJoinStatus();
  }
}

void JoinFlow::CheckJoinStatus() {
  GameManager* table = session_.table();
  if (!table) return;
  engine::Scene& scene = session_.scene();
  LoggerUtils::Log(scene, "CheckJoinStatus called", LogLevel::Verbose);
  auto& app = scene.Get<GameController>();
  app.isInGame = true;
  app.isTryToSwitchTable = false;
  UIController::Hide(scene.Get<UIController>().reconnectionPanel);
  table->phone().mirror.UpdateGameState();
  Q_EMIT session_.Joined();

  const QString& id = *player_.playerID;
  const GameState& state = table->gameState;
  for (const auto* list : {&state.players, &state.waitingPlayers}) {
    for (const PlayerState& entry : *list) {
      LoggerUtils::Log(scene, entry.Id() + " --- " + id);
      if (entry.Id() != id) continue;
      LoggerUtils::Log(scene, "Rejoining");
      return player_.CmdRejoinGame(id);
    }
  }
  player_.CmdAddPlayersToWaitingList(id, table->GetCurrentTime(),
                                     json::ToJson(PlayerState{.playerData = {.playerID = id}}));
}

bool JoinFlow::IsAtTable() const {
  return session_.table() && session_.table()->gameState.FindPlayerInGame(*player_.playerID);
}

}  // namespace rummy
