#include "bots/arrangement/slots.h"

#include <algorithm>

#include "table_core/rules/deck.h"

namespace rummy {
namespace {

// Not a library sort: the places in which it leaves the wild cards decide which of them goes where.
template <class ComesFirst>
void ExchangeSort(CardList& cards, ComesFirst comes_first) {
  for (auto place = cards.begin(); place != cards.end(); ++place) {
    for (auto later = std::next(place); later != cards.end(); ++later) {
      if (comes_first(*later, *place)) std::iter_swap(place, later);
    }
  }
}

std::pair<CardSuit, int> Height(const CardData& card, AcePlace ace) {
  const bool high_ace = card.rankCard == kAce && ace == AcePlace::AboveKing;
  return {card.suitCard, high_ace ? kKing + 1 : card.rankCard};
}

}  // namespace

Slots::Slots(CardList cards, int wildRank, Log log) : wildRank(wildRank), log_(std::move(log)) {
  loose() = std::move(cards);
}

bool Slots::IsWild(const CardData& card) const {
  return card.rankCard == wildRank || card.rankCard == kPrintedJoker;
}

int Slots::GeneratePointForGroup(const CardList& cards) const {
  int points = 0;
  for (const CardData& card : cards) points += IsWild(card) ? 0 : card.FaceValue();
  return points;
}

GroupList Slots::Groups() const {
  GroupList groups;
  for (const PlayerCardData& slot : slots_) {
    if (slot.group.empty()) continue;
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

int Slots::GetSequeanceCount(bool isCheckPure) const {
  return static_cast<int>(std::ranges::count_if(melds(), [=](const PlayerCardData& meld) {
    return meld.Is(CardsCombination::SEQUENCE) && (isCheckPure || meld.point == 0);
  }));
}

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
    if (meld.point > (dearest ? dearest->point : 0)) dearest = &meld;
  }
  return dearest;
}

PlayerCardData* Slots::LastDearestOpenMeld(bool pairs_too) {
  PlayerCardData* dearest = nullptr;
  for (PlayerCardData& meld : melds()) {
    const bool pair = meld.Is(CardsCombination::SET) && meld.group.size() == 2;
    const bool open = meld.Is(CardsCombination::SEQUENCE) || (pairs_too && pair);
    if (open && (!dearest || meld.point >= dearest->point)) dearest = &meld;
  }
  return dearest;
}

void Slots::SortGroupForPureSequeance(AcePlace ace) {
  ExchangeSort(loose(), [=](const CardData& later, const CardData& earlier) {
    return Height(later, ace) > Height(earlier, ace);
  });
}

void Slots::SortGroupForSequeance(AcePlace ace) {
  ExchangeSort(loose(), [=, this](const CardData& later, const CardData& earlier) {
    return IsWild(later) || (!IsWild(earlier) && Height(later, ace) > Height(earlier, ace));
  });
}

PlayerCardData* Slots::MakeMeld(const Positions& positions, CardsCombination label) {
  if (meld_count_ + 1 == slots_.size()) return nullptr;
  PlayerCardData& meld = slots_[++meld_count_];
  for (const int position : positions) {
    meld.group.push_back(TakeAt(loose(), position - meld.group.size()));
  }
  meld.cardCombination = label;
  meld.point = label == CardsCombination::PURE_SEQUENCE ? 0 : GeneratePointForGroup(meld.group);
  return &meld;
}

void Slots::BreakUp(PlayerCardData& meld) {
  std::ranges::move(meld.group, std::back_inserter(loose()));
  meld = {};
}

void Slots::LoosenFirst(PlayerCardData& meld) {
  loose().push_back(TakeAt(meld.group, 0));
}

void Slots::LoosenLast(PlayerCardData& meld) {
  loose().push_back(TakeAt(meld.group, meld.group.size() - 1));
}

void Slots::LogStep(QAnyStringView text) const {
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

int Slots::IndexOf(const PlayerCardData& meld) const {
  return static_cast<int>(&meld - slots_.data());
}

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
