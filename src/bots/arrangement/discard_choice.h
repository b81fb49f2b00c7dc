// Which card of an arranged hand a computer player throws.
#pragma once

#include <optional>

#include "bots/arrangement/slots.h"
#include "bots/arrangement/style.h"

namespace rummy {

// For a hand that is melded to the last card: loosens the dearest meld, or else a card that a long
// meld can spare.
void FreeACard(Slots& slots);

// Of the meld slots, 1 to 6: the first with more than three cards, else the first with the most;
// 0 when every one is empty.
int GetMaxCardIndex(const Slots& slots);
// Of the meld slots, 1 to 6: the first with the fewest cards, an empty one holding none.
int GetMinCardIndex(const Slots& slots);

// May break a meld up. The card, when there is one, lies among the loose cards afterwards.
std::optional<CardData> Selectdiscard(Slots& slots, const ArrangementStyle& style);

}  // namespace rummy
