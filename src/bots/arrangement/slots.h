// A computer player's hand while it is being arranged: the loose cards, and up to six melds.
#pragma once

#include <QAnyStringView>
#include <array>
#include <functional>
#include <span>

#include "table_core/rules/card_group.h"

namespace rummy {

struct PlayerCardData {
  CardList group;
  CardsCombination cardCombination = CardsCombination::NONE;
  int point = 0;  // What it still costs: a meld that waits for a wild card or for the lives does.

  bool Is(CardsCombination label) const { return !group.empty() && cardCombination == label; }
};

enum class AcePlace { Lowest, AboveKing };

class Slots {
 public:
  using Positions = std::vector<int>;  // Among the loose cards, ascending.
  // Takes the lines that tell the steps of an arrangement; without one, no line is made.
  using Log = std::function<void(const QString&)>;

  // `secondAce`: where the Ace lies within its suit in the orders that come second.
  Slots(CardList cards, int wildRank, Log log = {}, AcePlace secondAce = AcePlace::AboveKing);

  const int wildRank;
  const AcePlace secondAce;

  // How many the searches made so far, and how many wild cards are still to be placed.
  int purecount = 0;
  int sequeancecount = 0;
  int setcount = 0;
  int jockerCardCount = 0;

  // Unlike the rules, a computer player overlooks that a cut printed joker makes the Aces wild.
  bool IsWild(const CardData& card) const;
  int GeneratePointForGroup(const CardList& cards) const;

  PlayerCardData& looseSlot() { return slots_.front(); }
  const PlayerCardData& looseSlot() const { return slots_.front(); }
  CardList& loose() { return slots_.front().group; }
  const CardList& loose() const { return slots_.front().group; }
  // Those made so far, in that order; one that was broken up is empty.
  std::span<PlayerCardData> melds() { return std::span(slots_).subspan(1, meld_count_); }
  std::span<const PlayerCardData> melds() const {
    return std::span(slots_).subspan(1, meld_count_);
  }
  // The loose cards first; empty slots are left out.
  GroupList Groups() const;

  int GetJockerCardCount() const;
  // Where the first wild card lies among the loose cards; -1 when none is wild.
  int GetJockerIndex() const;
  int Count(CardsCombination label) const;
  int GetPureCount() const { return Count(CardsCombination::PURE_SEQUENCE); }
  // The sequences; unless `isCheckPure`, only those that have their wild card.
  int GetSequeanceCount(bool isCheckPure = false) const;
  // The first meld with one of the labels that costs most; null when none costs anything.
  PlayerCardData* GetMaxPointGroup(std::initializer_list<CardsCombination> labels);
  // By `control`: 0 looks at sets and sequences, 1 at sequences, 2 at sets.
  PlayerCardData* GetMaxPointGroup(int control);
  // The last of the sequences, or pairs too, that cost most, even if that is nothing; or null.
  PlayerCardData* LastDearestOpenMeld(bool pairs_too);

  // The loose cards by suit and then by rank, highest first; the Ace lowest in the first orders.
  void SortGroupForPureSequeance1() { PureOrder(AcePlace::Lowest); }
  void SortGroupForPureSequeance2() { PureOrder(secondAce); }
  // The wild cards first, in the reverse of the order they lay in.
  void SortGroupForSequeance1() { WildFirstOrder(AcePlace::Lowest); }
  void SortGroupForSequeance() { WildFirstOrder(secondAce); }

  // From the first loose card after as many as are wild: the highest later one, until a wild one
  // is chosen. A blank card when there is none.
  CardData GetMaxCardData() const;
  // A set of three cards or more costs nothing once the hand has both its lives.
  void UpdateSet();
  // Checks the melds against the rules, with `count` lives, and sums what the hand still costs;
  // the sum is the open card's plan when `control` is 0, the closed card's when it is 1.
  int GetPoint(int control, int count);
  int point = 0;
  int point1 = 0;

  // Null, and the cards stay loose, when no slot is free.
  PlayerCardData* MakeMeld(const Positions& positions, CardsCombination label);
  void BreakUp(PlayerCardData& meld);
  void LoosenFirst(PlayerCardData& meld);
  void LoosenLast(PlayerCardData& meld);

  bool Logs() const { return static_cast<bool>(log_); }
  // The line, followed by every card of every slot.
  void LogStep(QAnyStringView text) const;
  void LogLine(QAnyStringView text) const;
  // The cards in all, then each slot's cards, a slot a line.
  QString GetCardCountInGroup() const;
  // Of a meld, 1 to 6.
  int IndexOf(const PlayerCardData& meld) const;
  // The slot that the next meld takes, if one is left.
  const PlayerCardData* FreeSlot() const;

 private:
  void PureOrder(AcePlace ace);
  void WildFirstOrder(AcePlace ace);

  std::array<PlayerCardData, 7> slots_;
  std::size_t meld_count_ = 0;
  Log log_;
};

// As the logs name it.
QString SuitName(CardSuit suit);

}  // namespace rummy
