// The phone's stay at a table, as the table screen sees it.
#pragma once

#include "foundation/constants/table_constants.h"
#include "platform/engine/scene_singleton.h"
#include "session/phone/player_channel.h"
#include "session/player_manager.h"
#include "table_core/game_manager.h"

namespace net {
class Client;
}

namespace rummy {

class GameController;
class MatchRequests;
class UIController;

class TableSession : public engine::SceneSingleton<TableSession> {
  Q_OBJECT

 public:
  // The page that a stay at a table ends on.
  enum class AfterLeaving : std::uint8_t {
    MainMenu,
    // Signed out: the stay ends at once, and the sign-in page that is showing stays.
    SignIn,
  };

  explicit TableSession(engine::Scene& scene);

  // The table controller of the room that the phone is in; null away from a room.
  GameManager* table() const { return table_; }
  // The object of this phone's connection; null while there is none.
  PlayerManager* localPlayer() const { return local_player_; }
  // Names `player` the local player when it is the object of this phone's connection: another
  // connection's object of the same account, as at a second device, could carry no request.
  void SetLocalPlayer(PlayerManager& player) {
    if (player.IsOwned()) local_player_ = &player;
  }
  // The table screen's seats; null in a scene without a table screen.
  TableSeats* seats() const { return seats_; }
  void SetSeats(TableSeats* seats) { seats_ = seats; }
  // Null for a player who has no connection to the room at the moment.
  PlayerManager* FindPlayer(const QString& playerId) const;

  bool IsConnected() const;
  // The round trip in whole milliseconds, or -1.
  int GetPing() const;

  // Gives up the seat and returns to the lobby, with or without a connection. Signed out, the
  // player is away from the table at once, however long the table takes to answer.
  void Leave(AfterLeaving next = AfterLeaving::MainMenu);
  // Asks the table to give the seat up. A failure on the way is logged, not passed on.
  void OnExitLeaveRoomToMenu(bool isforce);
  // The local player's request to be taken off the table.
  void RemoveMeFromGame(bool isforce);
  // Moves to another table at which the player still has a seat.
  void SwitchTable();
  void GetPreviousMatchDetails();
  void Reconnect();
  // Ends the connection and nothing else: a player at the table is then offered the way back.
  void ShutdownClient();
  // The alert whose button reconnects, over the reconnection panel.
  void OfferReconnection(const QString& message = StaticStrings::Reconnectalert);
  // For when a reconnection has failed: the player may try again or go to the lobby. Only while
  // the table server answers others does the seat play on.
  void OfferLobby(bool seatPlaysOn);
  // The table that the phone came back for has no seat for it, as when its server started again:
  // the lobby shows, with no word, and the wallet is read again.
  void TableClosed();
  void SendChatMessage(const QString& message);
  // Asks the table server for the record of every room this player may see; the phone logs them.
  void TestServer();
  // Ends the connection and shows the lobby, or nothing after a leave to sign in again.
  void DisconnectClient();

  // Those of the local player, which must exist.
  MatchRequests& requests() const;

 Q_SIGNALS:
  // `table()` is another one, or none.
  void TableChanged();
  // The player has come to the table, for the first time or again: the screen starts afresh from
  // the table's state. The table page is open, `isInGame` is set, and the table choice of the
  // application controller is this table's.
  void Joined();
  // The stay is over: the player left or was sent away, and the lobby is showing (unless the
  // player signed out).
  void Left();
  void ChatMessageReceived(const QString& playerId, const QString& message);
  // A player's connection to the room has come or gone.
  void PlayersChanged();

 private:
  net::Object& NewTable();
  net::Object& NewPlayer();
  void OnPlayerStarted(PlayerManager& player);
  void OnPlayerStopped(PlayerManager& player);
  void ForwardTableCalls(PlayerManager& player);
  void OnTableLost();
  void OnConnectionLost();
  // The balance of the table's money, as the wallet holds it now, into `then`.
  void ReadBalance(std::function<void(std::optional<double>)> then);

  GameController& app_;
  UIController& pages_;
  net::Client& client_;
  PlayerChannel channel_{*this};
  GameManager* table_ = nullptr;
  PlayerManager* local_player_ = nullptr;
  TableSeats* seats_ = nullptr;
  std::vector<PlayerManager*> players_;
  AfterLeaving after_leaving_ = AfterLeaving::MainMenu;
};

}  // namespace rummy
