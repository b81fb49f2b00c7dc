// The greedy searches that turn loose cards into melds. Each walks the loose cards in the order in
// which they lie, so what it finds depends on the sort before it.
#pragma once

#include "bots/arrangement/slots.h"
#include "bots/arrangement/style.h"

namespace rummy {

// A run of six or more becomes two melds, and so both lives.
void checkPureSequence(Slots& slots, const ArrangementStyle& style);
// Frees a wild card at the end of a pure run for better use.
void GetPureUnusedJoker(Slots& slots, const ArrangementStyle& style);
// Cards that one wild card would make a sequence of.
void checkSequence(Slots& slots, const ArrangementStyle& style);

// Both go through the ranks from the Ace up, and stop when the hand has `most_sets` sets.
void CheckSet(Slots& slots, int most_sets);
// Pairs that one wild card would make a set of.
void CheckSetWithJocker(Slots& slots, int most_sets);

// With three wild cards or more at the front: two of them and the highest card, or a third.
void twoJockerSequance(Slots& slots);

}  // namespace rummy
