// The client's side: one connection to the server, and mirrors of the objects that it sees.
#pragma once

#include <map>
#include <optional>

#include "platform/engine/scene_singleton.h"
#include "platform/net/clock.h"
#include "platform/net/link.h"
#include "platform/net/object.h"

namespace net {

class Client : public engine::SceneSingleton<Client>, public Clock {
  Q_OBJECT

 public:
  // Adds a mirror to the scene.
  using Template = std::function<Object&()>;

  Client(engine::Scene& scene, Dialer& dialer);

  void RegisterTemplate(std::string_view type_name, Template make);

  // Starts connecting, afresh unless connected already.
  void Connect();
  bool IsConnected() const { return connected_; }
  // Asks the server for this connection's player object.
  void AddPlayer();
  // Closes the connection after what was sent, and destroys the mirrors. Safe inside a handler.
  void Shutdown();

  double NetworkTime() const override { return scene().Now() + heartbeat_.clock_offset(); }
  // In seconds; nothing until this connection's first measurement.
  std::optional<double> RoundTrip() const {
    return connected_ ? heartbeat_.round_trip() : std::nullopt;
  }

 Q_SIGNALS:
  // An open connection ended without `Shutdown` having been called.
  void ConnectionLost();

 private:
  friend class Object;
  friend class Operation;

  void Receive(const QByteArray& message);
  bool HandlePacket(Packet kind, Reader& packet);
  bool HandlePong(Reader& packet);
  bool HandleSpawn(Reader& packet);
  void Lose();
  void Forget(const Object& object) { objects_.erase(object.net_id()); }
  void Send(const Writer& packet);
  engine::Routine KeepAlive();

  Dialer& dialer_;
  std::map<quint32, Template> templates_;
  std::unique_ptr<Link> link_;
  bool connected_ = false;
  std::map<NetId, Object*> objects_;
  Heartbeat heartbeat_;
};

}  // namespace net
