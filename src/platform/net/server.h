// The authoritative side: accepts clients, gives each its player object, and keeps every client
// up to date with the objects of its room.
#pragma once

#include <map>
#include <unordered_map>

#include "platform/engine/scene_singleton.h"
#include "platform/net/clock.h"
#include "platform/net/link.h"
#include "platform/net/object.h"

namespace net {

class Connection {
  friend class Server;

  std::unique_ptr<Link> link_;
  QByteArray unsent_;
  Object* player_ = nullptr;
  double last_heard_ = 0;
  bool signed_in_ = false;
  bool closing_ = false;
};

struct RoomHash {
  std::size_t operator()(const QUuid& room) const noexcept { return qHash(room); }
};

class Server : public engine::SceneSingleton<Server>, public Clock {
 public:
  // Adds the object for a new client to the scene.
  using PlayerTemplate = std::function<Object&()>;

  // `listener` must outlive the server.
  Server(engine::Scene& scene, Listener& listener, PlayerTemplate player_template);
  ~Server() override;

  double NetworkTime() const override { return scene().Now(); }

  // Puts an object without an owner on the network.
  void Spawn(Object& object) { Spawn(object, nullptr); }
  // Closes every connection and accepts no more.
  void Stop();

  // From now on, a new client whose player object has not been `SignedIn` within `seconds` of
  // its link's opening is closed. Until this is called, clients need not sign in.
  void RequireSignIn(double seconds) { sign_in_seconds_ = seconds; }
  // The client of `player` has said who it is: it may stay, and its listener keeps its place.
  void SignedIn(const Object& player);
  // The address key of the link of `player`'s client (`Link::PeerKey`), empty for an object that
  // no client owns.
  QByteArray PeerKeyOf(const Object& player) const;

  std::size_t ConnectionCount() const { return connections_.size(); }
  std::size_t ObjectCount() const { return objects_.size(); }

 private:
  friend class Object;
  friend class Operation;

  void Start() override;
  void Accept(std::unique_ptr<Link> link);
  bool HandlePacket(Connection& connection, Packet kind, Reader& packet);
  bool HandleCommand(Connection& connection, Reader& packet);
  void Close(Connection& connection);
  engine::Routine DropSilentPeers();

  void Spawn(Object& object, Connection* owner);
  void Unspawn(Object& object);
  void EnterRoom(Object& object);
  void LeaveRoom(Object& object);
  void Show(const Object& object, Connection* to);
  void Hide(const Object& object, Connection* from);

  void Send(Connection& connection, const Writer& packet);
  void SendToObservers(const Object& object, const Writer& packet);
  // The client that views as one of `own`'s keys gets that packet instead.
  void SendToObservers(const Object& object, const Writer& packet,
                       const std::map<QString, QByteArray>& own);
  void Queue(Connection& connection, const QByteArray& framed);
  void NoteChanged(Object& object);
  void ScheduleFlush();
  void Flush();

  Listener& listener_;
  PlayerTemplate player_template_;
  // Numbered, so that they are always visited in the same order.
  std::map<quint64, Connection> connections_;
  quint64 last_connection_ = 0;
  double sign_in_seconds_ = 0;
  std::unordered_map<NetId, Object*> objects_;
  NetId last_net_id_ = 0;
  // Found on every packet sent to a room, and never walked, so kept by hash.
  std::unordered_map<QUuid, std::vector<Object*>, RoomHash> rooms_;
  Object* command_sender_ = nullptr;

  std::vector<Object*> changed_objects_;
  std::vector<Connection*> waiting_connections_;
  bool has_closing_connections_ = false;
  engine::TaskHandle flush_;
};

}  // namespace net
