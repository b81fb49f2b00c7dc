// The server's answers to one phone's requests to get into a room, onto its table, and out again.
#pragma once

#include "session/server/admission.h"
#include "session/server/table_room_manager.h"

namespace rummy {

// Lives as long as the player object, which is in one room at a time.
class MatchCommands : public QObject {
 public:
  MatchCommands(PlayerManager& player, Admission& admission, TableRoomManager& rooms);

 private:
  void CmdSearchGame(int gameType, const QString& lobbyName);
  void CmdHostGame(const QString& matchID, int gameType, const QString& lobbyName,
                   const QByteArray& gameData);
  void CmdJoinGame(const QString& matchID);
  void CmdSearchPreviousGame(const QString& id);
  void Cmd_SwitchTable();
  void Cmd_ForceJoinGame(const QString& currentRoom, const QString& switchRoomName);
  void CmdAddPlayersToWaitingList(const QString& userID, double serverTime,
                                  const QByteArray& newPlayerDetails);
  void CmdRejoinGame(const QString& playerID);
  void CmdDisconnectGame();
  void OnStopServer();
  void ServerDisconnect(TableRoomInfo& room);
  void cmd_TestServer();

  TableRoomInfo* Room() const { return rooms_.RoomOf(player_); }
  const QString& Id() const { return *player_.playerID; }

  PlayerManager& player_;
  Admission& admission_;
  TableRoomManager& rooms_;
};

}  // namespace rummy
