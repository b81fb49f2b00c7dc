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
  PlayerCardData* set = slots.GetMaxPointGroup({SET});
  return set ? set : slots.GetMaxPointGroup({SEQUENCE});
}

// When no meld costs anything and no card is loose.
std::optional<CardData> CardFromAMeld(Slots& slots) {
  const auto long_meld = std::ranges::find_if(slots.melds(), CanSpareACard);
  if (long_meld == slots.melds().end()) return std::nullopt;
  LoosenAnEnd(slots, *long_meld);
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

void FreeACard(Slots& slots) {
  if (PlayerCardData* dearest = slots.GetMaxPointGroup({SET, SEQUENCE})) {
    return slots.BreakUp(*dearest);
  }
  const std::span melds = slots.melds();
  const auto meld = std::find_if(melds.rbegin(), melds.rend(), CanSpareACard);
  if (meld == melds.rend()) return;
  if (meld->Is(SET)) return slots.LoosenFirst(*meld);
  RummyRules::SortCardModelList(meld->group);
  LoosenAnEnd(slots, *meld);
}

std::optional<CardData> Selectdiscard(Slots& slots, const ArrangementStyle& style) {
  if (slots.GetJockerCardCount() == std::ssize(slots.loose())) {
    if (PlayerCardData* meld = MeldToGiveUp(slots, style)) slots.BreakUp(*meld);
  }
  return slots.loose().empty() ? CardFromAMeld(slots) : HighestLooseCard(slots, style);
}

}  // namespace rummy
