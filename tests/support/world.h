// The table server and any number of phones without screens, in one process: the shipped session
// and table code, on the virtual clock and in-memory links.
#pragma once

#include <list>

#include "foundation/pages/alert_popup.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/http/memory_web.h"
#include "platform/net/memory_link.h"
#include "session/game_controller.h"
#include "session/phone/signed_in_player.h"
#include "session/phone/table_session.h"
#include "session/server/table_room_manager.h"
#include "support/fake_device.h"
#include "support/memory_ledger.h"

namespace rummy::test {

class World;

RummyGameData TableOf(GameMode mode, int seats, int boot = 1, CashType money = CashType::SILVER,
                      int pool_point = 101);

class Phone final : public SignedInPlayer {
 public:
  Phone(World& world, const QString& player_id);

  const BackendPlayerData& Record() const override { return record; }
  QString Ticket() const override { return ticket; }

  void Enter(const RummyGameData& table);
  GameController& app() const { return scene.Get<GameController>(); }
  TableSession& session() const { return scene.Get<TableSession>(); }
  AlertPopuphandler& alert() const { return scene.Get<AlertPopuphandler>(); }
  // Empty while no alert is shown.
  QString AlertText() const { return alert().IsShown() ? alert().alertMessage() : QString(); }
  bool IsLoading() const;
  // Seated or waiting, as far as the phone knows.
  bool IsAtTable() const;

  BackendPlayerData record;
  QString ticket;
  device::FakeDevice device;
  http::MemoryClient web;
  net::MemoryDialer dialer;
  engine::Scene scene;
};

class World {
 public:
  static constexpr double kStartingBalance = 100000;

  explicit World(std::uint64_t seed = 1);

  // A second phone with the same id is the same player on another device.
  Phone& AddPhone(const QString& player_id);
  TableRoomManager& rooms() const { return server.Get<TableRoomManager>(); }
  // The oldest room's.
  const GameState& state() const { return rooms().roomList().front().gameState(); }

  engine::VirtualScheduler clock;
  engine::SeededRandom random;
  http::MemoryWeb web{clock};
  net::MemoryListener listener{clock};
  MemoryLedger ledger{clock};
  engine::Scene server{clock, random};
  std::list<Phone> phones;
};

}  // namespace rummy::test
