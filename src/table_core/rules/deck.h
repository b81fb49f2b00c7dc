// The cards that a round is played with, random draws from them, and the toss.
#pragma once

#include "platform/engine/random.h"
#include "table_core/rules/card.h"

namespace rummy {

// Ace to King, face down.
CardList WholeSuit(CardSuit suit);

// Unshuffled and face down: each deck is Clubs, Diamonds, Hearts, Spade and two printed jokers.
CardList BuildDecks(int decks);

// Both throw std::out_of_range, and change nothing, when there is no such card.
CardData TakeAt(CardList& cards, std::size_t index);
CardData TakeRandom(CardList& cards, engine::RandomSource& random);

// Aces and printed jokers are highest, and tie; between equal ranks the lower suit wins.
bool WinsToss(const CardData& card, const CardData& best);

}  // namespace rummy
