// A phone without a screen: the shipped session and table code, signed in through the services,
// which picks a card or discards when the benchmark tells it to.
#pragma once

#include "foundation/constants/deployment.h"
#include "platform/engine/scene.h"
#include "platform/http/http.h"
#include "platform/net/socket_link.h"
#include "session/phone/signed_in_player.h"
#include "support/fake_device.h"
#include "table_bench/counting_link.h"
#include "table_core/phone/table_view.h"
#include "table_core/state/table_choice.h"

namespace rummy {
class GameController;
class TablePhone;
}  // namespace rummy

namespace bench {

// What tells one published state of a table from the next as far as a turn goes.
struct TurnKey {
  int phase = -1;
  int turn_seat = -1;
  bool taken = false;
  int open_cards = 0;
  int closed_cards = 0;

  bool operator==(const TurnKey&) const = default;
};

class BenchPhone final : public rummy::SignedInPlayer, public rummy::TableView {
 public:
  // `on_state` hears every state that the phone holds, as soon as it arrives.
  BenchPhone(engine::Scheduler& scheduler, engine::RandomSource& random, http::Client& web,
             const rummy::Deployment& deployment, net::Dialer& server, Traffic& traffic,
             rummy::BackendPlayerData record, QString ticket,
             std::function<void(BenchPhone&)> on_state);
  ~BenchPhone() override;

  void Enter(const rummy::RummyGameData& table);
  // Null away from a table.
  rummy::TablePhone* table() const;
  // Empty until the table has a match.
  QString Room() const;
  // The server has given it a room.
  bool HasRoom() const;
  bool IsPlaying() const;
  bool IsMyTurn() const;
  TurnKey Key() const;
  // Picks from the closed deck, or discards once it has picked. False when the phone's own gates
  // held the command back, so that nothing was sent.
  bool Act();
  CountingLink* link() const { return dialer_.last(); }

  const rummy::BackendPlayerData& Record() const override { return record_; }
  QString Ticket() const override { return ticket_; }

  rummy::GroupList Arrangement() const override { return hand_; }
  void UpdateNetworkGame() override;
  void ResetCards() override;
  void OnRemoveExtraCard() override { ResetCards(); }
  void Exit() override {}
  bool IsDealing() const override { return false; }
  void setTableNotification(const QString&, double) override {}
  void TakeOpenCardClient(const QString&, const rummy::CardData&, const rummy::CardData&) override {
  }
  void TakeCloseCardClient(const QString&, const rummy::CardData&, bool) override {}
  void PutCardClient(const QString&, const rummy::CardData&, rummy::SlotType, bool) override {}
  void DeclareFailedClient() override {}
  void Betamountanim(const QString&, double) override {}
  void PotAmountAnimeClient(const QString&, double) override {}
  void SuffleCards() override {}

 private:
  void OnJoined();

  rummy::BackendPlayerData record_;
  QString ticket_;
  std::function<void(BenchPhone&)> on_state_;
  rummy::GroupList hand_;
  engine::TaskHandle decode_;
  CountingDialer dialer_;
  device::FakeDevice device_;
  engine::Scene scene_;
};

}  // namespace bench
