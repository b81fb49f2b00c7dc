// The networked object of one player or computer player: the only channel between a phone and the
// table server. This is its surface; the bodies are in `server/` and `phone/`.
#pragma once

#include <QPointer>

#include "platform/engine/scene.h"
#include "platform/net/clock.h"
#include "platform/net/operations.h"
#include "platform/net/synced.h"
#include "session/table_seats.h"
#include "table_core/game_manager.h"
#include "table_core/state/player_state.h"

namespace rummy {

class PlayerManager : public net::Object {
  Q_OBJECT

 public:
  static constexpr std::string_view kTypeName = "Tovrel.Orlenta.PlayerManager";

  // Names for the arguments, so that each declaration reads as a signature.
  using PlayerId = QString;
  using RoomId = QString;
  using LobbyName = QString;
  using Json = QByteArray;
  using Mode = int;
  using Rank = int;
  using Suit = int;
  using Slot = int;
  using Time = double;
  using Amount = double;
  using Success = bool;

  explicit PlayerManager(engine::Scene& scene) : Object(scene, kTypeName) {}

  // The backend's id of the player, once it has vouched for the phone: the seat whose cards this
  // phone may read.
  QString ViewerKey() const override { return *playerID; }

  // Which phones see the object: those whose own objects carry the same match id. The table
  // server gives it the match id of the room that the player enters, and none when they leave.
  class NetworkMatch {
   public:
    explicit NetworkMatch(net::Object& object) : object_(object) {}
    const QUuid& matchId() const { return object_.scope(); }
    void SetMatchId(const QUuid& id) { object_.SetScope(id); }

   private:
    net::Object& object_;
  };
  NetworkMatch networkMatch{*this};

  net::Synced<PlayerId> playerID{*this};
  net::Synced<RoomId> roomName{*this};
  net::Synced<int> playerIndex{*this};
  net::Synced<bool> isBot{*this};
  // The setters of the four: an equal value marks nothing and sends nothing.
  void NetworkplayerID(const PlayerId& value) { playerID.Set(value); }
  void NetworkroomName(const RoomId& value) { roomName.Set(value); }
  void NetworkplayerIndex(int value) { playerIndex.Set(value); }
  void NetworkisBot(bool value) { isBot.Set(value); }

  // The table controller of the player's room: set by the room on the table server, found by the
  // join on a phone. Null away from a room.
  net::NetId gameManagerNetID = 0;
  QPointer<GameManager> gameManager;

  // On the table server, the seat or waiting place of the player as the table last published it.
  const PlayerState& GetPlayerState() const { return myPlayerState; }
  const QString& GetPlayerID() const { return *playerID; }
  void SetPlayerState(const PlayerState& record) {
    myPlayerData = record.playerData;
    myPlayerState = record;
  }
  PlayerData myPlayerData;
  PlayerState myPlayerState;
  // A copy that stands in for the player's real object: its end on the server does not mark the
  // player as gone. Nothing makes one at present.
  bool isDuplicate = false;

  // On a phone: the object of the signed-in player, once its join check or its seat record says
  // so. Independent of which connection owns the object.
  bool isLocalPlayer = false;
  // A seat view bound for a while only, to be given up at the next binding.
  bool hasRandomUI = false;
  // The seat view that shows the player; null until the object is bound to one.
  SeatView* myUI = nullptr;
  // Lets the wait for the player's entry in the table state run once for the object.
  engine::TaskHandle WaitForPlayerInGameStateRoutine;

  // Asks for the turn to pass from the object's player. The table server passes no turn on a
  // phone's word: a turn ends with its discard or by its timer.
  void NextPlayerTurnCommand() {
    CmdNextPlayerTurn(*playerID, scene().Get<net::Clock>().NetworkTime());
  }

  // A discard (slot type 0) or finish card (1) of `userId`: the table server puts it at once, a
  // phone sends it.
  void PutCard(int rank, int suit, int slotType, const QString& userId, double serverTime,
               int delay, const QByteArray& data);
  // Hands the card to the table of the object's room, which shows it to every phone of the room
  // itself once it has taken it, so that a card refused is shown to nobody. The table marks its
  // own automatic discard in what it shows, so `isServer` asks for nothing more.
  void PutCardActionServer(int rank, int suit, int slotType, const QString& userId,
                           double serverTime, int delay, const QByteArray& data, bool isServer);
  // On a phone: rebuilds the hand from the table as it was decoded last.
  void ResetCards();
  // Chips fly from the pot to the seat of `playerid`; a call that names no seat shows nothing.
  void potAmountanim(double amount, const QString& playerid);

  // A phone's first word: its backend session, which tells the server who it is.
  net::Command<QString> CmdPresentSession{*this, "CmdPresentSession"};

  // Getting into a room and out of it.
  net::Command<Json, bool /*iscash*/> UpdatePlayerData{*this, "UpdatePlayerData"};
  net::Command<> Cmd_GetMatchList{*this, "Cmd_GetMatchList"};
  net::Command<PlayerId> CmdSearchPreviousGame{*this, "CmdSearchPreviousGame"};
  net::Command<> Cmd_SwitchTable{*this, "Cmd_SwitchTable"};
  net::Command<RoomId /*from*/, RoomId /*to*/> Cmd_ForceJoinGame{*this, "Cmd_ForceJoinGame"};
  net::Command<Mode, LobbyName> CmdSearchGame{*this, "CmdSearchGame"};
  net::Command<RoomId, Mode, LobbyName, Json> CmdHostGame{*this, "CmdHostGame"};
  net::Command<RoomId> CmdJoinGame{*this, "CmdJoinGame"};
  net::Command<> CmdDisconnectGame{*this, "CmdDisconnectGame"};
  net::Command<PlayerId> CmdRejoinGame{*this, "CmdRejoinGame"};
  net::Command<PlayerId, Time, Json> CmdAddPlayersToWaitingList{*this,
                                                                "CmdAddPlayersToWaitingList"};

