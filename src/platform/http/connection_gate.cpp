#include "platform/http/connection_gate.h"

#include <QHostAddress>
#include <QSslServer>
#include <QSslSocket>

namespace http {

QByteArray AddressKey(const QHostAddress& address) {
  bool ipv4 = false;
  const quint32 four = address.toIPv4Address(&ipv4);
  if (ipv4) return QByteArray::number(four);
  constexpr int kNetworkBytes = 8;
  const Q_IPV6ADDR six = address.toIPv6Address();
  return QByteArray(reinterpret_cast<const char*>(six.c), kNetworkBytes).toHex();
}

namespace {

// Names the gate that counts a socket.
constexpr char kCountedBy[] = "counted by gate";

}  // namespace

bool ConnectionGate::Admit(QAbstractSocket* socket) {
  if (Count(socket)) return true;
  socket->abort();
  socket->deleteLater();
  return false;
}

bool ConnectionGate::Count(QAbstractSocket* socket) {
  const auto self = reinterpret_cast<quintptr>(counts_.get());
  if (socket->property(kCountedBy).value<quintptr>() == self) return true;
  const QByteArray key = AddressKey(socket->peerAddress());
  int& from_address = counts_->per_address[key];
  if (counts_->in_all >= limits_.in_all || from_address >= limits_.per_address) {
    if (from_address == 0) counts_->per_address.remove(key);
    return false;
  }
  ++counts_->in_all;
  ++from_address;
  socket->setProperty(kCountedBy, QVariant::fromValue(self));
  QObject::connect(socket, &QObject::destroyed, [counts = counts_, key] {
    --counts->in_all;
    if (--counts->per_address[key] == 0) counts->per_address.remove(key);
  });
  return true;
}

void ConnectionGate::WatchHandshakes(QTcpServer& server) {
  auto* tls = qobject_cast<QSslServer*>(&server);
  if (!tls) return;
  QObject::connect(tls, &QSslServer::startedEncryptionHandshake, tls, [this](QSslSocket* socket) {
    if (Count(socket)) return;
    // The server deletes a socket whose handshake fails; it must not be deleted under it.
    QMetaObject::invokeMethod(socket, &QAbstractSocket::abort, Qt::QueuedConnection);
  });
}

}  // namespace http
