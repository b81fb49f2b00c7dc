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
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/engine/scheduler.h"

namespace http {

struct ConnectionLimits {
  int in_all = 2048;
  int per_address = 64;
  // Places of `in_all` that connections not yet kept never hold, for those that the server keeps.
  int kept = 0;
};

// What a connection is worth to the listener, from the least: one that has yet to finish its
// handshake or its request's head, one that waits for a caller that may never come back (idle
// between requests, or yet to say who it is), and one that is busy or whose caller has said who it
// is.
enum class Place { kOpening, kSpare, kKept };

// A connection still opening this long is stalled: it makes way before any other.
inline constexpr double kStalledSeconds = 2;

// The one rule by which the places of a cap are shared among the addresses of the peers. At a cap,
// a newcomer takes the place of a connection of the address that holds the most, and only when
// that address holds more than the newcomer's would once it is in; otherwise it is refused, so
// that addresses with equal shares never take places from each other. An address that holds the
// most already may put a newcomer in the place of one of its own that is spare. Within
// an address, a stalled connection goes first, then the one spare the longest, then one still
// opening, then the one kept the longest. So an address is refused only when every place belongs
// to an address that holds no more than it does. The places that are not kept have a cap of their
// own, `in_all - kept`, shared by the same rule. Each step takes a time in the logarithm of the
// connections.
class FairShares {
 public:
  using Id = quint64;

  explicit FairShares(ConnectionLimits limits) : limits_(limits) {}

  struct Verdict {
    bool admitted = false;
    // The connection whose place the newcomer takes; it is no longer counted.
    std::optional<Id> displaced;
  };
  // What `Admit` would say of a newcomer from `key`, without counting it.
  Verdict Judge(const QByteArray& key, double now) const;
  // Counts `id`, opening from `now`, if it is admitted. An id counted already passes again.
  Verdict Admit(Id id, const QByteArray& key, double now);
  // Its worth from `now` on; a connection marked again as it was keeps its time.
  void Mark(Id id, Place place, double now);
  void Release(Id id);

  bool Counts(Id id) const { return entries_.contains(id); }
  int open() const { return in_all_; }
  int HeldBy(const QByteArray& key) const;

 private:
  using Since = std::tuple<double, quint64, Id>;
  struct Entry {
    QByteArray key;
    Place place = Place::kOpening;
    Since since;
  };
  struct Share {
    int all = 0;
    int unkept = 0;
    std::set<Since> by_place[3];
  };
  using Order = std::set<std::pair<int, QByteArray>>;

  std::optional<Id> Displace(const Order& order, int Share::*count, const QByteArray& key,
                             bool kept_too, double now) const;
  std::optional<Id> LeastUseful(const Share& share, bool kept_too, bool own, double now) const;
  void Count(const QByteArray& key, int Share::*count, Order& order, int change);
  std::set<Since>& PlacesOf(const Entry& entry) {
    return shares_[entry.key].by_place[static_cast<int>(entry.place)];
  }

  ConnectionLimits limits_;
  int in_all_ = 0;
  int unkept_ = 0;
  quint64 last_mark_ = 0;
  std::unordered_map<Id, Entry> entries_;
  QHash<QByteArray, Share> shares_;
  // The addresses by the connections that they hold, in all and not kept.
  Order by_all_;
  Order by_unkept_;
};

// Shares a listener's places by `FairShares`. A connection counts as opening; the server marks it
// as it goes on.
class ConnectionGate {
 public:
  // Times go by `clock`, or without one by the system's steady clock.
  explicit ConnectionGate(ConnectionLimits limits, engine::Scheduler* clock = nullptr);
  Q_DISABLE_COPY_MOVE(ConnectionGate)

  // Counts `socket` until it closes or is destroyed, whichever comes first. One beyond a cap is
  // aborted and deleted, and false. A socket that the gate counts already passes again.
  bool Admit(QAbstractSocket* socket);
  // For a server that speaks TLS: counts each connection as its handshake starts, so that those
  // still in their handshake are within the caps too. One beyond a cap is closed before it.
  void WatchHandshakes(QTcpServer& server);

  // Marks a counted socket. Does nothing once the socket or the gate has gone.
  using Marker = std::function<void(Place)>;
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
