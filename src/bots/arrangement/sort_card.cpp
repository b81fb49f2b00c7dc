#include "bots/arrangement/sort_card.h"

#include "bots/arrangement/discard_choice.h"
#include "bots/arrangement/searches.h"
#include "bots/arrangement/wild_placement.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy {
namespace {

using enum CardsCombination;

constexpr int kAnyNumberOfSets = kKing;
// With two sequences for its lives, a hand has no room for a third set.
constexpr int kUsefulSets = 2;

AcePlace OtherAcePlace(const ArrangementStyle& style) {
  return style.triesAceHigh ? AcePlace::AboveKing : AcePlace::Lowest;
}

bool HasWildCardsToSpare(const Slots& slots) {
  return slots.GetJockerCardCount() > 2;
}

void FindRuns(Slots& slots, const ArrangementStyle& style) {
  for (const AcePlace ace : {OtherAcePlace(style), AcePlace::Lowest}) {
    slots.SortGroupForPureSequeance(ace);
    checkPureSequence(slots, style);
  }
  GetPureUnusedJoker(slots, style);
}

void FindSequences(Slots& slots, const ArrangementStyle& style) {
  for (const AcePlace ace : {AcePlace::Lowest, OtherAcePlace(style)}) {
    slots.SortGroupForSequeance(ace);
    checkSequence(slots, style);
  }
  slots.SortGroupForSequeance(OtherAcePlace(style));
  const int sequences =
      style.countsWaitingSequences ? slots.Count(SEQUENCE) : slots.GetSequeanceCount();
  if (HasWildCardsToSpare(slots) && slots.GetPureCount() + sequences == 1) twoJockerSequance(slots);
}

void FindMelds(Slots& slots, const ArrangementStyle& style) {
  FindRuns(slots, style);
  // With both lives at hand, a set is worth more than a sequence that needs a wild card.
  if (style.fullStrength && slots.GetPureCount() > 1) CheckSet(slots, kAnyNumberOfSets);
  FindSequences(slots, style);
  if (!style.fullStrength) return;
  CheckSet(slots, kUsefulSets);
  if (slots.GetPureCount() > 0 && slots.melds().size() > 1) CheckSetWithJocker(slots, kUsefulSets);
}

bool HoldsUp(const PlayerCardData& meld, int lives, int wildRank) {
  if (meld.Is(PURE_SEQUENCE)) return RummyRules::IsPureSequence(meld.group);
  if (meld.Is(SEQUENCE)) return RummyRules::IsValidSequence(meld.group, wildRank);
  return lives > 1 && meld.group.size() > 2;
}

void RecheckMelds(Slots& slots) {
  const int runs = slots.GetPureCount();
  const int lives = runs > 0 ? runs + slots.GetSequeanceCount() : 0;
  for (PlayerCardData& meld : slots.melds()) {
    const bool valid = HoldsUp(meld, lives, slots.wildRank);
    meld.point = valid ? 0 : slots.GeneratePointForGroup(meld.group);
    if (!valid) meld.cardCombination = INVALID;
  }
}

int GetPoint(const Slots& slots) {
  int points = slots.GeneratePointForGroup(slots.loose());
  for (const PlayerCardData& meld : slots.melds()) points += meld.point;
  return points;
}

}  // namespace

ArrangedHand SortCard(CardList cards, int wildRank, const ArrangementStyle& style) {
  Slots slots(std::move(cards), wildRank);
  FindMelds(slots, style);
  PlaceWildCards(slots, style);
  if (slots.loose().empty()) FreeACard(slots);
  if (style.savesWildCards && HasWildCardsToSpare(slots) && slots.GetPureCount() > 0) {
    slots.SortGroupForSequeance(OtherAcePlace(style));
    twoJockerSequance(slots);
  }
  slots.SortGroupForPureSequeance(OtherAcePlace(style));
  const std::optional<CardData> discard = Selectdiscard(slots, style);

  if (style.rechecksMelds) RecheckMelds(slots);
  const int points = GetPoint(slots);
  const int thrown = discard ? slots.GeneratePointForGroup({*discard}) : 0;
  return {slots.Groups(), discard, points, points - thrown};
}

}  // namespace rummy
