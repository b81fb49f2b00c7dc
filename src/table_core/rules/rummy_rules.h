// The meld rules of Indian rummy and the scoring of a hand. `wildRank` is always the rank of the
// table's cut joker.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "table_core/rules/card.h"
#include "table_core/rules/card_group.h"

namespace rummy {

// No hand costs more than this, however bad it is.
inline constexpr int kMaxPoints = 80;
// Losing a round costs at least this, however good the hand is.
inline constexpr int kMinLoserPoints = 2;

// A hand as the rules see it: its groups labelled for their lives, and its penalty points.
struct JudgedHand {
  GroupList groups;
  int points = 0;
};

namespace RummyRules {

// Hears a line for the log of each group that costs points for being no meld, such as
// "25 points added INVALID". Empty when nobody listens, and then no line is made.
using Note = std::function<void(const QString&)>;

void SortCardModelList(CardList& cards);
CardList GetCloneCardDataList(CardList cards);

// The first arrangement of a hand: Spade, Hearts, Diamonds, Clubs and the rest, each by rank.
std::array<CardList, 5> SortCardDataForGrps(const CardList& cards);

// The ascending ranks under "HEARTS", "CLUBS", "SPAIDS" and "DIAMONDS", in that order.
std::vector<std::pair<QString, std::vector<int>>> GetSuitGroupedCardList(const CardList& cards);

CardList RemoveAllJoker(const CardList& cards, int wildRank);
// The wild cards alone, sorted by rank.
CardList GetAllJoker(const CardList& cards, int wildRank);
bool IsAllJoker(const CardList& cards, int wildRank);

// The penalty points of cards that form no meld.
int GetRankCount(const CardList& cards, int wildRank);

// In a pure sequence a wild card counts only as the card it is.
bool IsPureSequence(const CardList& cards);
bool IsValidSequence(const CardList& cards, int wildRank);
bool IsValidSet(const CardList& cards, int wildRank);
// Three or more copies of one card, from several decks. A wild card counts as the card it is.
bool IsValidDubleeOrTunnela(const CardList& cards);

// What one group is by itself.
CardsCombination findGroupCombination(const CardList& cards, int wildRank);

// Judges a whole hand. The labels that the groups carry in are ignored. They come back without
// the empty ones, pure sequences first, then sequences, sets, wild cards and invalid groups.
JudgedHand IsValidDeclaredGroup(GroupList groups, int wildRank, const Note& note = {});
// The same verdict, with every group left in its place.
JudgedHand JudgeInPlace(GroupList groups, int wildRank, const Note& note = {});

}  // namespace RummyRules
}  // namespace rummy
