#include "bots/arrangement/sort_card.h"

#include <tuple>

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
  const std::pair<AcePlace, const char*> passes[] = {
      {OtherAcePlace(style), "BOT :: checkPureSequence 1 success :: card count "},
      {AcePlace::Lowest, "BOT :: checkPureSequence 2 success :: card count "}};
  for (const auto& [ace, done] : passes) {
    slots.SortGroupForPureSequeance(ace);
    slots.LogStep("BOT :: sort :: card count ");
    checkPureSequence(slots, style);
    slots.LogStep(done);
  }
  GetPureUnusedJoker(slots, style);
  slots.LogStep("BOT :: remove unused jocker success :: card count ");
}

void FindSequences(Slots& slots, const ArrangementStyle& style) {
  const std::tuple<AcePlace, const char*, const char*> passes[] = {
      {AcePlace::Lowest, "BOT :: check sequance 1 enter success :: card count ",
       "BOT :: check sequance 1 success :: card count "},
      {OtherAcePlace(style), "BOT :: check sequance 2 enter success :: card count ",
       "BOT :: check sequance 2 success :: card count "}};
  for (const auto& [ace, entered, done] : passes) {
    slots.SortGroupForSequeance(ace);
    slots.LogStep(entered);
    checkSequence(slots, style);
    slots.LogStep(done);
  }
  slots.SortGroupForSequeance(OtherAcePlace(style));
  const int sequences = slots.GetSequeanceCount(style.countsWaitingSequences);
  if (HasWildCardsToSpare(slots) && slots.GetPureCount() + sequences == 1) {
    slots.LogStep("BOT :: check 2 jocker sequance enter success :: card count ");
    twoJockerSequance(slots);
    slots.LogStep("BOT :: check 2 jocker sequance success :: card count ");
  }
}

void FindMelds(Slots& slots, const ArrangementStyle& style) {
  FindRuns(slots, style);
  // With both lives at hand, a set is worth more than a sequence that needs a wild card.
  if (style.fullStrength && slots.GetPureCount() > 1) {
    slots.LogStep("BOT :: check pure set enter success :: card count ");
    CheckSet(slots, kAnyNumberOfSets);
    slots.LogStep("BOT :: check pure set success :: card count ");
  }
  FindSequences(slots, style);
  if (!style.fullStrength) return;
  CheckSet(slots, kUsefulSets);
  if (slots.GetPureCount() > 0 && slots.melds().size() > 1) {
    slots.LogStep("BOT :: check set enter :: card count ");
    CheckSetWithJocker(slots, kUsefulSets);
    slots.LogStep("BOT :: check set success :: card count ");
  }
}

// The hand as dealt, and the card that the player might pick when there is one more.
void LogHand(const Slots& slots, std::size_t cardCount) {
  if (!slots.Logs()) return;
  const CardList& cards = slots.loose();
  QString line = "BOT :: init :: Bot Turn xx check data";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    line += QString::number(cards[i].Suit()) + '/' + QString::number(cards[i].rankCard);
    if (i + 1 < cards.size() || cards.size() <= cardCount) line += "--";
  }
  slots.LogLine(line);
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
    // A meld that gave up a card is loose cards, and costs what it was given.
    if (meld.Is(NONE)) continue;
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

ArrangedHand SortCard(CardList cards, int wildRank, const ArrangementStyle& style, Slots::Log log,
                      int cardCount) {
  Slots slots(std::move(cards), wildRank, std::move(log));
  LogHand(slots, cardCount);
  slots.LogStep("BOT :: init :: card count ");
  FindMelds(slots, style);
  PlaceWildCards(slots, style);
  if (slots.loose().empty()) FreeACard(slots);
  slots.LogStep("BOT :: Update check9 ");
  slots.LogStep("BOT :: Update check10 ");
  const CardList before_sort = slots.loose();
  slots.SortGroupForPureSequeance(OtherAcePlace(style));
  slots.LogStep("BOT :: Update check11 ");
  if (style.savesWildCards && HasWildCardsToSpare(slots) && slots.GetPureCount() > 0) {
    // The wild cards come to the front for the step, in the order they had before the sort.
    slots.loose() = before_sort;
    slots.SortGroupForSequeance(OtherAcePlace(style));
    twoJockerSequance(slots);
    slots.SortGroupForPureSequeance(OtherAcePlace(style));
    slots.LogStep("BOT :: Update check12 ");
  }
  const std::optional<CardData> discard = Selectdiscard(slots, style);
  slots.LogStep("BOT :: Update check13 ");

  if (style.rechecksMelds) RecheckMelds(slots);
  const int points = GetPoint(slots);
  const int thrown = discard ? slots.GeneratePointForGroup({*discard}) : 0;
  return {slots.Groups(), discard, points, points - thrown};
}

}  // namespace rummy
