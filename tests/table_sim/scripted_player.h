// A person at a phone. Plays well enough to show, and now and then drops, shows wrongly, lets the
// time run out or walks away.
#pragma once

#include "support/world.h"
#include "table_core/phone/table_view.h"

namespace rummy::sim {

// Stands in for the table screen, so every move passes the phone's own gates.
class ScriptedPlayer final : public engine::Component, public TableView {
 public:
  ScriptedPlayer(engine::Scene& scene, test::Phone& phone);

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
  bool OneIn(int chances) const { return scene().random().Below(chances) == 0; }

  test::Phone& phone_;
  GroupList hand_;
  bool going_home_ = false;
};

}  // namespace rummy::sim
