/*
 * Answers a phone's requests about rooms by asking the room manager and reporting the outcome
 * through the same player object. The constructor binds the command bodies through admission, so
 * they wait until the player is verified. A phone gets into a room by searching, hosting or
 * joining, and a separate command then puts it on the table's waiting list. It gets out by the
 * disconnect command or when its object stops, and both ways share ServerDisconnect. The room is
 * looked up from the player when needed and not remembered here.
 */
#include "session/server/match_commands.h"

#include "foundation/log/logger_utils.h"
#include "session/lobby_name.h"
#include "table_core/server/table_server.h"

namespace rummy {
namespace {

constexpr int kLongestRoomId = 100;
constexpr int kMostListedRooms = 50;
constexpr auto kGameFound = "<color=green>Game Found Successfully</color>";

}  // namespace

// As a child of the player it is freed along with it, which is why it can keep the player by
// reference.
MatchCommands::MatchCommands(PlayerManager& player, Admission& admission, TableRoomManager& rooms)
    : QObject(&player), player_(player), admission_(admission), rooms_(rooms) {
  const auto handle = [&](auto& command, auto body) {
    admission.Handle(command, std::bind_front(body, this));
  };
  handle(player.CmdSearchGame, &MatchCommands::CmdSearchGame);
  handle(player.CmdHostGame, &MatchCommands::CmdHostGame);
  handle(player.CmdJoinGame, &MatchCommands::CmdJoinGame);
  handle(player.CmdSearchPreviousGame, &MatchCommands::CmdSearchPreviousGame);
  handle(player.Cmd_SwitchTable, &MatchCommands::Cmd_SwitchTable);
  handle(player.Cmd_ForceJoinGame, &MatchCommands::Cmd_ForceJoinGame);
  handle(player.CmdAddPlayersToWaitingList, &MatchCommands::CmdAddPlayersToWaitingList);
  handle(player.CmdRejoinGame, &MatchCommands::CmdRejoinGame);
  handle(player.CmdDisconnectGame, &MatchCommands::CmdDisconnectGame);
  handle(player.cmd_TestServer, &MatchCommands::cmd_TestServer);
  // Not passed through admission, so a player that was never verified is handled too when its
  // object stops.
  connect(&player, &PlayerManager::StoppedOnServer, this, &MatchCommands::OnStopServer);
}

void MatchCommands::CmdSearchGame(int gameType, const QString& lobbyName) {
  // A player already in a room gets no answer; hosting and joining begin with the same test, which
  // keeps the player to one room.
  if (Room()) return;
  const bool found = rooms_.SearchGame(player_, gameType, lobbyName);
  LoggerUtils::Log(player_.scene(), found ? kGameFound : "<color=red>Game Search Failed</color>");
  player_.TargetSearchGame(found, *player_.roomName, gameType, lobbyName);
}

// A refusal makes the phone try again under a new id, so a table that can never be hosted is
// answered with a kick instead.
void MatchCommands::CmdHostGame(const QString& matchID, int gameType, const QString& lobbyName,
                                const QByteArray& gameData) {
  if (Room()) return;
  LoggerUtils::LogError(player_.scene(), "cmd host");
  const auto choice = json::FromJson<RummyGameData>(gameData);
  // The phone's choice must parse and pass CanHost together with the game type and the lobby name
  // before a room is made from it. The id is bounded as well: 100 characters pass, while none or
  // 101 are refused.
  if (!choice || !CanHost(*choice, gameType, lobbyName) || matchID.isEmpty() ||
      matchID.size() > kLongestRoomId) {
    LoggerUtils::LogWarning(player_.scene(), "Refused to host a table for " + Id());
    return player_.RpcKickedOutGame("Room currently unavailable.");
  }
  const bool hosted = rooms_.HostGame(matchID, lobbyName, *choice, player_);
  LoggerUtils::Log(player_.scene(), hosted ? "<color=green>Game hosted successfully</color>"
                                           : "<color=red>Game hosted failed</color>");
  player_.TargetHostGame(hosted, matchID, gameType, lobbyName);
}

void MatchCommands::CmdJoinGame(const QString& matchID) {
  if (Room()) return;
  player_.TargetJoinGame(rooms_.JoinGame(matchID, player_) != nullptr, matchID);
}

void MatchCommands::CmdSearchPreviousGame(const QString& id) {
  // The id must be the player's own, so a phone cannot ask after somebody else's game.
  if (Room() || id != Id()) return;
  const TableRoomInfo* room = rooms_.SearchPreviousGame(player_);
  if (!room) {
    LoggerUtils::LogError(player_.scene(), "previous game not found");
    return player_.ForceSearchGameFailed();
  }
  LoggerUtils::Log(player_.scene(), kGameFound);
  player_.TargetSearchGame(true, room->roomName, room->gameType, room->lobbyName);
}

void MatchCommands::Cmd_SwitchTable() {
  const TableRoomInfo* other = rooms_.CheckSwitchGame(player_);
  player_.Target_SwitchTable(other != nullptr, other ? other->roomName : QString());
}

// Being in a room is no hindrance here, unlike in a search, since a switch starts from one. The
// room that the phone claims to be in is ignored.
void MatchCommands::Cmd_ForceJoinGame(const QString& /*currentRoom*/,
                                      const QString& switchRoomName) {
  const bool moved = rooms_.ForceJoinGame(switchRoomName, player_);
  player_.Target_ForceJoinGame(moved, switchRoomName);
}

void MatchCommands::CmdAddPlayersToWaitingList(const QString& /*userID*/, double /*serverTime*/,
                                               const QByteArray& /*newPlayerDetails*/) {
  const TableRoomInfo* room = Room();
  if (!room) return;
  LoggerUtils::Log(player_.scene(), "CheckJoinStatus called", LogLevel::Verbose);
  // The id, time and details sent by the phone are not used. The record comes from admission, so a
  // phone cannot sit down under another name or with a larger balance.
  room->gameManager.server().AddPlayersToWaitingList(
      {.playerData = admission_.RecordFor(room->gameState().gameController)});
}

void MatchCommands::CmdRejoinGame(const QString& playerID) {
  if (Room() && playerID == Id()) Room()->gameManager.server().RejoinGame(Id());
}

void MatchCommands::CmdDisconnectGame() {
  if (TableRoomInfo* room = Room()) {
    ServerDisconnect(*room);
    room->gameManager.server().RemoveFromGame(Id(), true);
  }
  // Sent with or without a room, so a phone that asks a second time still gets its reply.
  player_.TargetRPCRemovePlayerManager();
}

void MatchCommands::OnStopServer() {
  const engine::Scene& scene = player_.scene();
  LoggerUtils::LogError(scene, player_.isDuplicate ? "True" : "False");
  TableRoomInfo* room = Room();
  if (!room) {
    LoggerUtils::LogError(scene, "gm null " + Id());
  } else if (!player_.isDuplicate) {
    // Told while the room still has the object, which ServerDisconnect takes out below. For a
    // duplicate the table is not told, though the object leaves the room all the same.
    room->gameManager.server().SetDisconnectedPlayer(Id());
  }
  LoggerUtils::Log(scene, "Client Stopped on Server");
  if (room) ServerDisconnect(*room);
}

// The phones of the room let the object go, and it leaves the room.
void MatchCommands::ServerDisconnect(TableRoomInfo& room) {
  player_.tasks().StopRoutines();
  // Must go out before Abandon, which clears the object's match id and with it the tie to the
  // room's other phones.
  player_.RpcDisconnectGame();
  room.Abandon(Id());
}

void MatchCommands::cmd_TestServer() {
  QStringList records;
  for (const TableRoomInfo& room : rooms_.roomList()) {
    // Counts the rooms listed, not the rooms looked at: 60 hidden private rooms at the front take
    // no places from the public ones behind them.
    if (records.size() == kMostListedRooms) break;
    // Its names would give its code away to strangers.
    if (room.isPrivate && !room.HasMember(Id())) continue;
    records.append(room.RecordWithoutState());
  }
  player_.target_TestServer(records);
}

}  // namespace rummy
