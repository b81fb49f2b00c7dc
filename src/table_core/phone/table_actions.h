// What the player can do at the table. `OnComplete` runs just before a request really leaves the
// phone, and not at all when it is refused.
#pragma once

#include "table_core/phone/action_gate.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy {

class TableActions {
 public:
  TableActions(TableMirror& mirror, ActionGate& gate, TableChannel& channel)
      : mirror_(mirror), gate_(gate), channel_(channel) {}

  // The card joins the hand when the server's call comes back.
  void GetCardFromOpenDeck(const engine::Action& OnComplete = {});
  void GetCardFromClosedDeck(const engine::Action& OnComplete = {});
  // `OnComplete` takes the card out of the hand: the groups that remain are sent with it. `delay`
  // goes with the request as it is.
  void SetAsDiscardCard(CardData discardCard, const engine::Action& OnComplete = {}, int delay = 0);

  // These three wait for the connectivity probe first.
  void SetAsFinishCardAndDeclareCards(CardData finishCard, engine::Action OnComplete = {});
  void SetPlayerAsDrop(engine::Action OnComplete = {});
  // Declares as the shower, or as a loser once the round has its winner.
  void VerifyAndDeclard(engine::Action OnComplete = {});

  void RejoinYes();
  // Also says that the player is eliminated, and leaves the table.
  void RejoinNo();
  void SplitPriceAccept();
  // The table screen hands in its groups each time it judges them. The server takes groups only
  // with a move, so they go no further.
  void UpdatePlayerDeckCards(const GroupList& /*playerCards*/) {}

 private:
  void PutCard(const CardData& card, SlotType slot, const engine::Action& OnComplete,
               int delay = 0);
  void Declare();
  void CheckInternetAndProceed(engine::Action OnSuccess);
  // The records of the groups after and before `card` is picked.
  std::pair<QByteArray, QByteArray> PickRecords(const CardData& card) const;
  JudgedHand Hand() const;

  TableMirror& mirror_;
  ActionGate& gate_;
  TableChannel& channel_;
};

}  // namespace rummy
