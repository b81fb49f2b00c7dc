#include "session/phone/join_flow.h"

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
  player_.UpdatePlayerData(json::ToJson(WhatTheTableReads(scene.Get<SignedInPlayer>().Record())),
                           scene.Get<GameController>().CurrentAmountType == CashType::CASH);
}

engine::Routine JoinFlow::WaitAndCheckJoinStatus() {
  engine::Scene& scene = session_.scene();
  auto& pages = scene.Get<UIController>();
  for (int waits = 1;; ++waits) {
    co_await engine::Seconds(1);
    if (session_.table()) break;
    if (waits % kWaitsForTable == 0 && !UIController::IsShown(pages.rummygame)) {
      session_.DisconnectClient();
      co_return;
    }
  }
  scene.Get<GameController>().SetCurrentGameData(*session_.table()->gameController);
  SendPlayerData();
  pages.ShowGameHUD();
  co_await engine::Seconds(1);

  engine::Routine sit_down = WaitForPlayerInGameState();
  co_await sit_down;
  pages.HideLoading();
}

// A request that went unanswered is made again.
engine::Routine JoinFlow::WaitForPlayerInGameState() {
  CheckJoinStatus();
  for (int polls = 1; !IsAtTable(); ++polls) {
    co_await engine::Seconds(kPollSeconds);
    if (polls % kPollsPerRequest == 0 && !IsAtTable()) CheckJoinStatus();
  }
}

void JoinFlow::CheckJoinStatus() {
  GameManager* table = session_.table();
  if (!table) return;
  auto& app = session_.scene().Get<GameController>();
  app.isInGame = true;
  app.isTryToSwitchTable = false;
  UIController::Hide(session_.scene().Get<UIController>().reconnectionPanel);
  table->phone().mirror.UpdateGameState();
  Q_EMIT session_.Joined();

  const QString& id = *player_.playerID;
  if (IsAtTable()) return player_.CmdRejoinGame(id);
  player_.CmdAddPlayersToWaitingList(id, table->GetCurrentTime(),
                                     json::ToJson(PlayerState{.playerData = {.playerID = id}}));
}

bool JoinFlow::IsAtTable() const {
  return session_.table() && session_.table()->gameState.FindPlayerInGame(*player_.playerID);
}

}  // namespace rummy
