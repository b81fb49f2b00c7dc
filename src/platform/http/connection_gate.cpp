/*
 * Counts a listener's connections by peer address and picks who makes way when places run out.
 * `FairShares` does the bookkeeping on plain ids and times, `Ledger` ties it to sockets and their
 * signals, and `ConnectionGate` is what servers use. A newcomer is judged, takes over a place if
 * it must, and is then moved by `Mark` until `Release` removes it. The entries, the shares, the
 * two orders and the two totals describe the same connections, so each change has to update them
 * together.
 */
#include "platform/http/connection_gate.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSslServer>
#include <QSslSocket>

namespace http {

// An IPv4 address mapped into IPv6 gives the same key as the plain one. The other keys are the
// first 8 bytes in hex, 16 characters, and cannot collide with an IPv4 number of at most 10
// digits.
QByteArray AddressKey(const QHostAddress& address) {
  bool ipv4 = false;
  const quint32 four = address.toIPv4Address(&ipv4);
  if (ipv4) return QByteArray::number(four);
  constexpr int kNetworkBytes = 8;
  const Q_IPV6ADDR six = address.toIPv6Address();
  return QByteArray(reinterpret_cast<const char*>(six.c), kNetworkBytes).toHex();
}

FairShares::Verdict FairShares::Judge(const QByteArray& key, double now) const {
  const auto found = shares_.constFind(key);
  const int held = found == shares_.cend() ? 0 : found->all;
  // At its own cap an address is refused outright, even if it has a spare connection to give up.
  if (held >= limits_.per_address) return {};
  // With `in_all` 10 and `kept` 4, 6 places are open to connections not kept. At least one remains
  // however large `kept` is, or nothing could ever open.
  const int unkept_places = std::max(1, limits_.in_all - limits_.kept);
  std::optional<Id> displaced;
  // This cap is tested first, and only a connection that is not kept may go, since removing a kept
  // one would free no place under it. The place gained counts towards `in_all` as well.
  if (unkept_ >= unkept_places) {
    displaced = Displace(by_unkept_, &Share::unkept, key, false, now);
  } else if (in_all_ >= limits_.in_all) {
    displaced = Displace(by_all_, &Share::all, key, true, now);
  } else {
    return {.admitted = true};
  }
  return {.admitted = displaced.has_value(), .displaced = displaced};
}

FairShares::Verdict FairShares::Admit(Id id, const QByteArray& key, double now) {
  if (entries_.contains(id)) return {.admitted = true};
  const Verdict verdict = Judge(key, now);
  if (!verdict.admitted) return {};
  if (verdict.displaced) Release(*verdict.displaced);

  // The running number orders connections marked at the same instant, so the earlier mark still
  // goes first.
  const Entry& entry = entries_[id] = {key, Place::kOpening, {now, ++last_mark_, id}};
  PlacesOf(entry).insert(entry.since);
  ++in_all_;
  ++unkept_;
  Count(key, &Share::all, by_all_, 1);
  Count(key, &Share::unkept, by_unkept_, 1);
  return verdict;
}

void FairShares::Mark(Id id, Place place, double now) {
  const auto found = entries_.find(id);
  if (found == entries_.end() || found->second.place == place) return;
  Entry& entry = found->second;
  // The old place and time are what find the connection in its set, so it has to leave before
  // either changes.
  PlacesOf(entry).erase(entry.since);
  const bool was_kept = entry.place == Place::kKept;
  entry.place = place;
  entry.since = {now, ++last_mark_, id};
  PlacesOf(entry).insert(entry.since);
  const bool kept = place == Place::kKept;
  // Going from opening to spare leaves the count alone; only a move into or out of `kKept` changes
  // it.
  if (was_kept != kept) {
    unkept_ += kept ? -1 : 1;
    Count(entry.key, &Share::unkept, by_unkept_, kept ? -1 : 1);
  }
}

void FairShares::Release(Id id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  const Entry& entry = found->second;
  PlacesOf(entry).erase(entry.since);
  --in_all_;
  if (entry.place != Place::kKept) {
    --unkept_;
    Count(entry.key, &Share::unkept, by_unkept_, -1);
  }
  Count(entry.key, &Share::all, by_all_, -1);
  // An address with no connections is forgotten, so that `shares_` does not grow with each address
  // ever seen. `entry` refers into `entries_`, which is why that is erased last.
  if (shares_.value(entry.key).all == 0) shares_.remove(entry.key);
  entries_.erase(found);
}

int FairShares::HeldBy(const QByteArray& key) const {
  return shares_.value(key).all;
}

std::optional<FairShares::Id> FairShares::Displace(const Order& order, int Share::*count,
                                                   const QByteArray& key, bool kept_too,
                                                   double now) const {
  if (order.empty()) return std::nullopt;
  // The order sorts by count first, so its last element is an address that holds the most.
  const auto& [most, richest] = *order.rbegin();
  const auto own = shares_.constFind(key);
  const int mine = own == shares_.cend() ? 0 : (*own).*count;
  // An address that holds 2 would hold 3 with the newcomer, so the richest must hold at least 4.
  // At 3 the two would merely swap shares and could go on doing so.
  if (most > mine + 1) return LeastUseful(shares_[richest], kept_too, false, now);
  if (mine == most && own != shares_.cend()) return LeastUseful(*own, kept_too, true, now);
  return std::nullopt;
}

std::optional<FairShares::Id> FairShares::LeastUseful(const Share& share, bool kept_too, bool own,
                                                      double now) const {
  const auto first = [&](Place place) -> std::optional<Id> {
    const std::set<Since>& places = share.by_place[static_cast<int>(place)];
    if (places.empty()) return std::nullopt;
    return std::get<2>(*places.begin());
  };
  // An address's own newcomer takes the place of one of its idle connections alone: one that is
  // still opening, even stalled, would have it churn its places without end.
  if (own) return first(Place::kSpare);
  const std::set<Since>& opening = share.by_place[static_cast<int>(Place::kOpening)];
  // The set begins with the oldest, so testing that one is enough. One opening since 10.0 is
  // stalled from 12.0 on.
  if (!opening.empty() && now - std::get<double>(*opening.begin()) >= kStalledSeconds) {
    return first(Place::kOpening);
  }
  if (auto spare = first(Place::kSpare)) return spare;
  if (auto opening_one = first(Place::kOpening)) return opening_one;
  return kept_too ? first(Place::kKept) : std::nullopt;
}

// Changes one count of an address and its position in `order`. The count is part of the sorted
// pair, so {3, key} is taken out before {4, key} goes in. A count of 0 has no pair, which keeps
// empty addresses out of `Displace`.
void FairShares::Count(const QByteArray& key, int Share::*count, Order& order, int change) {
  int& held = shares_[key].*count;
  if (held > 0) order.erase({held, key});
  held += change;
  if (held > 0) order.insert({held, key});
}

// The sockets' signal handlers hold this strongly, so it lives on after the gate until the last
// counted socket is destroyed.
class ConnectionGate::Ledger : public std::enable_shared_from_this<Ledger> {
 public:
  Ledger(ConnectionLimits limits, engine::Scheduler* clock) : shares_(limits), clock_(clock) {
    steady_.start();
  }

