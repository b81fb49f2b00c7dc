#include "bots/arrangement/wild_placement.h"

#include "table_core/rules/deck.h"

namespace rummy {
namespace {

using enum CardsCombination;

void UpdateSet(Slots& slots) {
  for (PlayerCardData& meld : slots.melds()) {
    if (meld.Is(SET) && meld.group.size() > 2) meld.point = 0;
  }
}

PlayerCardData* TargetOfWildCard(Slots& slots, const ArrangementStyle& style, bool has_both_lives) {
  if (!style.savesWildCards) return slots.LastDearestOpenMeld(has_both_lives);
  return slots.GetMaxPointGroup(has_both_lives ? 0 : 1);
}

}  // namespace

void PlaceWildCards(Slots& slots, const ArrangementStyle& style) {
  const int runs = slots.GetPureCount();
  const int wild_cards = slots.GetJockerCardCount();
  slots.LogLine("joker card count is : " + QString::number(wild_cards));
  // Until a wild card is placed, every sequence that the searches found passes for a life.
  int lives = runs + slots.GetSequeanceCount(true);
  for (int left = runs > 0 ? wild_cards : 0; left > 0; --left) {
    lives = runs + slots.GetSequeanceCount();
    if (lives > 1) UpdateSet(slots);
    slots.LogStep("BOT :: Update check1 ");
    PlayerCardData* target = TargetOfWildCard(slots, style, lives > 1);
    if (!target) break;
    target->group.push_back(TakeAt(slots.loose(), slots.GetJockerIndex()));
    target->point = 0;
    if (slots.Logs()) {
      slots.LogLine(QString::number(slots.GetSequeanceCount()) + " -- " +
                    QString::number(slots.IndexOf(*target)) +
                    (lives > 1 ? "jocker card count is add p : " : "jocker card count is add : ") +
                    QString::number(left - 1));
    }
    slots.LogStep("BOT :: Update check2 ");
  }
  if (lives > 1) UpdateSet(slots);
}

}  // namespace rummy
