/*
 * Sends the phone's requests for a room through its player object and acts on the server's
 * replies, which reach the handlers attached in the constructor. A search that finds a room enters
 * it; one that finds none either hosts a new room, whose reply enters in turn, or is refused. A
 * table switch takes two round trips: the first reply names the other room, the second confirms
 * the move. Entering a room hands over to JoinFlow, and GameController holds the flags and room
 * name shared with the connection code.
 */
#include "session/phone/match_requests.h"

#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "platform/net/client.h"
#include "session/game_controller.h"
#include "session/phone/signed_in_player.h"
#include "session/table_seats.h"

namespace rummy {
namespace {

constexpr auto kNoPreviousGame = "Previous game not found";

// The clock gives three digits of the second; chance gives the other four.
QString NewRoomId(const engine::Scene& scene) {
  // The draw is padded to four digits so that ids keep one length: a draw of 42 at 30.123 seconds
  // ends the id in "30.1230042Z", not "30.12342Z".
  return QString("Room_%1%2Z")
      .arg(scene.scheduler().UtcNow().toString("yyyy-MM-ddTHH:mm:ss.zzz"))
      .arg(scene.random().Below(10000), 4, 10, QChar('0'));
}

}  // namespace

// The player's JoinFlow must already be its child, because JoinFlow::Of dereferences what it
// finds. scene_ has to stay declared before app_, which is looked up through it. As a child of the
// player object, this one is deleted with it.
MatchRequests::MatchRequests(PlayerManager& player, TableSession& session)
    : QObject(&player),
      player_(player),
      session_(session),
      scene_(session.scene()),
      app_(scene_.Get<GameController>()),
      join_(JoinFlow::Of(player)) {
  player.TargetSearchGame.Handle(this, &MatchRequests::TargetSearchGame);
  player.TargetHostGame.Handle(this, &MatchRequests::TargetHostGame);
  player.TargetJoinGame.Handle(this, &MatchRequests::TargetJoinGame);
  player.Target_SwitchTable.Handle(this, &MatchRequests::Target_SwitchTable);
  player.Target_ForceJoinGame.Handle(this, &MatchRequests::Target_ForceJoinGame);
  player.Target_Rpc_MatchList.Handle(this, &MatchRequests::Target_Rpc_MatchList);
  player.ForceSearchGameFailed.Handle(this, &MatchRequests::ForceSearchGameFailed);
  player.RpcKickedOutGame.Handle(this, &MatchRequests::RpcKickedOutGame);
  // The leave shuts the phone's link at whichever of the two arrives first.
  player.RpcDisconnectGame.Handle(this, &MatchRequests::TargetRPCRemovePlayerManager);
  player.TargetRPCRemovePlayerManager.Handle(this, &MatchRequests::TargetRPCRemovePlayerManager);
  player.target_TestServer.Handle([this](const QStringList& rooms) {
    for (const QString& room : rooms) LoggerUtils::Log(scene_, room);
  });
}

void MatchRequests::SearchGame(int gameType, const QString& lobbyName) const {
  LoggerUtils::LogError(scene_, "host host " + json::ToJsonText(app_.GetCurrentGameData()));
  player_.CmdSearchGame(gameType, lobbyName);
}

void MatchRequests::JoinGame(const QString& matchID) const {
  player_.CmdJoinGame(matchID);
  LoggerUtils::Log(scene_, "Join Game");
}

// The player's id goes to the server alone, never into the log.
void MatchRequests::SearchPreviousGame() const {
  LoggerUtils::LogError(scene_, "search previous game");
  player_.CmdSearchPreviousGame(scene_.Get<SignedInPlayer>().Record().BackendID);
}

void MatchRequests::SwitchTable() const {
  scene_.Get<UIController>().ShowLoading();
  app_.isTryToSwitchTable = true;
  player_.Cmd_SwitchTable();
}

void MatchRequests::HostGame(int gameType, const QString& lobbyName) const {
  player_.CmdHostGame(NewRoomId(scene_), gameType, lobbyName,
                      json::ToJson(app_.GetCurrentGameData()));
}

void MatchRequests::GetPreviousMatchDetails() const {
  LoggerUtils::Log(scene_, "GetPreviousMatchDetails");
}

// TableConnection joins currentRoomName when it brings the player back to a table, so the name
// must be that of the room being entered.
void MatchRequests::EnterRoom(const QString& matchID) {
  app_.currentRoomName = matchID;
  // The practice app's own last room is another key, which this table leaves alone.
  scene_.Get<CommonFunctions>().preferences().Set(kLastEnteredRoom, matchID);
  join_.Start(true);
}

void MatchRequests::Refuse(const QString& message) const {
  app_.isTryToSwitchTable = false;
  Tell(message);
}

void MatchRequests::Tell(const QString& message) const {
  scene_.Get<UIController>().HideLoading();
  scene_.Get<AlertPopuphandler>().ShowMessage(message);
}

// A failed search is refused only for a PRIVATE game with IsprivateRoomCreate unset. With that
// flag set, or for another game type, the phone hosts a room for the same lobby.
void MatchRequests::TargetSearchGame(bool success, const QString& matchID, int gameType,
                                     const QString& lobby) {
  LoggerUtils::LogError(scene_, success ? "TargetSearchGame success" : "TargetSearchGame failed");
  if (success) return EnterRoom(matchID);
  if (app_.CurrentGameType != GameType::PRIVATE || app_.IsprivateRoomCreate) {
    return HostGame(gameType, lobby);
  }
  Refuse("Room currently unavailable.");
}

// A failed host request is repeated with the same game type and lobby, but HostGame builds a new
// room id for it.
void MatchRequests::TargetHostGame(bool success, const QString& matchID, int gameType,
                                   const QString& lobby) {
  if (!success) return HostGame(gameType, lobby);
  LoggerUtils::Log(scene_, "MatchID: " + *player_.roomName + " == " + matchID);
  EnterRoom(matchID);
}

void MatchRequests::TargetJoinGame(bool success, const QString& matchID) {
  // Only a phone that comes back to its table asks to join one by name.
  success ? EnterRoom(matchID) : session_.TableClosed();
}

void MatchRequests::Target_SwitchTable(bool success, const QString& switchRoomName) {
  // The server needs both names, the room being left and the one to enter; its answer arrives in
  // Target_ForceJoinGame. A refusal here also clears the flag that SwitchTable set.
  success ? player_.Cmd_ForceJoinGame(*player_.roomName, switchRoomName) : Refuse(kNoPreviousGame);
}

void MatchRequests::Target_ForceJoinGame(bool success, const QString& switchRoomName) {
  // The switch counts as under way still: only a refused search for another table ends it.
  if (!success) return Tell(kNoPreviousGame);
  app_.isForceJoin = false;
  app_.currentRoomName = switchRoomName;
  join_.Start(true);
}

// Each reply replaces the whole list, so an empty one leaves no rooms. A text that does not parse
// is logged but not added.
void MatchRequests::Target_Rpc_MatchList(const QStringList& rooms) {
  app_.tableRoomGameDatas.clear();
  for (const QString& text : rooms) {
    LoggerUtils::Log(scene_, text);
    if (auto room = json::FromJson<TableRoomGameData>(text))
      app_.tableRoomGameDatas.push_back(*room);
  }
}

void MatchRequests::ForceSearchGameFailed() {
  player_.tasks().StopRoutines();
  scene_.Get<net::Client>().Shutdown();
  scene_.Get<UIController>().HideLoading();
}

void MatchRequests::RpcKickedOutGame(const QString& message) {
  LoggerUtils::LogError(scene_, "Kicked out. " + message);
  session_.DisconnectClient();
  if (!message.isEmpty()) scene_.Get<AlertPopuphandler>().ShowMessage(message);
}

// Clearing isInGame also stops a reconnect under way: TableConnection reads it again after its
// checks and drops the connection if the player has left. The stored room goes too, so that
// Reconnect cannot read it back. There may be no seats yet, hence the null check.
void MatchRequests::TargetRPCRemovePlayerManager() {
  join_.ClientDisconnect();
  app_.isInGame = false;
  if (TableSeats* seats = session_.seats()) seats->isPlayerstateInitialized = false;
  auto& common = scene_.Get<CommonFunctions>();
  common.ClearLastEnteredRoom();
  common.preferences().Remove(kLastEnteredRoom);
  common.preferences().Save();
  player_.tasks().StopRoutines();
  session_.DisconnectClient();
}

}  // namespace rummy
