/*
 * Arranges a hand in stages that all work on one Slots object: pure runs first, then sequences and
 * sets, then the loose wild cards, and last the choice of a discard. A card that one stage melds
 * is no longer loose for the next, so the order of the stages decides which melds win. The passes
 * for runs and sequences also depend on the sort made just before them. The style switches single
 * stages on or off, and the points are summed only once nothing moves any more.
 */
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

// Spare begins at the third wild card: with two or fewer, both callers skip twoJockerSequance.
bool HasWildCardsToSpare(const Slots& slots) {
  return slots.GetJockerCardCount() > 2;
}

// The first pass sorts with the Ace where the style puts it, the second with the Ace lowest, on
// the cards that the first left loose. If the style does not try the Ace high, both passes use the
// same order.
void FindRuns(Slots& slots, const ArrangementStyle& style) {
  slots.SortGroupForPureSequeance2();
  slots.LogStep("BOT :: sort :: card count ");
  checkPureSequence(slots, style);
  slots.LogStep("BOT :: checkPureSequence 1 success :: card count ");
  slots.SortGroupForPureSequeance1();
  slots.LogStep("BOT :: sort :: card count ");
  checkPureSequence(slots, style);
  slots.LogStep("BOT :: checkPureSequence 2 success :: card count ");
  GetPureUnusedJoker(slots, style);
  slots.LogStep("BOT :: remove unused jocker success :: card count ");
  // This value stands only until PlaceWildCards replaces it with a fresh count.
  slots.jockerCardCount = 3;
}

void FindSequences(Slots& slots, const ArrangementStyle& style) {
  slots.SortGroupForSequeance1();
  slots.LogStep("BOT :: check sequance 1 enter success :: card count ");
  checkSequence(slots, style);
  slots.LogStep("BOT :: check sequance 1 success :: card count ");
  slots.SortGroupForSequeance();
  slots.LogStep("BOT :: check sequance 2 enter success :: card count ");
  checkSequence(slots, style);
  slots.LogStep("BOT :: check sequance 2 success :: card count ");
  // Sorted again after the search, because twoJockerSequance and later PlaceWildCards want the
  // wild cards in front.
  slots.SortGroupForSequeance();
  const int sequences = slots.GetSequeanceCount(style.countsWaitingSequences);
  // The sum must be exactly one. One pure run and one sequence still waiting for its wild card
  // make 2 if the style counts waiting sequences, and the step is skipped; otherwise they make 1
  // and it runs.
  if (HasWildCardsToSpare(slots) && slots.GetPureCount() + sequences == 1) {
    slots.LogStep("BOT :: check 2 jocker sequance enter success :: card count ");
    twoJockerSequance(slots);
    slots.LogStep("BOT :: check 2 jocker sequance success :: card count ");
  }
}

// Two pure runs let sets choose from the loose cards before sequences do; with fewer, sequences
// choose first. Below full strength the work ends after the sequences.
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
  // The size is that of the slots taken, so a meld that was broken up still counts here.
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
    // With 13 cards dealt, a hand of 13 ends in a separator, and one of 14 does not.
    if (i + 1 < cards.size() || cards.size() <= cardCount) line += "--";
  }
  slots.LogLine(line);
}

// What the hand costs as the searches labelled its melds.
int Unchecked(const Slots& slots) {
  int points = slots.looseSlot().point;
  for (const PlayerCardData& meld : slots.melds()) points += meld.point;
  return points;
}

}  // namespace

// Sequences count for nothing without a pure run: no run and two sequences give 0, one run and one
// sequence give 2.
int GetLives(const Slots& slots) {
  const int runs = slots.GetPureCount();
  return runs > 0 ? runs + slots.GetSequeanceCount(false) : 0;
}

ArrangedHand SortCard(CardList cards, int wildRank, const ArrangementStyle& style, Slots::Log log,
                      int cardCount) {
  Slots slots(std::move(cards), wildRank, std::move(log),
              style.triesAceHigh ? AcePlace::AboveKing : AcePlace::Lowest);
  LogHand(slots, cardCount);
  slots.LogStep("BOT :: init :: card count ");
  FindMelds(slots, style);
  PlaceWildCards(slots, style);
  // This comes before the loose cards are costed, so that the cost includes a card freed here.
  if (slots.loose().empty()) FreeACard(slots);
  slots.LogStep("BOT :: Update check9 ");
  slots.looseSlot().point = slots.GeneratePointForGroup(slots.loose());
  slots.LogStep("BOT :: Update check10 ");
  const CardList before_sort = slots.loose();
  slots.SortGroupForPureSequeance2();
  slots.LogStep("BOT :: Update check11 ");
  if (style.savesWildCards && HasWildCardsToSpare(slots) && slots.GetPureCount() > 0) {
    // The wild cards come to the front for the step, in the order they had before the sort.
    slots.loose() = before_sort;
    slots.SortGroupForSequeance();
    twoJockerSequance(slots);
    slots.SortGroupForPureSequeance2();
    slots.LogStep("BOT :: Update check12 ");
  }
  const std::optional<CardData> discard = Selectdiscard(slots, style);
  // Costed a second time, since the steps after the first count may have changed which cards are
  // loose.
  slots.looseSlot().point = slots.GeneratePointForGroup(slots.loose());
  slots.LogStep("BOT :: Update check13 ");

  const int points = style.rechecksMelds ? slots.GetPoint(0, GetLives(slots)) : Unchecked(slots);
  // The groups still hold the discard, so its cost is taken off here: 35 points with a discard
  // worth 10 leave 25. Without a discard both figures are equal.
  const int thrown = discard ? slots.GeneratePointForGroup({*discard}) : 0;
  return {slots.Groups(), discard, points, points - thrown};
}

}  // namespace rummy
