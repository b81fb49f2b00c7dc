// The table screen, as the phone's half of the table sees it.
#pragma once

#include "table_core/state/payloads.h"

namespace rummy {

class TableView {
 public:
  virtual ~TableView() = default;

  // The table state has been decoded anew.
  virtual void UpdateNetworkGame() = 0;
  virtual void setTableNotification(const QString& message, double seconds) = 0;
  virtual void Exit() = 0;

  // The hand as the player has arranged it. Labels and points are worked out from the cards.
  virtual GroupList Arrangement() const = 0;
  virtual bool IsDealing() const = 0;
  // The cards of a dealt hand, as the phone's application has it.
  virtual int CardCount() const { return kCardCount; }
  // Rebuilds the hand from the decoded seat.
  virtual void ResetCards() = 0;
  // Takes the card that was picked last, if it is still there, out of the hand.
  virtual void OnRemoveExtraCard() = 0;

  // Animations. Picks and chips come only while `ActionGate::CheckForAniminateCards` holds.
  // `next` is the card that comes to light: blank when the pile is empty.
  virtual void TakeOpenCardClient(const QString& playerId, const CardData& card,
                                  const CardData& next) = 0;
  // Without `intoHand` the card stays face down on its own player's phone too.
  virtual void TakeCloseCardClient(const QString& playerId, const CardData& card,
                                   bool intoHand) = 0;
  virtual void PutCardClient(const QString& playerId, const CardData& card, SlotType slot,
                             bool isServer) = 0;
  virtual void DeclareFailedClient() = 0;
  virtual void Betamountanim(const QString& playerId, double amount) = 0;
  virtual void PotAmountAnimeClient(const QString& playerId, double amount) = 0;
  virtual void SuffleCards() = 0;
};

}  // namespace rummy
