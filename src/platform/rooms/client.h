// A client of the room service: its connection, its lobby, and a copy of the room that it is in.
#pragma once

#include <deque>

#include "platform/engine/scene_singleton.h"
#include "platform/net/heartbeat.h"
#include "platform/net/link.h"
#include "platform/rooms/protocol.h"

namespace rooms {

class Client : public engine::SceneSingleton<Client> {
  Q_OBJECT

 public:
  using WriteResult = std::function<void(bool accepted)>;

  Client(engine::Scene& scene, net::Dialer& dialer);

  // The services' token of the signed-in player; a connection signs in with it. Another
  // player's token starts without a nickname: the last one named the player before.
  void SetToken(const QString& token);
  bool HasToken() const { return !token_.isEmpty(); }
  // Ends in `Connected` or `Disconnected`; a refused sign-in says `Refused` first. Without a
  // token it does nothing.
  void Connect();
  void Disconnect();
  bool IsConnected() const { return connected_; }
  // Seconds on the service's clock.
  double Time() const { return scene().Now() + heartbeat_.clock_offset(); }

  // A new room is listed in its creator's lobby. Entering a room ends the lobby's notices.
  void JoinLobby(const QString& name);
  void LeaveLobby() { JoinLobby({}); }
  const QString& lobby() const { return lobby_; }

  // Each ends in `JoinedRoom` or `JoinFailed`. A player who lost the link is let back in by name
  // even when the room has closed since.
  void CreateRoom(const QString& name, RoomOptions options);
  void JoinRoom(const QString& name);
  void JoinRandomRoom(int expected_max_players);
  void LeaveRoom(bool keep_place = false);

  // Null outside a room. What follows does nothing there.
  const RoomState* room() const { return room_ ? &*room_ : nullptr; }
  Actor actor() const { return actor_; }
  bool IsMaster() const { return room_ && room_->master == actor_; }
  json::Node Property(const QString& key) const;

  // The room's copy changes only when the service has accepted the write. `done` runs after that
  // `PropertiesChanged`, or on a refusal, by when the copy holds the write that came first; it
  // does not run if the client is out of the room before.
  void SetProperties(json::Node values, json::Node expected = {}, WriteResult done = {});
  void SetRoomAccess(bool open, bool visible) { Send(SetAccess{open, visible}); }
  void SetNickname(const QString& nickname);

  // A player's objects go with the player. Only the master makes and removes room objects.
  void Instantiate(const QString& template_name, json::Node data);
  void InstantiateRoomObject(const QString& template_name, json::Node data);
  void DestroyObject(int object_id) { Send(Remove{object_id}); }
  void SendCall(int object_id, const QString& name, json::Node arguments, Target target);

 Q_SIGNALS:
  void Connected();
  void Disconnected();
  void RoomListUpdated(const std::vector<rooms::RoomInfo>& rooms);
  // The room's objects are announced right after.
  void JoinedRoom();
  void JoinFailed(rooms::JoinKind kind, rooms::JoinError error);
  // Also when the link ends. Every object has been announced as destroyed by then.
  void LeftRoom();
  void PlayerEntered(const rooms::Player& player);
  void PlayerLeft(const rooms::Player& player);
  void MasterChanged();
  void PropertiesChanged(const json::Node& values);
  void ObjectCreated(const rooms::NetObject& object);
  void ObjectDestroyed(int object_id);
  void Called(const rooms::Call& call);
  // The service did not carry out `request` (as named on the wire) for the reason given.
  void Refused(const QString& request, const QString& reason);

 private:
  void Send(const Request& request);
  void Receive(const QByteArray& message);
  void DropRoom();
  void AnswerWrite(bool accepted);
  engine::Routine KeepAlive();

  void On(const Pong& pong);
  void On(const RoomList& list);
  void On(const Joined& joined);
  void On(const JoinRefused& refusal);
  // These concern the room, and are skipped outside one.
  void On(const PlayerCame& came);
  void On(const PlayerWent& went);
  void On(const PropertiesWritten& written);
  void On(const WriteRefused& refusal);
  void On(const rooms::Refused& refusal);
  void On(const SetAccess& access);
  void On(const Rename& rename);
  void On(const Create& create);
  void On(const Remove& remove);
  void On(const Call& call);

  net::Dialer& dialer_;
  QString token_;
  std::unique_ptr<net::Link> link_;
  net::Heartbeat heartbeat_;
  bool connected_ = false;
  QString nickname_;
  QString lobby_;
  std::optional<RoomState> room_;
  Actor actor_ = 0;
  std::deque<WriteResult> unanswered_writes_;
};

}  // namespace rooms
