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

class ConnectionGate::Ledger : public std::enable_shared_from_this<Ledger> {
 public:
  explicit Ledger(ConnectionLimits limits) : limits_(limits) {}

  // Whether `socket` is within the caps, once the longest spare has made room if it must; it is
  // counted from now on if it is.
  bool Count(QAbstractSocket* socket) {
    if (entries_.contains(socket)) return true;
    const QByteArray key = AddressKey(socket->peerAddress());
    if (per_address_.value(key) >= limits_.per_address) return false;
    const auto spare_places = static_cast<std::size_t>(std::max(1, limits_.in_all - limits_.kept));
    const bool full = in_all_ >= limits_.in_all || spare_.size() >= spare_places;
    if (full && !CloseLongestSpare()) return false;
    ++in_all_;
    ++per_address_[key];
    entries_.insert(socket, {key});
    Mark(socket, true);
    // The place comes back as the connection ends, whoever ends it, even if the socket lingers.
    QObject::connect(socket, &QObject::destroyed,
                     [ledger = shared_from_this(), socket] { ledger->Release(socket); });
    QObject::connect(socket, &QAbstractSocket::stateChanged,
                     [ledger = shared_from_this(), socket](QAbstractSocket::SocketState state) {
                       if (state == QAbstractSocket::UnconnectedState) ledger->Release(socket);
                     });
    return true;
  }

  void Mark(const QAbstractSocket* socket, bool spare) {
    const auto found = entries_.find(socket);
    if (found == entries_.end() || (found->spare_since != 0) == spare) return;
    if (spare) {
      found->spare_since = ++last_mark_;
      spare_.emplace(found->spare_since, const_cast<QAbstractSocket*>(socket));
    } else {
      spare_.erase(std::exchange(found->spare_since, 0));
    }
  }

  int open() const { return in_all_; }

 private:
  struct Entry {
    QByteArray key;
    quint64 spare_since = 0;  // 0 while kept.
  };

  void Release(const QAbstractSocket* socket) {
    const auto found = entries_.find(socket);
    if (found == entries_.end()) return;
    spare_.erase(found->spare_since);
    --in_all_;
    if (--per_address_[found->key] == 0) per_address_.remove(found->key);
    entries_.erase(found);
  }

  // Later, since the socket may be inside a handler of its own, or in a TLS server's hands.
  bool CloseLongestSpare() {
    if (spare_.empty()) return false;
    QAbstractSocket* longest = spare_.begin()->second;
    Release(longest);
    QMetaObject::invokeMethod(longest, &QAbstractSocket::abort, Qt::QueuedConnection);
    return true;
  }

  ConnectionLimits limits_;
  int in_all_ = 0;
  QHash<QByteArray, int> per_address_;
  QHash<const QAbstractSocket*, Entry> entries_;
  // By the order in which they became spare.
  std::map<quint64, QAbstractSocket*> spare_;
  quint64 last_mark_ = 0;
};

ConnectionGate::ConnectionGate(ConnectionLimits limits)
    : ledger_(std::make_shared<Ledger>(limits)) {}

bool ConnectionGate::Admit(QAbstractSocket* socket) {
  if (socket->state() == QAbstractSocket::ConnectedState && ledger_->Count(socket)) return true;
  socket->abort();
  socket->deleteLater();
  return false;
}

void ConnectionGate::WatchHandshakes(QTcpServer& server) {
  auto* tls = qobject_cast<QSslServer*>(&server);
  if (!tls) return;
  QObject::connect(tls, &QSslServer::startedEncryptionHandshake, tls, [this](QSslSocket* socket) {
    if (ledger_->Count(socket)) return;
    // The server deletes a socket whose handshake fails; it must not be deleted under it.
    QMetaObject::invokeMethod(socket, &QAbstractSocket::abort, Qt::QueuedConnection);
  });
}

ConnectionGate::Marker ConnectionGate::MarkerFor(QAbstractSocket* socket) const {
  return [ledger = std::weak_ptr(ledger_), socket](bool spare) {
    if (const auto alive = ledger.lock()) alive->Mark(socket, spare);
  };
}

int ConnectionGate::open() const {
  return ledger_->open();
}

}  // namespace http
