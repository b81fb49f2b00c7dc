#include "support/world.h"

#include "foundation/foundation.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/table_entry.h"
#include "session/phone/phone_session.h"
#include "session/server/server_session.h"

namespace rummy::test {
namespace {

constexpr auto kTicketPrefix = "ticket of ";

SessionVerdict Verify(MemoryLedger& ledger, const QString& ticket) {
  using Outcome = SessionVerdict::Outcome;
  if (ledger.IsAway()) return {Outcome::Unreachable};
  const QString id = ticket.mid(std::strlen(kTicketPrefix));
  if (!ticket.startsWith(kTicketPrefix) || !ledger.wallets.contains(id)) return {Outcome::Refused};
  const double balance = static_cast<double>(ledger.wallets[id]) / 100;
  return {Outcome::Verified, id, id, balance, balance};
}

}  // namespace

RummyGameData TableOf(GameMode mode, int seats, int boot, CashType money, int pool_point) {
  return {.CurrentGamePlayerCount = seats,
          .CurrentAmountType = money,
          .CurrentGameMode = mode,
          .poolPoint = pool_point,
          ._GameModeModel = {.Name = "Rummy", .Id = GameTable::PRIMARY, .BootAmount = boot},
          .CurrentGameTable = GameTable::PRIMARY};
}

Phone::Phone(World& world, const QString& player_id)
    : record{.BackendID = player_id, .NickName = player_id, .MaxPing = StaticStrings::maxPing},
      ticket(kTicketPrefix + player_id),
      web(world.web),
      dialer(world.listener),
      scene(world.clock, world.random) {
  AddFoundation(scene, device, web);
  scene.Provide<SignedInPlayer>(*this);
  AddPhoneSession(scene, dialer);
  scene.Start();
}

void Phone::Enter(const RummyGameData& table) {
  app().SetCurrentGameData(table);
  scene.Get<TableEntry>().JoinRummy();
}

bool Phone::IsLoading() const {
  return UIController::IsShown(scene.Get<UIController>().loading);
}

bool Phone::IsAtTable() const {
  const GameManager* table = session().table();
  return table && app().isInGame && table->gameState.FindPlayerInGame(record.BackendID);
}

World::World(std::uint64_t seed) : random(seed) {
  web.Serve(Deployment().probe_url, [](const http::Request&) { return http::Response{204}; });
  server.Own<Deployment>();
  server.Own<http::Client, http::MemoryClient>(web);
  auto& logger = server.Add<LoggerUtils>();
  AddServerSession(server, listener, ledger, [this, &logger](const QString& ticket, auto done) {
    constexpr double kRoundTripSeconds = 0.02;
    logger.tasks().Invoke(kRoundTripSeconds, [=, this] { done(Verify(ledger, ticket)); });
  });
  server.Start();
}

Phone& World::AddPhone(const QString& player_id) {
  ledger.wallets.try_emplace(player_id, MemoryLedger::ToPaise(kStartingBalance));
  return phones.emplace_back(*this, player_id);
}

}  // namespace rummy::test
