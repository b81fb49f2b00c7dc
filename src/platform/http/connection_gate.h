// Admits the connections of a listener within a cap in all and a cap per peer address, so that
// one caller cannot take the sockets, memory and time that the others need. Every listener of the
// programs has one.
#pragma once

#include <QAbstractSocket>
#include <QHash>
#include <QTcpServer>
#include <memory>

namespace http {

struct ConnectionLimits {
  int in_all = 2048;
  int per_address = 64;
};

class ConnectionGate {
 public:
  explicit ConnectionGate(ConnectionLimits limits) : limits_(limits) {}
  Q_DISABLE_COPY_MOVE(ConnectionGate)

  // Counts `socket` until it is destroyed. One beyond a cap is aborted and deleted, and false. A
  // socket that the gate counts already passes again.
  bool Admit(QAbstractSocket* socket);
  // For a server that speaks TLS: counts each connection as its handshake starts, so that those
  // still in their handshake are within the caps too. One beyond a cap is closed before it.
  void WatchHandshakes(QTcpServer& server);

  int open() const { return counts_->in_all; }

 private:
  // Whether `socket` is within the caps; it is counted from now on if it is.
  bool Count(QAbstractSocket* socket);

  struct Counts {
    int in_all = 0;
    QHash<QByteArray, int> per_address;
  };

  ConnectionLimits limits_;
  // Shared with the sockets, which may outlive the gate.
  std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

// The part of a peer's address that one party controls: the whole of an IPv4 address, the
// network of an IPv6 one.
QByteArray AddressKey(const QHostAddress& address);

}  // namespace http
