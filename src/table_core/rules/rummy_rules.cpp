/*
 * Decides what each group of a hand is and what the hand costs. findGroupCombination classifies
 * one group, trying the strictest meld first, with wild cards split off to fill gaps.
 * IsValidDeclaredGroup classifies every group, sorts them by kind and passes them through Lives,
 * which depends on that order to tell whether a meld counts. JudgeInPlace wraps this for callers
 * that need their layout kept. The functions share no state, and Lives is created anew for each
 * hand.
 */
#include "table_core/rules/rummy_rules.h"

#include <algorithm>
#include <functional>
#include <set>

namespace rummy::RummyRules {
namespace {

constexpr std::size_t kShortestMeld = 3;
constexpr int kHighAce = 14;

template <typename Predicate>
CardList SortedCardsWhere(const CardList& cards, Predicate predicate) {
  CardList chosen;
  std::ranges::copy_if(cards, std::back_inserter(chosen), predicate);
  SortCardModelList(chosen);
  return chosen;
}

template <typename Member>
bool AllShare(const CardList& cards, Member member) {
  return std::ranges::adjacent_find(cards, std::not_equal_to{}, member) == cards.end();
}

// Whether cards of one suit line up, with the Ace low or high, once `fillers` gaps are filled.
bool FormRun(const CardList& cards, int fillers) {
  // A group of wild cards alone arrives here empty and is no run, as nothing fixes its suit.
  if (cards.empty() || !AllShare(cards, &CardData::suitCard)) return false;
  // All Aces of a group are low together or high together, so a run cannot wrap. Queen, King, Ace
  // passes as 12, 13, 14, while King, Ace, Two leaves ten gaps either way.
  for (const int ace : {kAce, kHighAce}) {
    std::vector<int> ranks;
    for (const CardData& card : cards) ranks.push_back(card.rankCard == kAce ? ace : card.rankCard);
    std::ranges::sort(ranks);
    // A filler cannot mend a repeated rank, and moving the Ace does not part two equal cards, so
    // the second pass is not needed.
    if (std::ranges::adjacent_find(ranks) != ranks.end()) return false;
    // The ranks spanned less the cards present are the gaps: 5 and 7 give 7 - 5 + 1 - 2 = 1, which
    // one filler closes. Spare fillers do no harm.
    if (ranks.back() - ranks.front() + 1 - std::ssize(ranks) <= fillers) return true;
  }
  return false;
}

// Labels the groups of one hand in turn. Melds count only once the hand has its two lives: a pure
// sequence, and a second sequence of any kind.
class Lives {
 public:
  // Must be called in sorted order, pure sequences first. If the first meld is not pure, the hand
  // has no pure sequence, so `first_` stays false and every later meld is refused as well.
  CardsCombination Label(CardsCombination own) {
    using enum CardsCombination;
    if (own == JOKER_ONLY || own == INVALID) return own;
    if (!first_) {
      first_ = own == PURE_SEQUENCE;
      return first_ ? FIRST_LIFE : FIRST_LIFE_REQUIRED;
    }
    if (!second_) {
      // Sets sort after sequences, so a set met here proves that there is no second sequence. A
      // second pure sequence keeps its own label.
      second_ = own != SET;
      return second_ ? own : SECOND_LIFE_REQUIRED;
    }
    // Melds beyond these still cost nothing, but go unlabelled. Pure sequence, sequence, sequence,
    // set, set becomes FIRST_LIFE, SEQUENCE, SEQUENCE, SET, NONE.
    if (++further_melds_ > kLabelledFurtherMelds) return NONE;
    return own == SET ? SET : SEQUENCE;
  }

 private:
  static constexpr int kLabelledFurtherMelds = 2;

