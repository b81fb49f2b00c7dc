// What server and client say to each other. A link's message is a run of packets, each its
// 32-bit length, its kind, and the fields named below.
#pragma once

#include <string_view>

#include "platform/net/heartbeat.h"
#include "platform/net/wire.h"

namespace net {

using NetId = quint32;

enum class Packet : quint8 {
  Ping = 1,   // client's time
  AddPlayer,  //
  Command,    // object, operation, arguments
  Pong,       // client's time, server's time
  Spawn,      // object, type, whether the receiver owns it, all values
  Despawn,    // object
  Update,     // object, changed values
  Call,       // object, operation, arguments
};

// Types and operations travel as a hash of their names.
constexpr quint32 NameHash(std::string_view name, quint32 hash = 2166136261) {
  for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619;
  return hash;
}

template <class... Fields>
Writer MakePacket(Packet kind, const Fields&... fields) {
  Writer packet;
  packet.Write(kind, fields...);
  return packet;
}

// A packet that could not be written is logged and left out.
void AppendPacket(QByteArray& message, const Writer& packet);
// The packet alone, as a message holds it.
QByteArray Framed(const Writer& packet);

// Calls `handle(kind, reader)` for each packet while it returns true. False when the message is
// malformed or `handle` refused a packet.
template <class Handle>
bool ForEachPacket(const QByteArray& message, Handle handle) {
  Reader packets(message);
  while (!packets.AtEnd()) {
    Reader packet(packets.Take(packets.Next<quint32>()));
    const auto kind = packet.Next<Packet>();
    if (!packet.ok() || !handle(kind, packet)) return false;
  }
  return true;
}

}  // namespace net