  // Whether `socket` is within the caps, once another has made way if one must; it is counted
  // from now on if it is.
  bool Count(QAbstractSocket* socket) {
    const Id id = IdOf(socket);
    if (shares_.Counts(id)) return true;
    const FairShares::Verdict verdict = shares_.Admit(id, AddressKey(socket->peerAddress()), Now());
    if (!verdict.admitted) return false;
    if (verdict.displaced) {
      // Later, since the socket may be inside a handler of its own, or in a TLS server's hands.
      auto* displaced = reinterpret_cast<QAbstractSocket*>(*verdict.displaced);
      QMetaObject::invokeMethod(displaced, &QAbstractSocket::abort, Qt::QueuedConnection);
    }
    // The place comes back as the connection ends, whoever ends it, even if the socket lingers.
    QObject::connect(socket, &QObject::destroyed,
                     [ledger = shared_from_this(), id] { ledger->shares_.Release(id); });
    // Both handlers may fire for one socket, also after it was displaced; `Release` ignores an id
    // that it no longer finds.
    QObject::connect(socket, &QAbstractSocket::stateChanged,
                     [ledger = shared_from_this(), id](QAbstractSocket::SocketState state) {
                       if (state == QAbstractSocket::UnconnectedState) ledger->shares_.Release(id);
                     });
    return true;
  }

  void Mark(const QAbstractSocket* socket, Place place) {
    shares_.Mark(IdOf(socket), place, Now());
  }

  int open() const { return shares_.open(); }

 private:
  using Id = FairShares::Id;
  static Id IdOf(const QAbstractSocket* socket) { return reinterpret_cast<quintptr>(socket); }
  double Now() const {
    // Seconds in both cases, as `kStalledSeconds` expects. Only differences between these times
    // matter, not where they start.
    return clock_ ? clock_->Now() : static_cast<double>(steady_.nsecsElapsed()) / 1e9;
  }

  FairShares shares_;
  engine::Scheduler* clock_;
  QElapsedTimer steady_;
};

ConnectionGate::ConnectionGate(ConnectionLimits limits, engine::Scheduler* clock)
    : ledger_(std::make_shared<Ledger>(limits, clock)) {}

bool ConnectionGate::Admit(QAbstractSocket* socket) {
  // A socket that has already disconnected would not report its end again and would hold its place
  // until destroyed, so it is turned away uncounted. One counted during its handshake passes here
  // without taking a second place.
  if (socket->state() == QAbstractSocket::ConnectedState && ledger_->Count(socket)) return true;
  socket->abort();
  socket->deleteLater();
  return false;
}

void ConnectionGate::WatchHandshakes(QTcpServer& server) {
  auto* tls = qobject_cast<QSslServer*>(&server);
  if (!tls) return;
  // The handler uses the gate itself, so the gate must outlive the server's handshakes.
  QObject::connect(tls, &QSslServer::startedEncryptionHandshake, tls, [this](QSslSocket* socket) {
    if (ledger_->Count(socket)) return;
    // The server deletes a socket whose handshake fails; it must not be deleted under it.
    QMetaObject::invokeMethod(socket, &QAbstractSocket::abort, Qt::QueuedConnection);
  });
}

ConnectionGate::Marker ConnectionGate::MarkerFor(QAbstractSocket* socket) const {
  // The socket serves only as an id and is not dereferenced, so the marker may be called after its
  // deletion. The weak pointer keeps a stored marker from holding the ledger.
  return [ledger = std::weak_ptr(ledger_), socket](Place place) {
    if (const auto alive = ledger.lock()) alive->Mark(socket, place);
  };
}

int ConnectionGate::open() const {
  return ledger_->open();
}

}  // namespace http
