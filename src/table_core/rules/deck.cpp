/*
 * Builds packs suit by suit, and removes each drawn card from its list so that it cannot be drawn
 * from there again.
 */
#include "table_core/rules/deck.h"

namespace rummy {
namespace {

constexpr int kJokersPerDeck = 2;

int TossValue(const CardData& card) {
  // Lifts the Ace to the printed joker's value for the toss alone; the card keeps its own rank.
  return card.rankCard == kAce ? kPrintedJoker : card.rankCard;
}

}  // namespace

CardList WholeSuit(CardSuit suit) {
  CardList cards;
  for (int rank = kAce; rank <= kKing; ++rank) cards.push_back({suit, rank, true});
  return cards;
}

CardList BuildDecks(int decks) {
  using enum CardSuit;
  CardList cards;
  for (int deck = 0; deck < decks; ++deck) {
    for (const CardSuit suit : {Clubs, Diamonds, Hearts, Spade}) {
      std::ranges::move(WholeSuit(suit), std::back_inserter(cards));
    }
    cards.insert(cards.end(), kJokersPerDeck, {Joker, kPrintedJoker, true});
  }
  return cards;
}

CardData TakeAt(CardList& cards, std::size_t index) {
  CardData card = cards.at(index);
  cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
  return card;
}

CardData TakeRandom(CardList& cards, engine::RandomSource& random) {
  return TakeAt(cards, random.Below(static_cast<std::uint32_t>(cards.size())));
}

bool WinsToss(const CardData& card, const CardData& best) {
  // Suits decide only between equal ranks, not equal toss values, so an Ace and a printed joker
  // never beat each other and `best` stands.
  return TossValue(card) > TossValue(best) ||
         (card.rankCard == best.rankCard && card.suitCard < best.suitCard);
}

}  // namespace rummy
