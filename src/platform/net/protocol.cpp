/*
 * Puts a native-order 32-bit length before each packet, so 5 bytes become 9. A packet whose writer
 * failed adds nothing, which makes its framed form empty.
 */
#include "platform/net/protocol.h"

namespace net {

void AppendPacket(QByteArray& message, const Writer& packet) {
  if (!packet.ok()) return qWarning("A text is too long for the wire; its packet is not sent.");
  const auto length = static_cast<quint32>(packet.bytes().size());
  message.append(reinterpret_cast<const char*>(&length), sizeof length).append(packet.bytes());
}

QByteArray Framed(const Writer& packet) {
  QByteArray framed;
  framed.reserve(static_cast<qsizetype>(sizeof(quint32)) + packet.bytes().size());
  AppendPacket(framed, packet);
  return framed;
}

}  // namespace net
