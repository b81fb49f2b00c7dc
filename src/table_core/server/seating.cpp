#include "table_core/server/seating.h"

#include "foundation/constants/table_constants.h"
#include "foundation/log/logger_utils.h"
#include "foundation/utils/formatting.h"

namespace rummy {
namespace {

// A seat's record travels as one text of limited length, which no player may be able to fill.
constexpr int kLongestName = 100;
constexpr int kLongestPictureUrl = 2000;

// Keeps the order of both lists.
template <class Predicate>
void MoveSeats(std::vector<PlayerState>& from, std::vector<PlayerState>& to, Predicate moves) {
  for (auto seat = from.begin(); seat != from.end();) {
    if (moves(*seat)) {
      to.push_back(std::move(*seat));
      seat = from.erase(seat);
    } else {
      ++seat;
    }
  }
}

}  // namespace

void Seating::AddPlayersToWaitingList(PlayerData player, bool isSpectator) {
  state_.RemovePlayerFromRemoveList(player.playerID);
  if (state_.FindPlayerInGame(player.playerID)) return;

  player.playerName.truncate(kLongestName);
  if (player.profilePicURL.size() > kLongestPictureUrl) player.profilePicURL.clear();
  PlayerState record{
      .myIndex = state_.getUiIndex(), .playerData = std::move(player), .isSpectator = isSpectator};
  record.ResetState(/*newMatch=*/true);
  LoggerUtils::Log(table_.scene(), "reset point");
  if (!record.IsBot()) {
    if (state_.GetPlayerCount() == 0) state_.GameCreatePlayerID = record.Id();
    if (!state_.currentMatchToken.isEmpty()) {
      table_.Log("Add Player", record, record.Name() + " join this game");
    }
    state_.playerCount = table_.choice.CurrentGamePlayerCount;
  }
  state_.waitingPlayers.push_back(std::move(record));
}

void Seating::ToggleSpectatorUsers() {
  MoveSeats(state_.players, state_.waitingPlayers, std::mem_fn(&PlayerState::isSpectator));
}

void Seating::AddPlayersToGame(bool isGameStarted) {
  // Whoever sat down later in a match would play for a pot that they have not paid into.
  if (state_.IsFirstDeal() && state_.Occupied() >= 2) SeatWaitingPlayers();
  if (table_.choice.CurrentGameType == GameType::PRIVATE) return;

  if (state_.HasEnoughPlayers()) {
    for (PlayerState& seat : state_.players) seat.currentState = SeatState::Playing;
    if (!isGameStarted) table_.EnterPhase(TablePhase::Countdown);
  } else if (state_.GetActivePlayerCount() == 1) {
    state_.currentState = TablePhase::Waiting;
    MoveSeats(state_.players, state_.waitingPlayers, [](const PlayerState&) { return true; });
  }
}

void Seating::SeatWaitingPlayers() {
  MoveSeats(state_.waitingPlayers, state_.players, [this](const PlayerState& player) {
    return !player.isSpectator && std::ssize(state_.players) < table_.choice.CurrentGamePlayerCount;
  });
}

void Seating::WorkOffRemoveList() {
  for (const QString& id : std::vector(state_.removedPlayers)) {
    if (state_.FindPlayerInGame(id)) InactiveUserKick(id, StaticStrings::EliminationPreviousGame);
  }
}

void Seating::KickPlayersShortOfBalance() {
  for (const QString& id : state_.PlayerIds()) {
    const PlayerState* player = state_.FindPlayer(id);
    if (player && state_.RemovePlayerForInSuffientBalance(*player)) KickForBalance(id);
  }
}

void Seating::KickForBalance(const QString& playerId) {
  QString message = StaticStrings::InsufficientBalance;
  InactiveUserKick(playerId, message.replace("xxx", PlainNumber(table_.choice.Entry())));
}

void Seating::InactiveUserKick(const QString& playerId, const QString& message) {
  if (state_.GetPlayerState(playerId).IsBot()) {
    RemovePlayerByServer(playerId);
  } else {
    // The phone is sent away while the player is still a member: once the room forgets the
    // player, the player object leaves the room, and a kick sent after that would reach nobody.
    table_.room.ServerKick(playerId, message);
    EndStay(playerId);
  }
  table_.Publish();
}

void Seating::RemoveFromGameByServer(const QString& playerID) {
  const QString id = playerID;  // The argument may be the record's own.
  const auto is_theirs = [&](const PlayerState& record) { return record.Id() == id; };
  for (auto* records : {&state_.players, &state_.waitingPlayers}) {
    if (std::ranges::none_of(*records, is_theirs)) continue;
    std::erase_if(*records, is_theirs);
    state_.RemovePlayerFromRemoveList(id);
    // The room counts its players by the table's records, so it learns of the leave once the
    // record has gone: told earlier, the last player's leave would never empty it.
    table_.room.PlayerDisconnected(id);
    return;
  }
}

void Seating::RemoveAllMembers(const std::vector<QString>& spared) {
  for (const QString& id : table_.room.MemberIds()) {
    if (std::ranges::count(spared, id) > 0) continue;
    LoggerUtils::Log(table_.scene(), "force remove players " + table_.room.Name());
    RemovePlayerByServer(id);
  }
}

void Seating::CheckForRemoveAllBots() {
  if (state_.GetPlayerCount() == 0) RemoveAllBot();
}

void Seating::RemoveAllBot() {
  while (state_.GetBotCountInGame() > 0) {
    const int bots = state_.GetBotCountInGame();
    RemovePlayerByServer(GetBotInGame());
    if (state_.GetBotCountInGame() == bots) return;  // Never spins on a seat that stays.
  }
}

PlayerState Seating::GetBotInGame() const {
  for (const auto* seats : {&state_.players, &state_.waitingPlayers}) {
    const auto bot = std::ranges::find_if(*seats, &PlayerState::IsBot);
    if (bot != seats->end()) return *bot;
  }
  return {};
}

void Seating::RemovePlayerByServer(const QString& playerId) {
  table_.room.RemoveBot(playerId);
  EndStay(playerId);
}

void Seating::EndStay(const QString& playerId) {
  if (state_.FindPlayerInGame(playerId)) {
    RemoveFromGameByServer(playerId);
  } else {
    table_.room.PlayerDisconnected(playerId);  // A member who never reached the waiting list.
  }
}

}  // namespace rummy
