// A person at a phone. Plays well enough to show, and now and then drops, shows wrongly, lets the
// time run out, or walks away and comes back.
#pragma once

#include "support/world.h"
#include "table_core/phone/table_view.h"

namespace rummy::sim {

// Stands in for the table screen, so every move passes the phone's own gates.
class ScriptedPlayer final : public engine::Component, public TableView {
 public:
  // Goes back to `table` when it finds itself at home while the match is on.
  ScriptedPlayer(engine::Scene& scene, test::World& world, test::Phone& phone, RummyGameData table);

  // From now on the player leaves any table that they are at.
  void GoHome() { going_home_ = true; }

  GroupList Arrangement() const override { return hand_; }
  void UpdateNetworkGame() override;
  void ResetCards() override;
  void OnRemoveExtraCard() override { ResetCards(); }
  void Exit() override { phone_.session().Leave(); }
  bool IsDealing() const override { return false; }

  void setTableNotification(const QString&, double) override {}
  void TakeOpenCardClient(const QString&, const CardData&, const CardData&) override {}
  void TakeCloseCardClient(const QString&, const CardData&, bool) override {}
  void PutCardClient(const QString&, const CardData&, SlotType, bool) override {}
  void DeclareFailedClient() override {}
  void Betamountanim(const QString&, double) override {}
  void PotAmountAnimeClient(const QString&, double) override {}
  void SuffleCards() override {}

 private:
  engine::Routine Play();
  void Act(TablePhone& table);
  void Pick(TablePhone& table);
  void PutDown(TablePhone& table);
  void AnswerOffers(TablePhone& table);
  bool RoomIsOpen() const;
  bool OneIn(int chances) const { return scene().random().Below(chances) == 0; }

  const test::World& world_;
  test::Phone& phone_;
  const RummyGameData table_;
  GroupList hand_;
  QString room_;  // The last one it sat down in.
  bool going_home_ = false;
};

}  // namespace rummy::sim
