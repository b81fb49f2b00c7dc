// What every part of the services works with: settings, database, clock, chance and the outbox.
#pragma once

#include "platform/engine/random.h"
#include "platform/engine/scheduler.h"
#include "services/options.h"
#include "services/store/database.h"
#include "services/store/outbox.h"

namespace rummy::services {

inline constexpr char kLettersAndDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// A stored time as "2025-01-15T12:00:00.000Z".
inline QString IsoTime(qint64 milliseconds) {
  return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(Qt::ISODateWithMs);
}

// The part of a peer's address that counts against it, as the listeners' connection caps count it:
// the whole of an IPv4 address, the network of an IPv6 one. Empty stays empty.
QString AddressKeyOf(const QString& address);

class Context {
 public:
  // Throws StorageError when the database cannot be opened.
  Context(Options options, const engine::Scheduler& clock, engine::RandomSource& random);

  // Milliseconds since 1970.
  qint64 Now() const { return clock_.UtcNow().toMSecsSinceEpoch(); }
  QString RandomText(std::string_view alphabet, int length);
  void Send(const QString& channel, const QString& to, const QString& text);
  // A file of the data folder; empty when everything is kept in memory.
  QString PathOf(const QString& name) const;

  Options options;
  Database db;
  Outbox outbox;

 private:
  const engine::Scheduler& clock_;
  engine::RandomSource& random_;
};

}  // namespace rummy::services
