// Admits the connections of a listener within a cap in all and a cap per peer address, so that
// one caller cannot take the sockets, memory and time that the others need. Every listener of the
// programs has one.
#pragma once

#include <QAbstractSocket>
#include <QHash>
#include <QTcpServer>
#include <functional>
#include <map>
#include <memory>

namespace http {

struct ConnectionLimits {
  int in_all = 2048;
  int per_address = 64;
  // Places of `in_all` that spare connections never hold, for those that the server keeps.
  int kept = 0;
};

// A connection is spare while it waits for a caller that may never come back, such as one idle
// between requests or one that has yet to say who it is. For a newcomer beyond the cap in all, or
// beyond the places that spare ones may hold, the one spare the longest is closed; only when none
// is spare is the newcomer refused. The cap per address always refuses the newcomer.
class ConnectionGate {
 public:
  explicit ConnectionGate(ConnectionLimits limits);
  Q_DISABLE_COPY_MOVE(ConnectionGate)

  // Counts `socket`, as spare, until it closes or is destroyed, whichever comes first. One beyond
  // a cap is aborted and deleted, and false. A socket that the gate counts already passes again.
  bool Admit(QAbstractSocket* socket);
  // For a server that speaks TLS: counts each connection as its handshake starts, so that those
  // still in their handshake are within the caps too. One beyond a cap is closed before it.
  void WatchHandshakes(QTcpServer& server);

  // Marks a counted socket spare (true) or kept (false). Spare again, it goes behind those that
  // are spare already. Does nothing once the socket or the gate has gone.
  using Marker = std::function<void(bool spare)>;
  Marker MarkerFor(QAbstractSocket* socket) const;

  int open() const;

 private:
  class Ledger;
  // Shared with the sockets, which may outlive the gate.
  std::shared_ptr<Ledger> ledger_;
};

// The part of a peer's address that one party controls: the whole of an IPv4 address, the
// network of an IPv6 one.
QByteArray AddressKey(const QHostAddress& address);

}  // namespace http
