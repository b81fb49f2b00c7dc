/*
 * Turns client links into numbered connections, runs the commands that arrive on them, and tells
 * each client which objects appear, change and go. Packets from a link pass through HandlePacket,
 * where a refusal closes the connection. Outgoing packets gather in each connection's unsent bytes
 * until a scheduled Flush sends them. Closing only marks a connection, and Flush frees it after
 * the sends, so loops and handlers may hold references to connections until then.
 */
#include "platform/net/server.h"

#include "platform/net/operations.h"

namespace net {

Server::Server(engine::Scene& scene, Listener& listener, PlayerTemplate player_template)
    : SceneSingleton(scene), listener_(listener), player_template_(std::move(player_template)) {
  scene.Provide<Clock>(*this);
}

Server::~Server() {
  // The listener outlives the server, and the acceptor is bound to this server, so it must be
  // cleared here.
  listener_.SetAcceptor({});
}

void Server::Start() {
  listener_.SetAcceptor(std::bind_front(&Server::Accept, this));
  tasks().Start(DropSilentPeers());
}

void Server::Stop() {
  listener_.SetAcceptor({});
  for (auto& [number, connection] : connections_) Close(connection);
  // Called directly rather than awaited as a task, so that what is already queued leaves and the
  // closed connections are freed before Stop returns.
  Flush();
}

void Server::SignedIn(const Object& player) {
  Connection* owner = player.owner_;
  if (!owner || std::exchange(owner->signed_in_, true)) return;
  owner->link_->KeepPlace();
}

QByteArray Server::PeerKeyOf(const Object& player) const {
  return player.owner_ ? player.owner_->link_->PeerKey() : QByteArray();
}

void Server::Accept(std::unique_ptr<Link> link) {
  const quint64 number = ++last_connection_;
  if (sign_in_seconds_ > 0) {
    // Holds the number, not a reference: the connection may be freed before the time is up, and
    // numbers are not reused, so a failed lookup means it has gone.
    tasks().Invoke(sign_in_seconds_, [this, number] {
      const auto found = connections_.find(number);
      if (found != connections_.end() && !found->second.signed_in_) Close(found->second);
    });
  }
  // Map entries stay where they are when others come and go, so the handlers below can keep this
  // reference. Erasing the entry destroys the link that signals them too.
  Connection& connection = connections_[number];
  connection.link_ = std::move(link);
  connection.last_heard_ = NetworkTime();
  connect(connection.link_.get(), &Link::Closed, this, [this, &connection] { Close(connection); });
  connect(connection.link_.get(), &Link::Received, this,
          [this, &connection](const QByteArray& message) {
            connection.last_heard_ = NetworkTime();
            if (!ForEachPacket(
                    message, std::bind_front(&Server::HandlePacket, this, std::ref(connection)))) {
              Close(connection);
            }
          });
}

bool Server::HandlePacket(Connection& connection, Packet kind, Reader& packet) {
  // An earlier packet of the same message may have closed the connection; refusing here drops the
  // rest of that message.
  if (connection.closing_) return false;
  switch (kind) {
    case Packet::Ping:
      Send(connection, MakePacket(Packet::Pong, packet.Next<double>(), NetworkTime()));
      return packet.Finished();
    case Packet::AddPlayer:
      // A repeated request is accepted but adds no second player.
      if (!connection.player_) Spawn(player_template_(), &connection);
      return packet.Finished();
    case Packet::Command:
      return HandleCommand(connection, packet);
    default:
      return false;
  }
}

bool Server::HandleCommand(Connection& connection, Reader& packet) {
  const auto found = objects_.find(packet.Next<NetId>());
  const auto operation_id = packet.Next<quint32>();
  // From here on, false closes the connection and true merely ignores the command. Malformed
  // packets, commands sent before there is a player and unknown operations close it; a vanished
  // object or a lack of permission does not.
  if (!packet.ok() || !connection.player_) return false;
  // The object may have gone, or left the room, while the command was on its way.
  if (found == objects_.end()) return true;

  const Object& object = *found->second;
  const Operation* operation = object.FindOperation(operation_id);
  if (!operation || !operation->BelongsHere()) return false;
  // Objects outside every room share the null scope, so without the null test two of them would
  // count as being in the same room.
  const bool in_room = !object.scope_.isNull() && object.scope_ == connection.player_->scope_;
  const bool allowed =
      object.owner_ == &connection || (operation->route_ == Route::FromAnyone && in_room);
  if (!allowed) return true;

  // Set only while the body runs, so a body that needs the sender later must keep it itself.
  command_sender_ = connection.player_;
  const bool well_formed = operation->Run(packet);
  command_sender_ = nullptr;
  return well_formed;
}

// The connection is freed by the next flush, so whoever is using it right now can finish.
void Server::Close(Connection& connection) {
  // The mark comes first because unspawning a player closes its owner as well; that second call
  // then returns at once.
  if (std::exchange(connection.closing_, true)) return;
  if (connection.player_) connection.player_->Destroy();
  has_closing_connections_ = true;
  ScheduleFlush();
}

engine::Routine Server::DropSilentPeers() {
  for (;;) {
    co_await engine::Seconds(kPingSeconds);
    for (auto& [number, connection] : connections_) {
      if (NetworkTime() - connection.last_heard_ > kDeadPeerSeconds) Close(connection);
    }
  }
}

void Server::Spawn(Object& object, Connection* owner) {
  object.server_ = this;
  object.owner_ = owner;
  object.net_id_ = ++last_net_id_;
  objects_[object.net_id_] = &object;
  if (owner) owner->player_ = &object;
  // The id, owner and player must be set by now, since Show writes the first two and asks the
  // player for its viewer key. The owner gets its object before those of the room.
  Show(object, owner);
  EnterRoom(object);
  object.OnStartServer();
}

void Server::Unspawn(Object& object) {
  // Must run while the owner is still set, or that client would not be told to drop the room's
  // other objects.
  LeaveRoom(object);
  objects_.erase(object.net_id_);
  // Flush follows these raw pointers, so an object that goes must leave the list.
  if (object.dirty_) std::erase(changed_objects_, &object);
  if (Connection* owner = std::exchange(object.owner_, nullptr)) {
    owner->player_ = nullptr;
    Close(*owner);  // A client is nothing without its player object.
  }
}

void Server::EnterRoom(Object& object) {
  if (object.scope_.isNull()) return;
  std::vector<Object*>& room = rooms_[object.scope_];
  for (const Object* other : room) {
    Show(object, other->owner_);
    Show(*other, object.owner_);
  }
  // Added after the loop, so the object is not shown to its owner a second time. A player joining
  // two others causes four Spawn packets here: it is shown to both, and both are shown to it.
  room.push_back(&object);
}

void Server::LeaveRoom(Object& object) {
  const auto room = rooms_.find(object.scope_);
  if (room == rooms_.end()) return;
  // Removed before the loop, so its own client is not told to drop it.
  std::erase(room->second, &object);
  for (const Object* other : room->second) {
    Hide(object, other->owner_);
    Hide(*other, object.owner_);
  }
  if (room->second.empty()) rooms_.erase(room);
}

void Server::Show(const Object& object, Connection* to) {
  if (!to) return;
  Writer packet = MakePacket(Packet::Spawn, object.net_id_, object.type_id_, object.owner_ == to);
  object.WriteValues(packet, true, to->player_ ? to->player_->ViewerKey() : QString());
  Send(*to, packet);
}

void Server::Hide(const Object& object, Connection* from) {
  if (from) Send(*from, MakePacket(Packet::Despawn, object.net_id_));
}

void Server::Send(Connection& connection, const Writer& packet) {
  Queue(connection, Framed(packet));
}

void Server::SendToObservers(const Object& object, const Writer& packet) {
  SendToObservers(object, packet, {});
}

void Server::SendToObservers(const Object& object, const Writer& packet,
                             const std::map<QString, QByteArray>& own) {
  const QByteArray framed = Framed(packet);
  const auto framed_for = [&](const Object& viewer) -> const QByteArray& {
    if (own.empty()) return framed;
    const auto found = own.find(viewer.ViewerKey());
    return found == own.end() ? framed : found->second;
  };
  const auto room = rooms_.find(object.scope_);
  // Without a room, the owner is the only observer; an object with neither is sent to nobody.
  if (room == rooms_.end()) {
    if (object.owner_) Queue(*object.owner_, framed_for(object));
    return;
  }
  for (const Object* member : room->second) {
    if (member->owner_) Queue(*member->owner_, framed_for(*member));
  }
}

// A connection with nothing else to send shares the bytes with the others that get them.
void Server::Queue(Connection& connection, const QByteArray& framed) {
  // Empty bytes mean that the packet could not be written, so there is nothing to queue.
  if (connection.closing_ || framed.isEmpty()) return;
  if (connection.unsent_.size() + framed.size() > kLargestMessageBytes / 2) {
    connection.link_->Send(std::exchange(connection.unsent_, {}));
  }
  if (connection.unsent_.isEmpty()) {
    waiting_connections_.push_back(&connection);
    connection.unsent_ = framed;
  } else {
    connection.unsent_.append(framed);
  }
  ScheduleFlush();
}

void Server::NoteChanged(Object& object) {
  changed_objects_.push_back(&object);
  ScheduleFlush();
}

// All that one event causes leaves as one message per client, with each change written once.
void Server::ScheduleFlush() {
  if (!flush_.IsRunning()) flush_ = tasks().Invoke(0, [this] { Flush(); });
}

void Server::Flush() {
  // Updates go first, because they queue bytes for the connections sent below. The list is emptied
  // before the walk, so changes noted meanwhile go into a fresh one.
  for (Object* object : std::exchange(changed_objects_, {})) {
    Writer packet = MakePacket(Packet::Update, object->net_id_);
    object->WriteValues(packet, false);
    std::map<QString, QByteArray> own;
    // These viewers get a version of the update written for them, and everyone else the common
    // one. All versions are written before ClearDirty.
    for (const QString& viewer : object->OwnViewers(false)) {
      Writer theirs = MakePacket(Packet::Update, object->net_id_);
      object->WriteValues(theirs, false, viewer);
      own.emplace(viewer, Framed(theirs));
    }
    object->ClearDirty();
    SendToObservers(*object, packet, own);
  }
  for (Connection* connection : std::exchange(waiting_connections_, {})) {
    // An early send in Queue empties the bytes and lets the connection be listed twice; the second
    // entry finds nothing left.
    if (!connection->unsent_.isEmpty()) {
      connection->link_->Send(std::exchange(connection->unsent_, {}));
    }
  }
  // Freed last, since the waiting list held plain pointers to connections, and a closing one still
  // gets what was queued before it closed.
  if (std::exchange(has_closing_connections_, false)) {
    std::erase_if(connections_, [](const auto& entry) { return entry.second.closing_; });
  }
}

}  // namespace net
