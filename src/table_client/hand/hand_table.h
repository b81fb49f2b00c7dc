// What the hand needs of the table that it is played at.
#pragma once

#include "platform/engine/scheduler.h"
#include "table_core/rules/card.h"

namespace rummy {

// What the table is waiting for from the local player.
enum class Move {
  None,     // There is no hand, or it is still being dealt.
  Wait,     // The hand may be arranged.
  Pick,     // Take a card, or drop.
  Put,      // Discard, or show.
  Declare,  // Hand the arrangement in.
  Out,      // Dropped or declared: the hand is dulled.
};

// The table may refuse any of these. It runs `on_complete` when it accepts, and before it reads
// the hand, which by then is without the card.
class HandTable {
 public:
  virtual ~HandTable() = default;

  virtual void GetCardFromOpenDeck() = 0;
  virtual void GetCardFromClosedDeck() = 0;
  virtual void SetAsDiscardCard(const CardData& card, engine::Action on_complete) = 0;
  virtual void SetAsFinishCard(const CardData& card, engine::Action on_complete) = 0;
  // Asks the player whether to drop, and runs `confirm` on yes. A table that asks nothing drops at
  // once.
  virtual void AskToDrop(engine::Action confirm) { confirm(); }
  virtual void SetPlayerAsDrop(engine::Action on_complete) = 0;
  virtual void Declare() = 0;
};

}  // namespace rummy
