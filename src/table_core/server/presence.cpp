#include "table_core/server/presence.h"

#include "platform/net/heartbeat.h"

namespace rummy {
namespace {

// A phone that is still there answers within the time after which its link would be given up as
// dead, however slow its network.
constexpr double kStillSeconds = net::kDeadPeerSeconds;

}  // namespace

engine::Routine Presence::CheckForKickInactivePlayer() {
  const GameState& state = table_.state;
  std::vector<QString> ids = IdsOf(state.waitingPlayers);
  double answer_seconds = kAnswerSeconds;
  // Before a match is dealt a place holds nothing but the table, which one who is gone must not
  // hold up: a table that waits for every seat, or for a second player, would otherwise wait for
  // them for ever. One whose phone is merely slow keeps the place: only silence frees it.
  if (state.currentState == TablePhase::Waiting && state.IsFirstDeal()) {
    std::ranges::copy(IdsOf(state.players), std::back_inserter(ids));
    answer_seconds = kStillSeconds;
  } else if (state.players.empty()) {
    co_return;
  }
  if (ids.empty()) co_return;
  engine::Routine roll_call = RollCall(std::move(ids), answer_seconds);
  co_await roll_call;
  table_.Publish();
}

engine::Routine Presence::RollCall(std::vector<QString> playerIds, double answerSeconds) {
  GameState& state = table_.state;
  for (const QString& id : playerIds) state.FindPlayer(id)->isActive = false;
  table_.manager.CheckInactiveClient();
  co_await engine::Seconds(kAnswerSeconds);
  ListSilent(playerIds, answerSeconds <= kAnswerSeconds);
  if (answerSeconds <= kAnswerSeconds) co_return;
  table_.Publish();
  co_await engine::Seconds(answerSeconds - kAnswerSeconds);
  ListSilent(playerIds, true);
}

void Presence::ListSilent(const std::vector<QString>& playerIds, bool all) {
  GameState& state = table_.state;
  for (const QString& id : playerIds) {
    const PlayerState* player = state.FindPlayer(id);
    if (!player || player->isActive || player->IsBot() || !(all || unlinked_.contains(id))) {
      continue;
    }
    state.AddPlayerToRemoveList(id);
    unlinked_.erase(id);
  }
}

void Presence::PlayerActive(const QString& playerId) {
  unlinked_.erase(playerId);
  if (PlayerState* player = table_.state.FindPlayer(playerId)) player->isActive = true;
}

void Presence::SetPlayerReconnected(const QString& playerId) {
  unlinked_.erase(playerId);
  table_.state.RemovePlayerFromRemoveList(playerId);
  PlayerState* player = table_.state.FindPlayer(playerId);
  if (!player) return;
  player->disconnectTime = kNever;
  player->isActive = true;  // A roll call that is under way went out before this connection.
  table_.Log("Reconnect", *player, player->Name() + " Reconnect this game");
}

}  // namespace rummy
