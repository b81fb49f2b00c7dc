/*
 * Holds a hand as a row of slots: the first has the loose cards, and each later one takes a meld.
 * Searches sort the loose cards, then pass their positions to `MakeMeld`, which moves them into
 * the next slot; breaking up or loosening moves cards back to the end of the loose ones. Labels
 * and points are stored per slot and don't follow such moves by themselves. `GetPoint` checks the
 * labelled melds against the rules and adds up what the hand costs.
 */
#include "bots/arrangement/slots.h"

#include <algorithm>

#include "table_core/rules/deck.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy {
namespace {

// Not a library sort: the places in which it leaves the wild cards decide which of them goes where.
template <class ComesFirst>
void ExchangeSort(CardList& cards, ComesFirst comes_first) {
  // Swaps as soon as a later card should come first, so equal cards may change their order.
  for (auto place = cards.begin(); place != cards.end(); ++place) {
    for (auto later = std::next(place); later != cards.end(); ++later) {
      if (comes_first(*later, *place)) std::iter_swap(place, later);
    }
  }
}

// Pairs compare by suit first and by rank within it, so sorting by height keeps each suit
// together.
std::pair<CardSuit, int> Height(const CardData& card, AcePlace ace) {
  const bool high_ace = card.rankCard == kAce && ace == AcePlace::AboveKing;
  return {card.suitCard, high_ace ? kKing + 1 : card.rankCard};
}

}  // namespace

Slots::Slots(CardList cards, int wildRank, Log log, AcePlace secondAce)
    : wildRank(wildRank), secondAce(secondAce), log_(std::move(log)) {
  loose() = std::move(cards);
}

bool Slots::IsWild(const CardData& card) const {
  return card.rankCard == wildRank || card.rankCard == kPrintedJoker;
}

// Wild cards cost nothing: a wild card with two natural ones of face value 10 and 5 gives 15.
int Slots::GeneratePointForGroup(const CardList& cards) const {
  int points = 0;
  for (const CardData& card : cards) points += IsWild(card) ? 0 : card.FaceValue();
  return points;
}

GroupList Slots::Groups() const {
  GroupList groups;
  for (const PlayerCardData& slot : slots_) {
    if (slot.group.empty()) continue;
    // Numbered by the groups gathered so far, so empty slots leave no gaps: if only slots 1 and 3
    // hold cards, they get 0 and 1.
    groups.push_back({static_cast<int>(groups.size()), slot.cardCombination, slot.group});
  }
  return groups;
}

int Slots::GetJockerCardCount() const {
  return static_cast<int>(std::ranges::count_if(loose(), std::bind_front(&Slots::IsWild, this)));
}

int Slots::Count(CardsCombination label) const {
  return static_cast<int>(
      std::ranges::count_if(melds(), [=](const PlayerCardData& meld) { return meld.Is(label); }));
}

int Slots::GetJockerIndex() const {
  const auto wild = std::ranges::find_if(loose(), std::bind_front(&Slots::IsWild, this));
  return wild == loose().end() ? -1 : static_cast<int>(wild - loose().begin());
}

// With `isCheckPure` set, every meld labelled `SEQUENCE` counts; without it, only those that cost
// nothing.
int Slots::GetSequeanceCount(bool isCheckPure) const {
  return static_cast<int>(std::ranges::count_if(melds(), [=](const PlayerCardData& meld) {
    return meld.Is(CardsCombination::SEQUENCE) && (isCheckPure || meld.point == 0);
  }));
}

// Any `control` other than 1 or 2 looks at sets and sequences together.
PlayerCardData* Slots::GetMaxPointGroup(int control) {
  using enum CardsCombination;
  if (control == 1) return GetMaxPointGroup({SEQUENCE});
  if (control == 2) return GetMaxPointGroup({SET});
  return GetMaxPointGroup({SET, SEQUENCE});
}

PlayerCardData* Slots::GetMaxPointGroup(std::initializer_list<CardsCombination> labels) {
  PlayerCardData* dearest = nullptr;
  for (PlayerCardData& meld : melds()) {
    if (std::ranges::count(labels, meld.cardCombination) == 0) continue;
    // Starts from 0 and needs a higher value, so a free meld is never chosen and the first of
    // equals wins. Costs of 12, 20 and 20 give the second meld.
    if (meld.point > (dearest ? dearest->point : 0)) dearest = &meld;
  }
  return dearest;
}

PlayerCardData* Slots::LastDearestOpenMeld(bool pairs_too) {
  PlayerCardData* dearest = nullptr;
  for (PlayerCardData& meld : melds()) {
    const bool pair = meld.Is(CardsCombination::SET) && meld.group.size() == 2;
    const bool open = meld.Is(CardsCombination::SEQUENCE) || (pairs_too && pair);
    // Here the last of equals wins, so 12, 20 and 20 give the third. A meld that costs 0 can be
    // returned too, so callers must check its points.
    if (open && (!dearest || meld.point >= dearest->point)) dearest = &meld;
  }
  return dearest;
}

void Slots::PureOrder(AcePlace ace) {
  ExchangeSort(loose(), [=](const CardData& later, const CardData& earlier) {
    return Height(later, ace) > Height(earlier, ace);
  });
}

void Slots::WildFirstOrder(AcePlace ace) {
  ExchangeSort(loose(), [=, this](const CardData& later, const CardData& earlier) {
    // Of two wild cards each comes before the other, which a library sort does not allow. Here it
    // turns their order round: W1, W2, W3 end up as W3, W2, W1.
    return IsWild(later) || (!IsWild(earlier) && Height(later, ace) > Height(earlier, ace));
  });
}