  // Playing. A pick carries the groups after it, then those before it.
  net::Command<PlayerId, Time> CmdNextPlayerTurn{*this, "CmdNextPlayerTurn"};
  net::Command<Rank, Suit, Rank /*next*/, Suit, Json, Json, PlayerId, Time> TakeOpenCard{
      *this, "TakeOpenCard"};
  net::Command<Json, PlayerId, Time> DeclareFailed{*this, "DeclareFailed"};
  net::Command<Json, PlayerId, Time> DeclareWinner{*this, "DeclareWinner"};
  net::Command<int /*points*/, Json, PlayerId, Time> DeclareLoss{*this, "DeclareLoss"};
  net::Command<> CMD_PlayerActive{*this, "CMD_PlayerActive"};
  net::Command<int /*pcurrentstate*/, bool /*drop*/, int /*gcurrentstate*/, bool /*nextturn*/,
               PlayerId, Time>
      CheckDeclare{*this, "CheckDeclare"};
  net::Command<PlayerId, Time> Rejoin{*this, "Rejoin"};
  net::Command<PlayerId, Time> AcceptSplit{*this, "AcceptSplit"};
  net::Command<Rank, Suit, Json, Json, PlayerId, Time> TakeCloseCard{*this, "TakeCloseCard"};
  net::Command<Rank, Suit, PlayerId> TakeCloseCardOpponent{*this, "TakeCloseCardOpponent"};
  net::Command<Rank, Suit, Slot, PlayerId, Time, int /*delay*/, Json> PutCardServer{
      *this, "PutCardServer"};
  net::Command<> SuffleCards{*this, "SuffleCards"};
  net::Command<Amount, PlayerId, Time> PlayerDrop{*this, "PlayerDrop"};
  net::Command<Amount, PlayerId> PotAmountAnimServer{*this, "PotAmountAnimServer"};
  net::Command<QString> CmdSendChatMessageTable{*this, "CmdSendChatMessageTable"};
  net::Command<> cmd_TestServer{*this, "cmd_TestServer"};

  // To every phone of the room.
  net::RoomCall<QString /*message*/> RpcKickedOutGame{*this, "RpcKickedOutGame"};
  net::RoomCall<> RpcDisconnectGame{*this, "RpcDisconnectGame"};
  net::RoomCall<Amount, PlayerId> Betamountanim{*this, "Betamountanim"};
  net::RoomCall<Rank, Suit, Rank /*next*/, Suit, PlayerId> TakeOpenCardClient{*this,
                                                                              "TakeOpenCardClient"};
  net::RoomCall<> DeclareFailedClient{*this, "DeclareFailedClient"};
  net::RoomCall<Rank, Suit, PlayerId> TakeCloseCardClient{*this, "TakeCloseCardClient"};
  net::RoomCall<Rank, Suit, PlayerId> TakeCloseCardOpponentClient{*this,
                                                                  "TakeCloseCardOpponentClient"};
  net::RoomCall<Rank, Suit, Slot, PlayerId, bool /*isServer*/> PutCardClient{*this,
                                                                             "PutCardClient"};
  net::RoomCall<Amount, PlayerId> PotAmountAnimeClient{*this, "PotAmountAnimeClient"};
  net::RoomCall<QString> RPCMessage{*this, "RPCMessage"};

  // To the player's own phone.
  net::OwnerCall<> RemoveExtraCards{*this, "RemoveExtraCards"};
  net::OwnerCall<QStringList> Target_Rpc_MatchList{*this, "Target_Rpc_MatchList"};
  net::OwnerCall<Success, RoomId> Target_SwitchTable{*this, "Target_SwitchTable"};
  net::OwnerCall<Success, RoomId> Target_ForceJoinGame{*this, "Target_ForceJoinGame"};
  net::OwnerCall<> ForceSearchGameFailed{*this, "ForceSearchGameFailed"};
  net::OwnerCall<Success, RoomId, Mode, LobbyName> TargetSearchGame{*this, "TargetSearchGame"};
  net::OwnerCall<Success, RoomId, Mode, LobbyName> TargetHostGame{*this, "TargetHostGame"};
  net::OwnerCall<Success, RoomId> TargetJoinGame{*this, "TargetJoinGame"};
  net::OwnerCall<> TargetRPCRemovePlayerManager{*this, "TargetRPCRemovePlayerManager"};
  net::OwnerCall<QStringList> target_TestServer{*this, "target_TestServer"};

 Q_SIGNALS:
  void StoppedOnServer();
  void StartedOnClient();
  void StoppedOnClient();

 private:
  void OnStopServer() override { Q_EMIT StoppedOnServer(); }
  void OnStartClient() override { Q_EMIT StartedOnClient(); }
  void OnStopClient() override { Q_EMIT StoppedOnClient(); }
};

}  // namespace rummy
