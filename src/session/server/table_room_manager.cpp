/*
 * Keeps the rooms in a list, with an index by match ID that also holds each room's pending
 * removal. HostGame opens and indexes a room; each successful way in ends in Admit, which cancels
 * a pending removal. A room that reports itself empty gets a routine that waits, looks again and
 * erases it if no seat is occupied. Rooms leave the list only there, after the wait, so a loop
 * over the list may call into a room without losing its place.
 */
#include "session/server/table_room_manager.h"

#include "foundation/log/logger_utils.h"
#include "platform/net/server.h"
#include "session/game_controller.h"
#include "session/lobby_name.h"
#include "table_core/server/table_server.h"

namespace rummy {
namespace {

constexpr double kEmptyRoomSeconds = 15;
// A friend who mistypes the code tries again; a stranger trying codes gets nowhere. An address
// may be a household's or a carrier's, shared by a few honest players.
constexpr int kPrivateMissesPerMinute = 5;
constexpr int kPrivateMissesPerAddressPerMinute = 10;
constexpr double kMinute = 60;
constexpr size_t kMissRecordsBeforeSweep = 10000;
constexpr auto kJoinedElsewhere = "Kicked out. Same player joined in different device";

QString Flag(bool value) {
  return value ? "True" : "False";
}

bool IsSeated(const TableRoomInfo& room, const QString& id) {
  return room.HasMember(id) && room.gameState().FindSeat(id);
}

// With one player left in a pool there is nobody to play against, so neither caller offers the
// room as one to return to.
bool IsLastInPool(const GameState& state) {
  return state.gameController.IsPool() && state.players.size() == 1;
}

// Whether there is still something for the seat to play for. A deals match goes on until the
// result of its last deal has begun, which raises the deal number past the number of deals; a tie
// there adds a deal.
bool IsLive(const GameState& state, const PlayerState& seat) {
  const bool playing =
      seat.currentState == SeatState::Playing || state.currentState == TablePhase::Countdown;
  // In a points game the Result phase ends the claim, even if the seat still reads Playing.
  if (state.gameController.IsPoints()) return playing && state.currentState != TablePhase::Result;
  // With a dealCount of 2 and no countdown, a seat that is not playing is live at currentDeal 2
  // and no longer at 3.
  if (state.gameController.IsDeals()) return playing || state.currentDeal <= state.dealCount;
  return true;
}

}  // namespace

TableRoomManager::TableRoomManager(engine::Scene& scene, TableLedger& ledger)
    : SceneSingleton(scene),
      ledger_(ledger),
      misses_by_player_(kPrivateMissesPerMinute),
      misses_by_address_(kPrivateMissesPerAddressPerMinute) {}

TableRoomInfo* TableRoomManager::HostGame(const QString& matchID, const QString& lobbyName,
                                          const RummyGameData& choice, PlayerManager& player) {
  if (Find(matchID)) {
    LoggerUtils::Log(scene(), "Match ID already exists");
    return nullptr;
  }
  auto& table = scene().Add<GameManager>();
  // A std::list keeps the room's address and iterator valid while other rooms come and go. The
  // callback holds the match ID and looks the room up when it runs.
  TableRoomInfo& room = rooms_.emplace_back(
      matchID, lobbyName, choice, table, [this, matchID] { StartRoutineForClearMatch(matchID); });
  // Must come before Host and Admit: the emptied callback leads to StartRoutineForClearMatch,
  // whose at() throws for a match that is not indexed.
  by_name_[matchID] = {std::prev(rooms_.end())};
  scene().Get<net::Server>().Spawn(table);
  table.cardCount = scene().Get<GameController>().cardCount;
  table.Host(choice, room, ledger_);
  Q_EMIT RoomOpened(room);
  return Admit(room, player);
}

TableRoomInfo* TableRoomManager::SearchGame(PlayerManager& player, int gameType,
                                            const QString& lobbyName) {
  const bool is_private = IsPrivateRoomName(lobbyName);
  // A refused search returns before NotePrivateMiss, so trying again while blocked does not
  // lengthen the block.
  if (is_private && !MayTryPrivateCode(player)) {
    LoggerUtils::LogWarning(scene(), "Too many private searches by " + *player.playerID);
    return nullptr;
  }
  // The first room that fits wins. One that the player already belongs to is passed over; JoinGame
  // is the way back into it.
  for (TableRoomInfo& room : rooms_) {
    if (room.gameType != gameType || room.lobbyName != lobbyName) {
      LoggerUtils::Log(scene(), "lobby not there");
    } else if (room.IsOpen() && !room.IsRoomFull() && !room.HasMember(*player.playerID)) {
      LogFound(false, false);
      Admit(room, player);
      LoggerUtils::Log(scene(), "Match joined");
      return &room;
    } else {
      LoggerUtils::Log(
          scene(), "problem in room check close : False check visable : " + Flag(room.isVisible) +
                       " check isfull : " + Flag(room.IsRoomFull()) + "room players " +
                       QString::number(room.MemberIds().size()) + " : " +
                       QString::number(room.maxPlayerCount));
    }
  }
  LoggerUtils::LogError(scene(), "search room failed " + QString::number(rooms_.size()));
  // A private search also counts as a miss when the room exists but is full or hidden.
  if (is_private) NotePrivateMiss(player);
  return nullptr;
}

bool TableRoomManager::MayTryPrivateCode(const PlayerManager& player) {
  const double now = scene().scheduler().Now();
  const QByteArray address = scene().Get<net::Server>().PeerKeyOf(player);
  // A player without a known address is held to the player limit alone.
  return misses_by_player_.MayMiss(player.playerID->toUtf8(), now) &&
         (address.isEmpty() || misses_by_address_.MayMiss(address, now));
}

void TableRoomManager::NotePrivateMiss(const PlayerManager& player) {
  const double now = scene().scheduler().Now();
  const QByteArray address = scene().Get<net::Server>().PeerKeyOf(player);
  misses_by_player_.Note(player.playerID->toUtf8(), now);
  if (!address.isEmpty()) misses_by_address_.Note(address, now);
}

// Drops the key's misses that are a minute old, then compares the rest with the limit. With a
// limit of 5 and misses at 0, 10, 20, 30 and 40 seconds, a search at 59 is refused; at 60 the
// first has expired and four remain, so it is allowed.
bool TableRoomManager::Misses::MayMiss(const QByteArray& key, double now) {
  const auto found = times_.find(key);
  if (found == times_.end()) return true;
  std::erase_if(found->second, [&](double time) { return time <= now - kMinute; });
  return std::ssize(found->second) < per_minute_;
}

void TableRoomManager::Misses::Note(const QByteArray& key, double now) {
  // Sweeping before the insertion keeps the new miss out of the sweep. Keys with a recent miss
  // stay, so the map can grow past this size.
  if (times_.size() >= kMissRecordsBeforeSweep) {
    std::erase_if(times_, [&](const auto& entry) {
      // MayMiss can leave an empty list behind, on which back() would be undefined. Times are
      // appended as they occur, so back() is the newest.
      return entry.second.empty() || entry.second.back() <= now - kMinute;
    });
  }
  times_[key].push_back(now);
}

TableRoomInfo* TableRoomManager::JoinGame(const QString& matchID, PlayerManager& player) {
  TableRoomInfo* room = Find(matchID);
  if (!room) {
    LoggerUtils::Log(scene(), "Match ID does not exist");
    return nullptr;
  }
  const QString& id = *player.playerID;
  const bool present = room->HasMember(id);
  LogFound(true, present);
  if (!present) {
    LoggerUtils::LogError(scene(), "failed");
    return nullptr;
  }
  LoggerUtils::Log(scene(), "server kick 1");
  if (!room->ObjectOf(id)) LoggerUtils::Log(scene(), QString(kJoinedElsewhere) + ' ' + id);
  TakeOver(*room, player);
  LoggerUtils::Log(scene(), "Match joined");
  return room;
}

void TableRoomManager::LogFound(bool rejoin, bool present) const {
  LoggerUtils::Log(scene(), "match found rejoin : " + Flag(rejoin) + " ? " + Flag(present) + " : " +
                                Flag(!present));
}

// An older object of the player is sent away.
void TableRoomManager::TakeOver(TableRoomInfo& room, PlayerManager& player) {
  // If `player` is already the member's object, a kick would hit the very connection that is
  // joining. The kick has to precede Admit, which makes `player` the object found under this ID.
  if (room.ObjectOf(*player.playerID) != &player) {
    room.ServerKick(*player.playerID, kJoinedElsewhere);
  }
  Admit(room, player);
}

TableRoomInfo* TableRoomManager::SearchPreviousGame(PlayerManager& player) {
  const QString& id = *player.playerID;
  for (TableRoomInfo& room : rooms_) {
    const GameState& state = room.gameState();
    if (!IsSeated(room, id) || !IsLive(state, *state.FindSeat(id))) continue;
    // The last player of a pool is not sent back; the room is told that they have gone, and the
    // search goes on.
    if (IsLastInPool(state)) {
      room.PlayerDisconnected(id);
    } else if (std::ranges::count(state.removedPlayers, id) == 0) {
      return JoinGame(room.roomName, player);
    }
  }
  return nullptr;
}

TableRoomInfo* TableRoomManager::ForceJoinGame(const QString& matchID, PlayerManager& player) {
  TableRoomInfo* target = Find(matchID);
  if (!target) {
    LoggerUtils::Log(scene(), "Match ID does not exist");
    return nullptr;
  }
  if (!target->HasMember(*player.playerID)) {
    LoggerUtils::LogError(scene(), "failed");
    return nullptr;
  }
  // By now the target is known to have the player as a member, so a refused switch leaves the old
  // room untouched.
  if (*player.roomName != matchID)
    ManagePreviousGamePlayerManager(*player.roomName, *player.playerID);
  TakeOver(*target, player);
  LoggerUtils::Log(scene(), "Match joined");
  return target;
}

const TableRoomInfo* TableRoomManager::CheckSwitchGame(const PlayerManager& player) const {
  LoggerUtils::Log(scene(), "Check force join");
  const QString& id = *player.playerID;
  for (const TableRoomInfo& room : rooms_) {
    if (room.roomName == *player.roomName || !room.HasMember(id)) continue;
    if (!room.gameState().FindSeat(id)) {
      LoggerUtils::Log(scene(), "Force join failed 1");
    } else if (IsLastInPool(room.gameState())) {
      LoggerUtils::Log(scene(), "Force join failed 2");
    } else {
      return &room;
    }
  }
  return nullptr;
}

void TableRoomManager::ManagePreviousGamePlayerManager(const QString& matchID,
                                                       const QString& playerID) {
  if (TableRoomInfo* room = Find(matchID)) room->Abandon(playerID);
}

TableRoomInfo* TableRoomManager::RoomOf(const PlayerManager& player) const {
  return Find(*player.roomName);
}

TableRoomInfo* TableRoomManager::Find(const QString& matchID) const {
  const auto found = by_name_.find(matchID);
  // The stored iterator yields a mutable room even from this const method. The pointer is good
  // only until the room is cleared.
  return found == by_name_.end() ? nullptr : &*found->second.room;
}

TableRoomInfo* TableRoomManager::Admit(TableRoomInfo& room, PlayerManager& player) {
  StopClearMatchRoutine(room.roomName);
  room.Admit(player);
  return &room;
}

void TableRoomManager::StartRoutineForClearMatch(const QString& matchID) {
  // The wait starts over: a room that empties at 0 seconds and again at 10 is due at 25, not at
  // 15.
  StopClearMatchRoutine(matchID);
  by_name_.at(matchID).clearing = tasks().Start(WaitAndClearMatch(matchID));
}

void TableRoomManager::StopClearMatchRoutine(const QString& matchID) {
  if (const auto found = by_name_.find(matchID); found != by_name_.end()) {
    found->second.clearing.Stop();
  }
}

// The ID is taken by value because the coroutine outlives the call that starts it, and a reference
// could dangle during the wait.
engine::Routine TableRoomManager::WaitAndClearMatch(QString matchID) {
  LoggerUtils::LogError(scene(), "Empty room: " + matchID);
  co_await engine::Seconds(kEmptyRoomSeconds);
  const auto room = by_name_.at(matchID).room;
  // This counts occupied seats, not members. Members without a seat do not keep the room open;
  // they are kicked below.
  if (room->GetPlayerCount() > 0) {
    LoggerUtils::LogError(scene(), "Room clear cancelled, Player count: " +
                                       QString::number(room->MemberIds().size()));
    co_return;
  }
  LoggerUtils::LogError(scene(), "Empty room cleared: " + matchID);
  for (const QString& id : room->MemberIds()) room->ServerKick(id, {});
  room->gameManager.Destroy();
  // The name is read from the room, so the index entry has to go before the room itself.
  by_name_.erase(room->roomName);
  rooms_.erase(room);
}

}  // namespace rummy
