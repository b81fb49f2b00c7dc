// The realtime room service: lobbies of rooms in which clients share properties, objects and
// calls. It knows nothing of the game that they play.
#pragma once

#include <map>

#include "platform/engine/scene_singleton.h"
#include "services/rooms/room.h"

namespace rummy::services {

class RoomService : public engine::SceneSingleton<RoomService> {
 public:
  // `listener` must outlive the service.
  RoomService(engine::Scene& scene, net::Listener& listener);
  ~RoomService() override;

  std::size_t RoomCount() const { return rooms_.size(); }
  std::size_t ClientCount() const { return peers_.size(); }

 private:
  struct Peer {
    std::unique_ptr<net::Link> link;
    double last_heard = 0;
    QString user_id;
    QString nickname;
    QString lobby;
    Room* room = nullptr;
    rooms::Actor actor = 0;
  };
  struct OpenRoom {
    Room room;
    engine::TaskHandle closing;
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
  void Announce(const Room& room, bool removed = false);

  net::Listener& listener_;
  std::map<quint64, Peer> peers_;
  quint64 last_peer_ = 0;
  std::map<QString, OpenRoom> rooms_;
};

}  // namespace rummy::services
