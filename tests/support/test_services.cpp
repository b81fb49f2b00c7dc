/*
 * Runs the services inside the test and registers their handler with the in-memory web under their
 * public address. Clients reach them by request, while the helpers here act on the domain
 * directly, so a test can pay in money or read balances without signing in.
 */
#include "support/test_services.h"

#include <QRegularExpression>

namespace rummy::test {
namespace {

using services::Currency;
using services::Place;

services::Options Quick(services::Options options) {
  options.cheap_password_hashes = true;
  return options;
}

}  // namespace

// Seeded by the time, so that services started again do not repeat their tokens.
TestServices::TestServices(engine::Scheduler& clock, http::MemoryWeb& web,
                           services::Options options)
    : web_(web),
      random_(clock.UtcNow().toMSecsSinceEpoch()),
      services_(Quick(std::move(options)), clock, random_) {
  SetReachable(true);
}

void TestServices::SetReachable(bool reachable) {
  const QUrl origin = domain().context.options.public_url;
  if (!reachable) return web_.Withdraw(origin);
  // The handler holds `this`, so it must be withdrawn before the services go, as the destructor
  // does.
  web_.Serve(origin, [this](const http::Request& request) { return services_.Handle(request); });
}

BackendSettings TestServices::ServerSettings() const {
  return {.server_credential = [credential = services_.table_server_credential()] {
    return credential;
  }};
}

void TestServices::Fund(const QString& player, double rupees, services::Purse purse) {
  domain().ledger.Move(
      "deposit", player,
      {{Place::Outside(), Place::Wallet(player, purse), services::ToPaise(rupees)}});
}

std::map<QString, qint64> TestServices::Pots() {
  auto pots = domain().ledger.Pots(Currency::Cash);
  // A token already present keeps its cash entry, since merge does not add amounts up.
  pots.merge(domain().ledger.Pots(Currency::Chips));
  return pots;
}

QString TestServices::LatestCode(const QString& recipient) {
  QString text;
  for (const services::Message& message : domain().context.outbox.Messages()) {
    // Later messages overwrite earlier ones, so the newest wins; without any, the result is empty.
    if (message.to == recipient) text = message.text;
  }
  return QRegularExpression("[0-9]{4}").match(text).captured();
}

double TestServices::Balance(const QString& player, services::Purse purse) {
  return services::ToRupees(domain().ledger.Balance(Place::Wallet(player, purse)));
}

bool TestServices::Approve(const QString& what, const QString& player) {
  for (const QString& line : RunOperatorCommand(domain(), {"details", player}).lines) {
    // The space keeps a longer first word from matching. A line "bank 17 open" gives the words
    // approve-bank, the player and 17.
    if (line.startsWith(what + ' '))
      return Operate({"approve-" + what, player, line.section(' ', 1, 1)});
  }
  return false;
}

}  // namespace rummy::test
