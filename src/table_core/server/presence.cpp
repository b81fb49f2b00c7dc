#include "table_core/server/presence.h"

namespace rummy {
namespace {

constexpr double kAnswerSeconds = 1.5;

}  // namespace

engine::Routine Presence::CheckForKickInactivePlayer() {
  const GameState& state = table_.state;
  if (state.players.empty()) co_return;
  std::vector<QString> ids = IdsOf(state.waitingPlayers);
  // Before a match is dealt a seat holds nothing but the table, which one who is gone must not
  // hold up: a table that waits for every seat would otherwise wait for them for ever.
  if (state.currentState == TablePhase::Waiting && state.IsFirstDeal()) {
    std::ranges::copy(IdsOf(state.players), std::back_inserter(ids));
  }
  engine::Routine roll_call = RollCall(std::move(ids));
  co_await roll_call;
  table_.Publish();
}

engine::Routine Presence::RollCall(std::vector<QString> playerIds) {
  GameState& state = table_.state;
  for (const QString& id : playerIds) state.FindPlayer(id)->isActive = false;
  table_.manager.CheckInactiveClient();
  co_await engine::Seconds(kAnswerSeconds);

  for (const QString& id : playerIds) {
    const PlayerState* player = state.FindPlayer(id);
    if (player && !player->isActive && !player->IsBot()) state.AddPlayerToRemoveList(id);
  }
}

void Presence::PlayerActive(const QString& playerId) {
  if (PlayerState* player = table_.state.FindPlayer(playerId)) player->isActive = true;
}

void Presence::SetPlayerReconnected(const QString& playerId) {
  table_.state.RemovePlayerFromRemoveList(playerId);
  PlayerState* player = table_.state.FindPlayer(playerId);
  if (!player) return;
  player->disconnectTime = kNever;
  player->isActive = true;  // A roll call that is under way went out before this connection.
  table_.Log("Reconnect", *player, player->Name() + " Reconnect this game");
}

}  // namespace rummy
