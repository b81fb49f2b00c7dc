/*
 * Registers each operation with its object under an id, and sends its packets one of two ways:
 * commands through the object's client, calls through its server to the room or the owner. A
 * receiver finds the operation again by the same id.
 */
#include "platform/net/operations.h"

#include "platform/net/client.h"
#include "platform/net/server.h"

namespace net {

// The object's type id seeds the hash, so two types may use the same name and still get different
// ids.
Operation::Operation(Object& object, const char* name, Route route)
    : object_(object), name_(name), route_(route), id_(NameHash(name, object.type_id_)) {
  if (object.FindOperation(id_)) qFatal("The name %s is not unique on the wire.", name);
  object.operations_.push_back(this);
}

Writer Operation::Begin() const {
  return MakePacket(IsCommand() ? Packet::Command : Packet::Call, object_.net_id_, id_);
}

void Operation::Send(const Writer& packet) const {
  if (IsCommand()) {
    if (object_.client_) object_.client_->Send(packet);
  } else if (object_.server_) {
    if (route_ == Route::ToRoom) return object_.server_->SendToObservers(object_, packet);
    if (object_.owner_) object_.server_->Send(*object_.owner_, packet);
  }
}

void Operation::Send(const Writer& packet, const QString& viewer, const Writer& own) const {
  if (route_ != Route::ToRoom || !object_.server_) return Send(packet);
  object_.server_->SendToObservers(object_, packet, {{viewer, Framed(own)}});
}

bool Operation::BelongsHere() const {
  // Commands run on the server and calls elsewhere, so the two tests must agree: a call reaching a
  // server gives false == true and is refused.
  if (IsCommand() == object_.IsServer()) return true;
  const char* kind = IsCommand() ? "Command" : route_ == Route::ToRoom ? "RPC" : "TargetRPC";
  qCritical("%s %s called on %s.", kind, name_, IsCommand() ? "client" : "server");
  return false;
}

}  // namespace net
