// One playing card, its worth, and whether it is wild.
#pragma once

#include <QString>
#include <vector>

#include "platform/json/record.h"

namespace rummy {

enum class CardSuit { None = 0, Clubs = 1, Diamonds = 2, Hearts = 3, Spade = 4, Joker = 5 };

// The ranks that are not shown as a number.
enum class CardRankDesignEnum { NONE = 0, ACE = 1, JACK = 11, QUEEN = 12, KINGS = 13, JOKER = 14 };

inline constexpr int kAce = static_cast<int>(CardRankDesignEnum::ACE);
inline constexpr int kKing = static_cast<int>(CardRankDesignEnum::KINGS);
inline constexpr int kPrintedJoker = static_cast<int>(CardRankDesignEnum::JOKER);

// The cards in a hand, between turns.
inline constexpr int kCardCount = 13;

struct CardData {
  CardSuit suitCard = CardSuit::None;
  int rankCard = 0;      // 0 marks an empty slot.
  bool isClose = false;  // Face down.
  QString playerid{};    // Who last put it down.
  int cardIndex = 0;

  JSON_FIELDS(suitCard, rankCard, isClose, playerid, cardIndex)
  bool operator==(const CardData&) const = default;

  int Suit() const { return static_cast<int>(suitCard); }
  bool IsBlank() const { return rankCard == 0; }

  bool HasFaceOf(const CardData& other) const {
    return suitCard == other.suitCard && rankCard == other.rankCard;
  }

  // Printed jokers are always wild. When one is the cut joker, so are the Aces.
  bool IsJokerCard(int wildRank) const {
    return suitCard == CardSuit::Joker || rankCard == wildRank ||
           (rankCard == kAce && wildRank == kPrintedJoker);
  }

  // The penalty points of the card outside a meld.
  int Value(int wildRank) const { return IsJokerCard(wildRank) ? 0 : FaceValue(); }
  int FaceValue() const { return rankCard == kAce || rankCard > 10 ? 10 : rankCard; }
};

using CardList = std::vector<CardData>;

// The card that a command or call names by its numbers; -1 or 0 names none.
inline CardData CardOf(int rank, int suit) {
  return rank > 0 && suit > 0 ? CardData{static_cast<CardSuit>(suit), rank} : CardData{};
}

// Orders cards by rank alone.
struct CardDataListComparer {
  static int Compare(const CardData& a, const CardData& b) {
    return (a.rankCard > b.rankCard) - (a.rankCard < b.rankCard);
  }
  bool operator()(const CardData& a, const CardData& b) const { return Compare(a, b) < 0; }
};

}  // namespace rummy
