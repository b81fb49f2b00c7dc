#include "support/world.h"

#include "app/server_scene.h"
#include "foundation/foundation.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/table_entry.h"
#include "session/phone/phone_session.h"

namespace rummy::test {

RummyGameData TableOf(GameMode mode, int seats, int boot, CashType money, int pool_point) {
  return {.CurrentGamePlayerCount = seats,
          .CurrentAmountType = money,
          .CurrentGameMode = mode,
          .poolPoint = pool_point,
          ._GameModeModel = {.Name = "Rummy", .Id = GameTable::PRIMARY, .BootAmount = boot},
          .CurrentGameTable = GameTable::PRIMARY};
}

std::unique_ptr<net::Link> TapDialer::Dial() {
  std::unique_ptr<net::Link> link = through_.Dial();
  latest_ = link.get();
  return link;
}

void TapDialer::SendRaw(const QByteArray& message) {
  if (latest_) latest_->Send(message);
}

Phone::Phone(World& world, const QString& player_id, const QString& name)
    : record{.BackendID = player_id, .NickName = name, .MaxPing = StaticStrings::maxPing},
      ticket(world.services.IssueTicket(player_id)),
      web(world.web),
      dialer(world.listener),
      scene(world.clock, world.random) {
  AddFoundation(scene, device, web);
  scene.Provide<SignedInPlayer>(*this);
  AddPhoneSession(scene, tap);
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

World::World(const WorldOptions& options)
    : random(options.seed), services(clock, web, options.services) {
  AssembleServer(server, listener, server_web,
                 {.backend = services.ServerSettings(), .computer_players = options.bots});
  server.Start();
}

Phone& World::AddPhone(const QString& name) {
  QString& id = ids_by_name_[name];
  if (id.isEmpty()) {
    id = services.CreatePlayer();
    services.Fund(id, kStartingBalance);
  }
  return phones.emplace_back(*this, id, name);
}

}  // namespace rummy::test
