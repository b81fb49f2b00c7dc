// The practice app's way onto the room service: it connects, joins the lobby of the chosen
// table, joins an open room of it or makes one with a fresh table, and connects again after the
// link is lost.
#pragma once

#include "platform/engine/component.h"
#include "platform/rooms/client.h"
#include "table_core/connectivity_probe.h"

namespace rummy::practice {

inline constexpr char kPointsLobby[] = "POINTRUMMY_PRIMARY";
// Private tables have a lobby of their own, and a room named for their code.
inline constexpr char kPrivateLobby[] = "Private";
inline constexpr char kRoomIsClosed[] = "Room is Closed.";
inline constexpr int kMostSeats = 5;
// The table kind's numbers, as the room's "GT" and "GM" carry them.
inline constexpr int kPrimaryTable = 2;
inline constexpr int kPointsRummy = 1;
// However a search goes, the player waits no longer than this for a table, and is then told so.
inline constexpr double kLongestEntrySeconds = 30;
inline constexpr char kNoTableFound[] = "No table could be found. Please try again.";

class RoomConnection : public engine::Component {
  Q_OBJECT

 public:
  RoomConnection(engine::Scene& scene, rooms::Client& client, ConnectivityProbe probe);

  // Signs in again with the services' token of the player who signed in now.
  void SignIn(const QString& token);
  bool isInternetConnected() const { return client_.IsConnected(); }
  bool isEnteredRoom() const { return client_.room() != nullptr; }
  // A room list of the lobby has come since it was joined.
  bool isEnteredLobby() const { return isEnteredLobby_; }

  // In the private lobby, `forceCreate` makes the private room instead of joining it.
  void JoinLobby(const QString& lobby, bool forceCreate = false);
  // The room that the private lobby joins or makes.
  void SetPrivateRoomName(const QString& name) { privateRoomName_ = name; }
  // Leaves the room, 1.5 s on, for another of the lobby: the last room is not joined again.
  void SwitchRoom();
  // Back to the room of a game that the app left without leaving the table; when it cannot be
  // joined again, the search ends with `PreviousGameGone`.
  void JoinPreviousRoom(const QString& lobby, const QString& room);
  const QString& lobby() const { return wanted_lobby_; }
  // What a room made now says of its table ("GT", "GM").
  void SetTableKind(int table, int mode) {
    table_ = table;
    mode_ = mode;
  }
  json::Node Property(const QString& key) const { return client_.Property(key); }
  QString roomName() const { return client_.room() ? client_.room()->name : QString(); }
  // While a game is on screen, a pause drops the link, and a long one ends the game.
  void SetInGame(bool in_game) { in_game_ = in_game; }
  // Leaves the lobby and forgets the search, and the room of a game to go back to.
  void StopSearching();

 Q_SIGNALS:
  void SignedIn();
  void EnteredRoom();
  // No room can be joined or made: whoever waits for one should stop, and say why.
  void JoinAbandoned(const QString& reason);
  void PreviousGameGone();
  // The service refused a request, or the sign-in, for the reason given.
  void Refused(const QString& reason);
  void ConnectionLost();
  // A room that the player asked for by name is full.
  void NamedRoomFull();
  // The app came back after more than a minute away from its game.
  void PausedTooLong();

 private:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnRoomList(const std::vector<rooms::RoomInfo>& rooms);
  // Each join waits for its answer, and no longer than a whole search may take.
  void AwaitJoin();
  engine::Routine WaitForJoin();
  void OnJoinUnanswered();
  void OnJoinFailed(rooms::JoinKind kind, rooms::JoinError error);
  // With no network at all, the link is known to be gone before it falls silent.
  void CheckNetwork();
  bool HasNoNetwork() const;
  void OnLeftRoom();
  void Abandon(rooms::JoinError error);
  void Search(const QString& lobby);
  // An empty name makes the room's name of the moment.
  void CreateRoom(const QString& name = {});
  void Disconnect(const QString& cause);
  void JoinAnyRoomBut(const QString& last);
  void GiveUpPreviousRoom();
  engine::Routine Reconnect();

  rooms::Client& client_;
  ConnectivityProbe probe_;
  QString wanted_lobby_;
  QString previous_room_;
  QString current_room_;
  std::map<QString, rooms::RoomInfo> cachedRoomList_;
  QString privateRoomName_;
  bool forceCreateRoom_ = false;
  // Once set, every room list picks a room other than the last one.
  bool isSwitchingRoom_ = false;
  bool isEnteredLobby_ = false;
  // Why this client dropped the link; a link that falls on its own has no cause of ours.
  QString disconnect_cause_;
  engine::TaskHandle reconnect_;
  engine::TaskHandle join_wait_;
  bool joining_ = false;
  // The last join went unanswered and was given up: its late answer is turned down.
  bool join_given_up_ = false;
  bool in_game_ = false;
  int table_ = kPrimaryTable;
  int mode_ = kPointsRummy;
  // The token was refused: connecting again would only be refused again.
  bool refused_ = false;
  // When the app was last paused during a game.
  QDateTime disconnectTime_;
};

}  // namespace rummy::practice
