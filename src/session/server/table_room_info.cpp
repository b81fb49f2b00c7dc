/*
 * Keeps the list of a room's members and ties their player objects to its table. Admit links an
 * object to the room, Detach unlinks it but keeps the member's entry, and PlayerDisconnected
 * removes the entry too and reports a room that has run empty. The table's announcements to the
 * whole room go out once, through one member's object, while messages for one player go through
 * that player's own. Two JSON texts describe the room, one from the table's state and one from the
 * member list.
 */
#include "session/server/table_room_info.h"

#include "foundation/log/logger_utils.h"
#include "platform/net/server.h"
#include "session/room_summary.h"
#include "table_core/state/match_extensions.h"

namespace rummy {

TableRoomInfo::TableRoomInfo(QString room_name, QString lobby_name, const RummyGameData& choice,
                             GameManager& table, engine::Action on_emptied)
    : roomName(std::move(room_name)),
      lobbyName(std::move(lobby_name)),
      isPrivate(choice.CurrentGameType == GameType::PRIVATE),
      gameType(static_cast<int>(choice.CurrentGameMode)),
      maxPlayerCount(choice.CurrentGamePlayerCount),
      gameManager(table),
      on_emptied_(std::move(on_emptied)) {
  // Reads the member because `room_name` has been moved from. Admit later gives this same scope to
  // each player as its match id, which puts players and table in one match.
  table.SetScope(MatchExtensions::ToGuid(roomName));
}

// Also true for a member whose object has been detached.
bool TableRoomInfo::HasMember(const QString& playerId) const {
  return std::ranges::count(players_, playerId, &TableRoomMember::playerID) > 0;
}

// Null for a stranger and also for a member without an object, so null does not prove that the
// player has left the room.
PlayerManager* TableRoomInfo::ObjectOf(const QString& playerId) const {
  const auto member = std::ranges::find(players_, playerId, &TableRoomMember::playerID);
  return member == players_.end() ? nullptr : member->playerManager.data();
}

QString TableRoomInfo::GenerateMiniGameData() const {
  TableRoomGameData summary{.roomName = roomName,
                            .lobbyName = lobbyName,
                            .isRoomFull = IsRoomFull(),
                            .isVisible = isVisible,
                            .gameType = gameType,
                            .maxPlayer = maxPlayerCount,
                            .CurrentState = gameState().currentState};
  // Taken from the table's state, which knows names, states and turns, so this list can differ
  // from the members in RecordWithoutState.
  for (const QString& id : gameState().PlayerIds()) {
    const PlayerState& seat = gameState().GetPlayerState(id);
    summary.players.push_back({seat.Name(), id, seat.currentState, seat.isMyTurn});
  }
  return json::ToJsonText(summary);
}

namespace {

struct MemberRecord {
  QString playerID;

  JSON_FIELDS(playerID)
};

struct RoomRecord {
  QString roomName;
  QString lobbyName;
  bool isClosed = false;
  bool isRoomFull = false;
  bool isVisible = true;
  int gameType = 0;
  std::vector<MemberRecord> players;
  int maxPlayerCount = 0;
  int gameManagerID = 0;  // The network id of its table controller.

