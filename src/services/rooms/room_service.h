// The realtime room service: lobbies of rooms in which clients share properties, objects and
// calls. It knows nothing of the game that they play.
#pragma once

#include <map>

#include "platform/engine/scene_singleton.h"
#include "services/rooms/room.h"

namespace rummy::services {

struct RoomLimits {
  // Live rooms made from one address, by all its accounts together, so that a few addresses
  // cannot take every room.
  int rooms_per_address = 8;
};

class RoomService : public engine::SceneSingleton<RoomService> {
 public:
  // A larger request closes its connection; its listener should refuse it from the frame's head.
  static constexpr int kLargestRequestBytes = 256 << 10;

  // The player that a token stands for, if any: asked at hello and again at every join, so that
  // a token that has ended since, by a sign-out or a ban, joins no room.
  using SignIn = std::function<std::optional<QString>(const QString& token)>;

  // `listener` must outlive the service.
  RoomService(engine::Scene& scene, net::Listener& listener, SignIn sign_in,
              RoomLimits limits = {});
  ~RoomService() override;

  std::size_t RoomCount() const { return rooms_.size(); }
  std::size_t ClientCount() const { return peers_.size(); }

 private:
  struct Peer {
    std::unique_ptr<net::Link> link;
    quint64 number = 0;
    // As the listener's caps key it.
    QByteArray address;
    double last_heard = 0;
    QString user_id;
    // What it signed in with: a join asks again whether that still holds.
    QString token;
    QString nickname;
    QString lobby;
    Room* room = nullptr;
    rooms::Actor actor = 0;
  };
  struct OpenRoom {
    Room room;
    engine::TaskHandle closing;
    // Who made it, for the limit on live rooms.
    QString creator;
    quint64 creator_peer = 0;
    QByteArray creator_address;
    double made = 0;
    // Since when the room is empty, or -1.
    double emptied = -1;
  };

  void Start() override;
  void Accept(std::unique_ptr<net::Link> link);
  void Receive(quint64 number, const QByteArray& message);
  void Drop(quint64 number);
  engine::Routine DropSilentPeers();

  void Handle(Peer& peer, const rooms::Hello& hello);
  void Handle(Peer& peer, const rooms::Ping& ping);
  void Handle(Peer& peer, const rooms::SetLobby& lobby);
  void Handle(Peer& peer, const rooms::Join& join);
  void Handle(Peer& peer, const rooms::Leave& leave);
  void Handle(Peer& peer, const rooms::Rename& rename);
  void Handle(Peer& peer, const rooms::SetAccess& access);
  void Handle(Peer& peer, const auto& request_to_room);

  using Choice = std::variant<OpenRoom*, rooms::JoinError>;
  Choice NewRoom(const Peer& peer, const rooms::Join& join);
  Choice NamedRoom(const Peer& peer, const QString& name);
  Choice RandomRoom(const Peer& peer, int max_players);
  void CloseRoom(const QString& name);
  // At the cap on rooms, closes a room for a newcomer of this address: one in which nobody can
  // have been dealt in, held by its one member, from the address that has made the most rooms,
  // and only while that address has more than the newcomer's would have. False when none is.
  bool MakeWayFor(const Peer& peer);
  // Makes room for one more lingering empty room by closing the one empty the longest.
  void LimitEmptyRooms();
  void Refuse(const Peer& peer, const QString& request, const QString& reason);
  void Announce(const Room& room, bool removed = false);

  net::Listener& listener_;
  SignIn sign_in_;
  RoomLimits limits_;
  std::map<quint64, Peer> peers_;
  quint64 last_peer_ = 0;
  std::map<QString, OpenRoom> rooms_;
};

}  // namespace rummy::services