CardData Slots::GetMaxCardData() const {
  const CardList& cards = loose();
  // The number of wild cards serves as the index of the first natural card, which holds only while
  // the wild ones lie in front. An Ace counts by its plain rank here.
  const auto first = static_cast<std::size_t>(GetJockerCardCount());
  // With no natural card left, or no card at all, a default card is returned.
  if (first >= cards.size()) return {};
  CardData choice = cards[first];
  for (std::size_t i = first + 1; i < cards.size(); ++i) {
    if (cards[i].rankCard > choice.rankCard && !IsWild(choice)) choice = cards[i];
  }
  return choice;
}

void Slots::UpdateSet() {
  for (PlayerCardData& meld : melds()) {
    if (meld.Is(CardsCombination::SET) && meld.group.size() > 2) meld.point = 0;
  }
}

// Sets are valid only with a `count` above 1 and three cards or more. The sum goes to `point1`
// when `control` is 1, otherwise to `point`.
int Slots::GetPoint(int control, int count) {
  using enum CardsCombination;
  for (PlayerCardData& meld : melds()) {
    bool valid = false;
    if (meld.Is(PURE_SEQUENCE)) {
      valid = RummyRules::IsPureSequence(meld.group);
    } else if (meld.Is(SEQUENCE)) {
      valid = RummyRules::IsValidSequence(meld.group, wildRank);
    } else if (meld.Is(SET)) {
      valid = count > 1 && meld.group.size() > 2;
    } else {
      continue;  // Loose cards, or a meld that gave up a card: they cost what they were given.
    }
    meld.point = valid ? 0 : GeneratePointForGroup(meld.group);
    // The new label lasts: later calls skip this meld and keep its price. A set judged with a
    // `count` of 1 stays invalid even if a later call passes 2.
    if (!valid) meld.cardCombination = INVALID;
  }
  // The loose cards' points are not worked out here, so they must be up to date before the call.
  int sum = slots_.front().point;
  for (const PlayerCardData& meld : melds()) sum += meld.point;
  (control == 1 ? point1 : point) = sum;
  return sum;
}

PlayerCardData* Slots::MakeMeld(const Positions& positions, CardsCombination label) {
  // With every slot taken, nothing moves and the cards stay loose.
  if (meld_count_ + 1 == slots_.size()) return nullptr;
  PlayerCardData& meld = slots_[++meld_count_];
  for (const int position : positions) {
    // Positions must ascend, as each card taken shifts the later ones down by one: 0, 1 and 4 are
    // taken at 0, 0 and 2.
    meld.group.push_back(TakeAt(loose(), position - meld.group.size()));
  }
  meld.cardCombination = label;
  if (label == CardsCombination::SEQUENCE) ++sequeancecount;
  if (label == CardsCombination::SET) ++setcount;
  // A sequence or set costs its full face value until something finds it valid and sets its points
  // to 0.
  meld.point = label == CardsCombination::PURE_SEQUENCE ? 0 : GeneratePointForGroup(meld.group);
  return &meld;
}

void Slots::BreakUp(PlayerCardData& meld) {
  std::ranges::move(meld.group, std::back_inserter(loose()));
  // The emptied slot still counts as used and is not filled again; `setcount` and `sequeancecount`
  // also stay as they were.
  meld = {};
}

// The meld must hold a card. Its label and points stay unchanged, so the caller has to update them
// if the rest is no longer a meld.
void Slots::LoosenFirst(PlayerCardData& meld) {
  loose().push_back(TakeAt(meld.group, 0));
}

void Slots::LoosenLast(PlayerCardData& meld) {
  loose().push_back(TakeAt(meld.group, meld.group.size() - 1));
}

void Slots::LogStep(QAnyStringView text) const {
  // The dump of all slots is built only when there is a log to take it.
  if (log_) log_(text.toString() + GetCardCountInGroup());
}

void Slots::LogLine(QAnyStringView text) const {
  if (log_) log_(text.toString());
}

QString Slots::GetCardCountInGroup() const {
  std::size_t total = 0;
  for (const PlayerCardData& slot : slots_) total += slot.group.size();
  QString dump = QString::number(total) + "  :::  ";
  for (const PlayerCardData& slot : slots_) {
    for (const CardData& card : slot.group) {
      dump += '\n' + QString::number(card.rankCard) + "  /  " + SuitName(card.suitCard) + "   :   ";
    }
    dump += '\n';
  }
  return dump;
}

// The argument must lie in `slots_` itself, not be a copy. Slot 0 is the loose one, so a meld's
// place in `melds()` is one less.
int Slots::IndexOf(const PlayerCardData& meld) const {
  return static_cast<int>(&meld - slots_.data());
}

// Gives the slot that the next `MakeMeld` will fill, or null when that call would fail.
const PlayerCardData* Slots::FreeSlot() const {
  return meld_count_ + 1 < slots_.size() ? &slots_[meld_count_ + 1] : nullptr;
}

QString SuitName(CardSuit suit) {
  switch (suit) {
    case CardSuit::Clubs:
      return "Clubs";
    case CardSuit::Diamonds:
      return "Diamonds";
    case CardSuit::Hearts:
      return "Hearts";
    case CardSuit::Spade:
      return "Spade";
    case CardSuit::Joker:
      return "Joker";
    case CardSuit::None:
      break;
  }
  return "None";
}

}  // namespace rummy
