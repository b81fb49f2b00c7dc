/*
 * Runs the client's connection: it dials, applies the packets that arrive to local mirrors, and
 * pings until the server falls silent. `Receive` splits a message into packets for `HandlePacket`,
 * and a refused packet ends the connection through `Lose`. `Shutdown` does all the tearing down.
 * Templates must be registered before the server spawns their type, since an unknown type is
 * refused.
 */
#include "platform/net/client.h"

#include "platform/net/operations.h"

namespace net {

Client::Client(engine::Scene& scene, Dialer& dialer) : SceneSingleton(scene), dialer_(dialer) {
  scene.Provide<Clock>(*this);
}

void Client::RegisterTemplate(std::string_view type_name, Template make) {
  templates_[NameHash(type_name)] = std::move(make);
}

void Client::Connect() {
  if (connected_) return;
  // Replacing the link destroys one that is still dialling, so a second call before `Opened`
  // starts over.
  link_ = dialer_.Dial();
  connect(link_.get(), &Link::Received, this, &Client::Receive);
  connect(link_.get(), &Link::Closed, this, &Client::Lose);
  connect(link_.get(), &Link::Opened, this, [this] {
    connected_ = true;
    // A new heartbeat forgets the last connection's measurements and must be in place before
    // `KeepAlive` first tests for silence.
    heartbeat_ = Heartbeat(scene().Now());
    tasks().Start(KeepAlive());
  });
}

void Client::AddPlayer() {
  Send(MakePacket(Packet::AddPlayer));
}

void Client::Shutdown() {
  // Cleared first, so that whatever the mirrors send while being destroyed is dropped.
  connected_ = false;
  link_.reset();
  tasks().StopRoutines();
  // The map is emptied before the loop because each destroyed mirror calls `Forget`, which erases
  // from it.
  for (const auto& [id, object] : std::exchange(objects_, {})) object->Destroy();
}

void Client::Lose() {
  const bool was_connected = connected_;
  Shutdown();
  if (was_connected) Q_EMIT ConnectionLost();
}

void Client::Receive(const QByteArray& message) {
  heartbeat_.Heard(scene().Now());
  // A handler may shut this connection down; the rest of its message is then of no interest.
  const QPointer<Link> link = link_.get();
  // The copy keeps the bytes alive even if a handler destroys the link that delivered them.
  const bool ok = ForEachPacket(QByteArray(message), [&](Packet kind, Reader& packet) {
    return link && HandlePacket(kind, packet);
  });
  if (!ok && link) Lose();
}

bool Client::HandlePacket(Packet kind, Reader& packet) {
  if (kind == Packet::Pong) return HandlePong(packet);
  if (kind == Packet::Spawn) return HandleSpawn(packet);

  const auto found = objects_.find(packet.Next<NetId>());
  // A packet for an unknown object is ignored, not refused, as long as the id could be read.
  if (found == objects_.end()) return packet.ok();
  Object& object = *found->second;
  switch (kind) {
    case Packet::Despawn:
      object.Destroy();
      return true;
    case Packet::Update:
      object.ReadValues(packet, false);
      return packet.Finished();
    case Packet::Call: {
      const Operation* operation = object.FindOperation(packet.Next<quint32>());
      return operation && (!operation->BelongsHere() || operation->Run(packet));
    }
    default:
      return false;
  }
}

bool Client::HandlePong(Reader& packet) {
  const auto sent = packet.Next<double>();
  const auto server_time = packet.Next<double>();
  return packet.Finished() && heartbeat_.Measure(sent, server_time, scene().Now());
}

bool Client::HandleSpawn(Reader& packet) {
  const auto id = packet.Next<NetId>();
  const auto make = templates_.find(packet.Next<quint32>());
  if (make == templates_.end() || objects_.contains(id)) return false;

  Object& object = make->second();
  object.net_id_ = id;
  object.owned_ = packet.Next<bool>();
  object.ReadValues(packet, true);
  if (!packet.Finished()) {
    // `client_` is not set yet, so the mirror goes without `OnStopClient` or `Forget`.
    object.Destroy();
    return false;
  }
  // Set before `OnStartClient`, so that the hook can already send.
  object.client_ = this;
  objects_[id] = &object;
  object.OnStartClient();
  return true;
}

void Client::Send(const Writer& packet) {
  if (!connected_) return;
  QByteArray message;
  AppendPacket(message, packet);
  link_->Send(message);
}

engine::Routine Client::KeepAlive() {
  // If nothing is heard after opening at 0, the checks near 3, 6 and 9 seconds still ping and the
  // one near 12 gives up.
  while (!heartbeat_.IsSilent(scene().Now())) {
    Send(MakePacket(Packet::Ping, scene().Now()));
    co_await engine::Seconds(kPingSeconds);
  }
  // This stops the very routine that is running, so nothing may follow it.
  Lose();
}

}  // namespace net