  bool first_ = false;
  bool second_ = false;
  int further_melds_ = 0;
};

bool CostsPoints(CardsCombination label) {
  using enum CardsCombination;
  return label == FIRST_LIFE_REQUIRED || label == SECOND_LIFE_REQUIRED || label == INVALID;
}

}  // namespace

void SortCardModelList(CardList& cards) {
  std::ranges::stable_sort(cards, CardDataListComparer{});
}

CardList GetCloneCardDataList(CardList cards) {
  SortCardModelList(cards);
  return cards;
}

std::array<CardList, 5> SortCardDataForGrps(const CardList& cards) {
  constexpr std::array kSuits{CardSuit::Spade, CardSuit::Hearts, CardSuit::Diamonds,
                              CardSuit::Clubs};
  std::array<CardList, 5> groups;
  for (const CardData& card : GetCloneCardDataList(cards)) {
    // A suit that is not in the list is found at the end, index 4, which is the fifth group.
    groups[std::ranges::find(kSuits, card.suitCard) - kSuits.begin()].push_back(card);
  }
  return groups;
}

std::vector<std::pair<QString, std::vector<int>>> GetSuitGroupedCardList(const CardList& cards) {
  const auto ranks_of = [sorted = GetCloneCardDataList(cards)](CardSuit suit) {
    std::vector<int> ranks;
    for (const CardData& card : sorted) {
      if (card.suitCard == suit) ranks.push_back(card.rankCard);
    }
    return ranks;
  };
  return {{"HEARTS", ranks_of(CardSuit::Hearts)},
          {"CLUBS", ranks_of(CardSuit::Clubs)},
          {"SPAIDS", ranks_of(CardSuit::Spade)},
          {"DIAMONDS", ranks_of(CardSuit::Diamonds)}};
}

CardList RemoveAllJoker(const CardList& cards, int wildRank) {
  return SortedCardsWhere(cards, [=](const CardData& card) { return !card.IsJokerCard(wildRank); });
}

CardList GetAllJoker(const CardList& cards, int wildRank) {
  return SortedCardsWhere(cards, [=](const CardData& card) { return card.IsJokerCard(wildRank); });
}

bool IsAllJoker(const CardList& cards, int wildRank) {
  // True for no cards at all; findGroupCombination deals with empty groups before it asks.
  return GetAllJoker(cards, wildRank).size() == cards.size();
}

int GetRankCount(const CardList& cards, int wildRank) {
  int points = 0;
  for (const CardData& card : cards) points += card.Value(wildRank);
  return std::min(points, kMaxPoints);
}

bool IsPureSequence(const CardList& cards) {
  return cards.size() >= kShortestMeld && FormRun(cards, 0);
}

bool IsValidSequence(const CardList& cards, int wildRank) {
  if (cards.size() < kShortestMeld) return false;
  const CardList naturals = RemoveAllJoker(cards, wildRank);
  return FormRun(naturals, static_cast<int>(cards.size() - naturals.size()));
}

bool IsValidSet(const CardList& cards, int wildRank) {
  if (cards.size() < kShortestMeld) return false;
  const CardList naturals = RemoveAllJoker(cards, wildRank);
  if (naturals.empty() || !AllShare(naturals, &CardData::rankCard)) return false;
  std::set<CardSuit> suits;
  for (const CardData& card : naturals) suits.insert(card.suitCard);
  // Two naturals of the same suit, possible with several decks, make the set of suits smaller than
  // the group and spoil it.
  return suits.size() == naturals.size();
}

bool IsValidDubleeOrTunnela(const CardList& cards) {
  return cards.size() >= kShortestMeld && AllShare(cards, &CardData::rankCard) &&
         AllShare(cards, &CardData::suitCard);
}

CardsCombination findGroupCombination(const CardList& cards, int wildRank) {
  using enum CardsCombination;
  if (cards.empty()) return NONE;
  // A pure sequence would also pass the looser test below, so it has to be recognised first or the
  // hand would lose its first life.
  if (IsPureSequence(cards)) return PURE_SEQUENCE;
  if (IsValidSequence(cards, wildRank)) return SEQUENCE;
  if (IsValidSet(cards, wildRank)) return SET;
  // Reached by wild cards in any number, even one or two, since neither meld test accepts a group
  // without naturals.
  return IsAllJoker(cards, wildRank) ? JOKER_ONLY : INVALID;
}

JudgedHand IsValidDeclaredGroup(GroupList groups, int wildRank, const Note& note) {
  std::erase_if(groups, [](const GroupCardData& group) { return group.cardDataArray.empty(); });
  for (GroupCardData& group : groups) {
    group.cardsCombination = findGroupCombination(group.cardDataArray, wildRank);
  }
  // This order lets a pure sequence anywhere in the hand serve as the first life.
  std::ranges::stable_sort(groups, {}, &GroupCardData::cardsCombination);

  Lives lives;
  int points = 0;
  for (GroupCardData& group : groups) {
    group.cardsCombination = lives.Label(group.cardsCombination);
    if (!CostsPoints(group.cardsCombination)) continue;
    // The cap applies to each group here and to the sum at the end: groups of 50 and 45 points
    // cost 80, not 95.
    const int cost = GetRankCount(group.cardDataArray, wildRank);
    points += cost;
    if (note && group.cardsCombination == CardsCombination::INVALID) {
      note(QString::number(cost) + " points added INVALID");
    }
  }
  return {std::move(groups), std::min(points, kMaxPoints)};
}

JudgedHand JudgeInPlace(GroupList groups, int wildRank, const Note& note) {
  GroupList numbered = groups;
  // Judging sorts the groups and drops empty ones, so the copy carries each position in `groupId`
  // to lead its label back. The caller's own ids stay as they were, and empty groups keep their
  // old label.
  for (int i = 0; i < std::ssize(numbered); ++i) numbered[i].groupId = i;
  JudgedHand judged = IsValidDeclaredGroup(std::move(numbered), wildRank, note);
  for (const GroupCardData& group : judged.groups) {
    groups[group.groupId].cardsCombination = group.cardsCombination;
  }
  return {std::move(groups), judged.points};
}

}  // namespace rummy::RummyRules
