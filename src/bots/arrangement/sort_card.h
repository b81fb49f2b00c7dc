// How a computer player arranges a hand: a pure function of the cards, the wild rank and a style.
#pragma once

#include <optional>

#include "bots/arrangement/slots.h"
#include "bots/arrangement/style.h"
#include "table_core/rules/card_group.h"

namespace rummy {

struct ArrangedHand {
  GroupList groups;  // Every card, the discard included; the loose ones first, if there are any.
  std::optional<CardData> discard;
  // The player's own estimate, which is uncapped and not always what the rules would score.
  int points = 0;
  int pointsAfterDiscard = 0;
};

// Both lives once a pure run is made: the pure runs, and the sequences that have their wild card.
int GetLives(const Slots& slots);

// `cards` is usually the hand, of `cardCount` cards as dealt, and a card that the player might
// pick. The steps go to `log`.
ArrangedHand SortCard(CardList cards, int wildRank, const ArrangementStyle& style = {},
                      Slots::Log log = {}, int cardCount = kCardCount);

}  // namespace rummy
