#include "bots/arrangement/discard_choice.h"

#include <algorithm>

#include "table_core/rules/rummy_rules.h"

namespace rummy {
namespace {

using enum CardsCombination;

bool CanSpareACard(const PlayerCardData& meld) {
  return meld.group.size() > 3;
}

void LoosenAnEnd(Slots& slots, PlayerCardData& meld) {
  slots.IsWild(meld.group.front()) ? slots.LoosenLast(meld) : slots.LoosenFirst(meld);
}

PlayerCardData* MeldToGiveUp(Slots& slots, const ArrangementStyle& style) {
  if (!style.savesWildCards) {
    PlayerCardData* meld = slots.LastDearestOpenMeld(/*pairs_too=*/true);
    return meld && meld->point > 0 ? meld : nullptr;
  }
  PlayerCardData* set = slots.GetMaxPointGroup(2);
  return set ? set : slots.GetMaxPointGroup(0);
}

// Moves the meld's cards to the loose ones, its first card each time.
void GiveUp(Slots& slots, PlayerCardData& meld) {
  slots.LogLine("enter");
  for (auto size = meld.group.size(); size > 0; --size) {
    slots.LogLine("enter check " + QString::number(size));
  }
  slots.LogLine("exit");
  slots.BreakUp(meld);
}

// When no meld costs anything and no card is loose: a meld of four cards or more gives up an end.
std::optional<CardData> CardFromALongMeld(Slots& slots) {
  const int longest = GetMaxCardIndex(slots);
  if (longest == 0) return std::nullopt;
  PlayerCardData& meld = slots.melds()[longest - 1];
  if (!CanSpareACard(meld)) return std::nullopt;
  LoosenAnEnd(slots, meld);
  return slots.loose().back();
}

// With no meld long enough to spare a card, one of two cards or fewer gives its first card up,
// and counts as loose cards from then on. A larger one, or an empty one, has none to give.
std::optional<CardData> CardFromTheSmallestMeld(Slots& slots) {
  const int index = GetMinCardIndex(slots);
  // A slot past the melds is one that no meld has taken yet: it holds no card to give.
  if (index == 0 || index > static_cast<int>(slots.melds().size())) return std::nullopt;
  PlayerCardData* smallest = &slots.melds()[index - 1];
  if (smallest->group.empty() || smallest->group.size() > 2) return std::nullopt;
  slots.LoosenFirst(*smallest);
  smallest->cardCombination = NONE;
  smallest->point = slots.GeneratePointForGroup(smallest->group);
  return slots.loose().back();
}

CardData HighestLooseCard(const Slots& slots, const ArrangementStyle& style) {
  const CardList& loose = slots.loose();
  const auto natural = [&](const CardData& card) { return !slots.IsWild(card); };
  const auto last_natural = std::find_if(loose.rbegin(), loose.rend(), natural);
  if (last_natural == loose.rend()) return loose.front();

  CardData choice = *last_natural;
  for (const CardData& card : std::span(loose).subspan(style.throwsAcesFirst ? 0 : 1)) {
    const bool settled = style.throwsAcesFirst && choice.rankCard == kAce;
    const bool higher = card.rankCard == kAce || (!settled && card.rankCard > choice.rankCard);
    if (natural(card) && higher) choice = card;
  }
  return choice;
}

}  // namespace

int GetMaxCardIndex(const Slots& slots) {
  const std::span melds = slots.melds();
  auto chosen = std::ranges::find_if(melds, CanSpareACard);
  if (chosen == melds.end()) {
    chosen = std::ranges::max_element(melds, std::ranges::less{},
                                      [](const PlayerCardData& meld) { return meld.group.size(); });
  }
  return chosen == melds.end() || chosen->group.empty() ? 0 : int(chosen - melds.begin()) + 1;
}

int GetMinCardIndex(const Slots& slots) {
  int first = 0;
  std::size_t fewest = SIZE_MAX;
  for (const PlayerCardData& meld : slots.melds()) {
    if (meld.group.size() < fewest) {
      first = slots.IndexOf(meld);
      fewest = meld.group.size();
    }
  }
  // A slot that no meld has taken yet holds no card.
  const PlayerCardData* unused = slots.FreeSlot();
  return unused && fewest > 0 ? slots.IndexOf(*unused) : first;
}

void FreeACard(Slots& slots) {
  slots.LogStep("BOT :: Update check3 ");
  PlayerCardData* dearest = slots.GetMaxPointGroup(0);
  const std::span melds = slots.melds();
  const auto meld = std::find_if(melds.rbegin(), melds.rend(), CanSpareACard);
  slots.LogStep("BOT :: Update check4 ");
  if (dearest) {
    slots.BreakUp(*dearest);
    return slots.LogStep("BOT :: Update check5 ");
  }
  slots.LogStep("BOT :: Update check6 ");
  if (meld == melds.rend()) return;
  if (meld->Is(SET)) {
    slots.LoosenFirst(*meld);
    return slots.LogStep("BOT :: Update check8 ");
  }
  RummyRules::SortCardModelList(meld->group);
  LoosenAnEnd(slots, *meld);
  slots.LogStep("BOT :: Update check7 ");
}

std::optional<CardData> Selectdiscard(Slots& slots, const ArrangementStyle& style) {
  if (slots.GetJockerCardCount() == std::ssize(slots.loose())) {
    if (PlayerCardData* meld = MeldToGiveUp(slots, style)) GiveUp(slots, *meld);
  }
  if (!slots.loose().empty()) return HighestLooseCard(slots, style);
  if (std::optional<CardData> card = CardFromALongMeld(slots)) return card;
  return CardFromTheSmallestMeld(slots);
}

}  // namespace rummy
