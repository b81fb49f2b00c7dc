// The phone's requests to get into a room, and what it does with the server's replies.
#pragma once

#include "session/phone/join_flow.h"

namespace rummy {

// Lives as long as the phone's own player object.
class MatchRequests : public QObject {
  Q_OBJECT

 public:
  MatchRequests(PlayerManager& player, TableSession& session);

  void UpdatePlayerData() const { join_.SendPlayerData(); }
  void WaitForPlayerInGameState() { join_.WaitAgain(); }
  void SearchGame(int gameType, const QString& lobbyName) const;
  void JoinGame(const QString& matchID) const;
  void SearchPreviousGame() const;
  void SwitchTable() const;
  // Only notes the question in the log.
  void GetPreviousMatchDetails() const;

 private:
  void HostGame(int gameType, const QString& lobbyName) const;
  void EnterRoom(const QString& matchID);
  // Ends the table switch, and tells.
  void Refuse(const QString& message) const;
  void Tell(const QString& message) const;

  void TargetSearchGame(bool success, const QString& matchID, int gameType, const QString& lobby);
  void TargetHostGame(bool success, const QString& matchID, int gameType, const QString& lobby);
  void TargetJoinGame(bool success, const QString& matchID);
  void Target_SwitchTable(bool success, const QString& switchRoomName);
  void Target_ForceJoinGame(bool success, const QString& switchRoomName);
  void Target_Rpc_MatchList(const QStringList& rooms);
  void ForceSearchGameFailed();
  void RpcKickedOutGame(const QString& message);
  void TargetRPCRemovePlayerManager();

  PlayerManager& player_;
  TableSession& session_;
  engine::Scene& scene_;
  GameController& app_;
  // The player object's own.
  JoinFlow& join_;
};

}  // namespace rummy
