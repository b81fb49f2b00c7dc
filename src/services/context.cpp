/*
 * Opens the database and the outbox in one data folder, and turns the given clock and random
 * source into timestamps and random text.
 */
#include "services/context.h"

#include <QHostAddress>

#include "platform/http/connection_gate.h"

namespace rummy::services {

QString AddressKeyOf(const QString& address) {
  const QHostAddress parsed(address);
  // A text that is not an address, the empty one included, is its own key.
  if (parsed.isNull()) return address;
  return QString::fromLatin1(http::AddressKey(parsed));
}

// PathOf reads the member `options`, so the class must keep declaring it before `db` and `outbox`.
Context::Context(Options options, const engine::Scheduler& clock, engine::RandomSource& random)
    : options(std::move(options)),
      db(PathOf("services.sqlite")),
      outbox(PathOf("outbox.jsonl")),
      clock_(clock),
      random_(random) {}

QString Context::RandomText(std::string_view alphabet, int length) {
  QString text;
  while (text.size() < length) text += alphabet[random_.Below(alphabet.size())];
  return text;
}

void Context::Send(const QString& channel, const QString& to, const QString& text) {
  outbox.Add({static_cast<double>(Now()), channel, to, text});
}

QString Context::PathOf(const QString& name) const {
  return options.data_dir.isEmpty() ? QString() : options.data_dir + '/' + name;
}

}  // namespace rummy::services