  JSON_FIELDS(roomName, lobbyName, isClosed, isRoomFull, isVisible, gameType, players,
              maxPlayerCount, gameManagerID)
};

}  // namespace

QString TableRoomInfo::RecordWithoutState() const {
  RoomRecord record{.roomName = roomName,
                    .lobbyName = lobbyName,
                    .isRoomFull = IsRoomFull(),
                    .isVisible = isVisible,
                    .gameType = gameType,
                    .maxPlayerCount = maxPlayerCount,
                    .gameManagerID = static_cast<int>(gameManager.net_id())};
  // Detached members are listed too, by id alone.
  for (const TableRoomMember& member : players_) record.players.push_back({member.playerID});
  return json::ToJsonText(record);
}

void TableRoomInfo::Admit(PlayerManager& player) {
  // A returning member keeps the old entry and only gets a new object in it, so coming back adds
  // no second place. Fullness is not tested here: a caller that adds someone new must do that
  // first, as AddBot does.
  if (!HasMember(*player.playerID)) players_.push_back({*player.playerID});
  std::ranges::find(players_, *player.playerID, &TableRoomMember::playerID)->playerManager =
      &player;
  player.NetworkroomName(roomName);
  player.gameManagerNetID = gameManager.net_id();
  player.gameManager = &gameManager;
  player.networkMatch.SetMatchId(gameManager.scope());
}

// Leaves the member's entry in the list with a null object, so the player still counts as a member
// and Admit can fill the entry again. A second call finds no object and does nothing.
void TableRoomInfo::Detach(const QString& playerId) {
  PlayerManager* player = ObjectOf(playerId);
  if (!player) return;
  std::ranges::find(players_, playerId, &TableRoomMember::playerID)->playerManager = nullptr;
  // Out of every room, the object is its owner's alone.
  player->networkMatch.SetMatchId({});
  player->NetworkroomName(QString());
  player->gameManagerNetID = 0;
  player->gameManager = nullptr;
  if (*player->isBot) player->Destroy();  // It has no life outside the room.
}

void TableRoomInfo::Abandon(const QString& playerId) {
  // Someone still in the game keeps the place and can come back to it. Anyone else is removed,
  // which may leave the room empty and set off `on_emptied_`.
  gameState().FindPlayerInGame(playerId) ? Detach(playerId) : PlayerDisconnected(playerId);
}

std::vector<QString> TableRoomInfo::MemberIds() const {
  std::vector<QString> ids;
  for (const TableRoomMember& member : players_) ids.push_back(member.playerID);
  return ids;
}

QString TableRoomInfo::PlayerIdOf(const net::Object& object) const {
  for (const TableRoomMember& member : players_) {
    // Compares addresses. A detached member's null never matches, so an object that is out of the
    // room gives the empty string.
    if (member.playerManager.data() == &object) return member.playerID;
  }
  return {};
}

void TableRoomInfo::ServerKick(const QString& playerId, const QString& message) {
  if (PlayerManager* player = ObjectOf(playerId)) {
    LoggerUtils::Log(gameManager.scene(), "server kick start: 1");
    // Sent before Detach, which cuts the object off from the room and destroys a bot. The entry
    // itself stays until PlayerDisconnected removes it.
    player->RpcKickedOutGame(message);
  }
  Detach(playerId);
}

void TableRoomInfo::PlayerDisconnected(const QString& playerId) {
  const QString id = playerId;  // The argument may be the member's own.
  Detach(id);
  std::erase_if(players_, [&](const TableRoomMember& member) { return member.playerID == id; });
  const engine::Scene& scene = gameManager.scene();
  LoggerUtils::Log(scene, QString("Player disconnected from match %1 | %2 players remaining")
                              .arg(roomName)
                              .arg(players_.size()));
  if (GetPlayerCount() > 0) return;
  LoggerUtils::Log(scene, "No more players in Match. Attempting Terminating " + roomName);
  // Kept as the last step, since what the callback does to the room is up to whoever supplied it.
  on_emptied_();
}

// False means that nothing was created, because the room is full or the id is already a member's.
bool TableRoomInfo::AddBot(const PlayerData& bot) {
  engine::Scene& scene = gameManager.scene();
  if (IsRoomFull()) {
    for (const TableRoomMember& member : players_) {
      LoggerUtils::Log(scene, "player in room is " + member.playerID);
    }
    LoggerUtils::LogError(scene, QString::number(maxPlayerCount) + " bot removed " +
                                     QString::number(players_.size()));
    return false;
  }
  if (HasMember(bot.playerID)) return false;
  auto& player = scene.Add<PlayerManager>();
  // Set before Admit, which files the member under this id. The bot mark matters later, when
  // Detach reads it to decide whether to destroy the object.
  player.playerID = bot.playerID;
  player.isBot = true;
  scene.Get<net::Server>().Spawn(player);
  Admit(player);
  return true;
}

void TableRoomInfo::RemoveBot(const QString& playerId) {
  PlayerManager* player = ObjectOf(playerId);
  if (!player) return;
  player->RpcDisconnectGame();
  Detach(playerId);
  player->Destroy();
}

void TableRoomInfo::SetPlayerState(const PlayerState& record) {
  // A member without an object is passed over.
  if (PlayerManager* player = ObjectOf(record.Id())) player->SetPlayerState(record);
}

// Returns after the first member that has an object, because one call serves the whole room;
// calling on each would show the same move several times. If the first member is detached and the
// second is not, the second's object is used. With no object left, nothing is sent.
template <class Call, class... Args>
void TableRoomInfo::Broadcast(Call PlayerManager::*call, const Args&... args) const {
  for (const TableRoomMember& member : players_) {
    if (member.playerManager) return (member.playerManager.data()->*call)(args...);
  }
}

void TableRoomInfo::TakeOpenCardClient(int rank, int suit, int rank1, int suit1,
                                       const QString& id) {
  Broadcast(&PlayerManager::TakeOpenCardClient, rank, suit, rank1, suit1, id);
}

// Picks one object as Broadcast does, but hands over two versions of the call: the real card for
// the player `id`, and an empty card so that the others do not learn what was drawn. Both carry
// the id, so all can see who drew.
template <class Call>
void TableRoomInfo::ShowPickedCard(Call PlayerManager::*call, int rank, int suit,
                                   const QString& id) const {
  const CardData empty;
  for (const TableRoomMember& member : players_) {
    if (member.playerManager) {
      return (member.playerManager.data()->*call)
          .Split(id, {rank, suit, id}, {empty.rankCard, empty.Suit(), id});
    }
  }
}

void TableRoomInfo::TakeCloseCardClient(int rank, int suit, const QString& id) {
  ShowPickedCard(&PlayerManager::TakeCloseCardClient, rank, suit, id);
}

void TableRoomInfo::TakeCloseCardOpponentClient(int rank, int suit, const QString& id) {
  ShowPickedCard(&PlayerManager::TakeCloseCardOpponentClient, rank, suit, id);
}

// Goes to the whole room with the real rank and suit, with no split as for a drawn card.
void TableRoomInfo::PutCardClient(int rank, int suit, int slotType, const QString& id,
                                  bool isServer) {
  Broadcast(&PlayerManager::PutCardClient, rank, suit, slotType, id, isServer);
}

void TableRoomInfo::DeclareFailedClient() {
  Broadcast(&PlayerManager::DeclareFailedClient);
}

void TableRoomInfo::Betamountanim(double amount, const QString& id) {
  Broadcast(&PlayerManager::Betamountanim, amount, id);
}

void TableRoomInfo::PotAmountAnimeClient(double amount, const QString& id) {
  Broadcast(&PlayerManager::potAmountanim, amount, id);
}

// Unlike the announcements above, this goes through the named player's own object, and nothing
// happens while there is none.
void TableRoomInfo::RemoveExtraCards(const QString& id) {
  if (PlayerManager* player = ObjectOf(id)) player->RemoveExtraCards();
}

}  // namespace rummy
