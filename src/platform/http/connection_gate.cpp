#include "platform/http/connection_gate.h"

#include <QHostAddress>

namespace http {

QByteArray AddressKey(const QHostAddress& address) {
  bool ipv4 = false;
  const quint32 four = address.toIPv4Address(&ipv4);
  if (ipv4) return QByteArray::number(four);
  constexpr int kNetworkBytes = 8;
  const Q_IPV6ADDR six = address.toIPv6Address();
  return QByteArray(reinterpret_cast<const char*>(six.c), kNetworkBytes).toHex();
}

bool ConnectionGate::Admit(QAbstractSocket* socket) {
  const QByteArray key = AddressKey(socket->peerAddress());
  int& from_address = counts_->per_address[key];
  if (counts_->in_all >= limits_.in_all || from_address >= limits_.per_address) {
    if (from_address == 0) counts_->per_address.remove(key);
    socket->abort();
    socket->deleteLater();
    return false;
  }
  ++counts_->in_all;
  ++from_address;
  QObject::connect(socket, &QObject::destroyed, [counts = counts_, key] {
    --counts->in_all;
    if (--counts->per_address[key] == 0) counts->per_address.remove(key);
  });
  return true;
}

}  // namespace http
