#include "bots/arrangement/searches.h"

#include <algorithm>
#include <functional>
#include <set>

#include "table_core/rules/rummy_rules.h"

namespace rummy {
namespace {

using enum CardsCombination;
using Positions = Slots::Positions;

constexpr int kShortestMeld = 3;

struct Window {
  CardList cards;  // What it starts with, which stays where it is.
  int start = 0;   // The loose cards are collected from `start` + the number of those.
  bool skips_wild = false;
  std::function<bool(const CardList&)> is_meld;
  bool logs_cards = false;  // Each card that it looks at.
};

QString LookedAt(const Slots& slots, const Window& window, int position, int skipped) {
  const CardData& card = slots.loose()[position];
  return QString::number(card.rankCard) + " / " + SuitName(card.suitCard) +
         "      checkSequence bot sort11 count (i+count+l) :: " + QString::number(position) +
         " i " + QString::number(window.start) + " count " + QString::number(window.cards.size()) +
         " l " + QString::number(skipped) +
         " count group :: " + QString::number(slots.loose().size());
}

// "group count is ", and the size of the slot that is about to be filled.
void LogGroupCount(const Slots& slots) {
  if (const PlayerCardData* slot = slots.FreeSlot(); slot && slots.Logs()) {
    slots.LogLine("group count is " + QString::number(slot->group.size()));
  }
}

// Adds loose cards, passing over a second card of a rank, for as long as they form a meld.
Positions Grow(const Slots& slots, const ArrangementStyle& style, Window window) {
  const CardList& loose = slots.loose();
  const auto room = std::ssize(loose) - window.start - (style.reachesLastCard ? 0 : 1);
  Positions collected;
  Positions meld;
  int skipped = 0;
  // A window one card larger is collected anew from the start, and tells again of every card.
  QStringList told;
  const bool tells = window.logs_cards && slots.Logs();
  for (auto i = window.start + std::ssize(window.cards); i < std::ssize(loose); ++i) {
    if (tells) {
      told << LookedAt(slots, window, static_cast<int>(i), skipped);
      slots.LogLine(told.back());
    }
    const bool same_rank =
        !window.cards.empty() && window.cards.back().rankCard == loose[i].rankCard;
    if ((window.skips_wild && slots.IsWild(loose[i])) || same_rank) {
      ++skipped;
      continue;
    }
    window.cards.push_back(loose[i]);
    collected.push_back(static_cast<int>(i));
    if (std::ssize(window.cards) < kShortestMeld) continue;
    if (std::ssize(window.cards) > room || !window.is_meld(window.cards)) break;
    meld = collected;
    // No larger window fits.
    if (std::ssize(window.cards) == room) break;
    for (const QString& line : told) slots.LogLine(line);
  }
  return meld;
}

bool MakeRun(Slots& slots, const Positions& run) {
  if (std::ssize(run) < 2 * kShortestMeld) return slots.MakeMeld(run, PURE_SEQUENCE);
  LogGroupCount(slots);
  if (!slots.MakeMeld({run.begin(), run.begin() + kShortestMeld}, PURE_SEQUENCE)) return false;
  Positions rest(run.begin() + kShortestMeld, run.end());
  for (int& position : rest) position -= kShortestMeld;
  LogGroupCount(slots);
  slots.MakeMeld(rest, PURE_SEQUENCE);
  return true;
}

// The first loose card of that rank in each suit.
Positions OneOfEachSuit(const CardList& loose, int rank) {
  Positions positions;
  std::set<CardSuit> suits;
  for (int i = 0; i < std::ssize(loose); ++i) {
    if (loose[i].rankCard == rank && suits.insert(loose[i].suitCard).second) positions.push_back(i);
  }
  return positions;
}

void MakeSets(Slots& slots, int most_sets, int fewest_cards, int most_cards) {
  for (int rank = kAce; rank <= kKing && slots.setcount < most_sets; ++rank) {
    if (rank == slots.wildRank) continue;
    const Positions set = OneOfEachSuit(slots.loose(), rank);
    if (std::ssize(set) < fewest_cards || std::ssize(set) > most_cards) continue;
    LogGroupCount(slots);
    slots.MakeMeld(set, SET);
  }
}

// "BOT :: " and the size of the slot before it is filled, then a word for each card that goes in
// and for each that leaves the loose cards.
void LogFilling(const Slots& slots, const Positions& cards) {
  if (const PlayerCardData* slot = slots.FreeSlot()) {
    slots.LogLine("BOT :: " + QString::number(slot->group.size()));
  }
  for (std::size_t i = 0; i < cards.size(); ++i) slots.LogLine("Add");
  for (std::size_t i = 0; i < cards.size(); ++i) slots.LogLine("Remove");
}

}  // namespace

void checkPureSequence(Slots& slots, const ArrangementStyle& style) {
  for (int start = 0; start <= std::ssize(slots.loose()) - 2;) {
    const Positions run =
        Grow(slots, style, {.start = start, .is_meld = RummyRules::IsPureSequence});
    if (run.empty() || !MakeRun(slots, run)) ++start;
  }
}

void GetPureUnusedJoker(Slots& slots, const ArrangementStyle& style) {
  for (PlayerCardData& run : slots.melds()) {
    if (style.keepsShortRunsWhole && std::ssize(run.group) == kShortestMeld) continue;
    if (slots.IsWild(run.group.front())) {
      slots.LoosenFirst(run);
    } else if (slots.IsWild(run.group.back())) {
      slots.LoosenLast(run);
    }
  }
}

void checkSequence(Slots& slots, const ArrangementStyle& style) {
  const bool imagined = style.imaginesWildCard;
  const auto is_sequence = [&](const CardList& cards) {
    return RummyRules::IsValidSequence(cards, slots.wildRank);
  };
  int start = imagined ? slots.GetJockerCardCount() - 1 : 1;
  while (start <= std::ssize(slots.loose()) - 2) {
    const CardData lead = imagined ? CardData{CardSuit::Joker, kPrintedJoker} : slots.loose()[0];
    const Positions sequence = Grow(slots, style, {{lead}, start, imagined, is_sequence, true});
    if (!sequence.empty() && slots.Logs()) LogFilling(slots, sequence);
    if (sequence.empty() || !slots.MakeMeld(sequence, SEQUENCE)) {
      ++start;
    } else if (!imagined) {
      start = std::max(start - 1, -1);
    }
  }
}

void CheckSet(Slots& slots, int most_sets) {
  MakeSets(slots, most_sets, kShortestMeld, kShortestMeld + 1);
}

void CheckSetWithJocker(Slots& slots, int most_sets) {
  MakeSets(slots, most_sets, kShortestMeld - 1, kShortestMeld - 1);
}

void twoJockerSequance(Slots& slots) {
  const CardList& loose = slots.loose();
  int third = 2;
  if (slots.GetJockerCardCount() < std::ssize(loose)) {
    const CardData highest = slots.GetMaxCardData();
    third = static_cast<int>(std::ranges::find(loose, highest) - loose.begin());
  }
  if (PlayerCardData* meld = slots.MakeMeld({0, 1, third}, SEQUENCE)) meld->point = 0;
}

}  // namespace rummy
