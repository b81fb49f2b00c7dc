/*
 * Hands out the loose wild cards one at a time, choosing the target anew each round, because a
 * completed sequence can change the number of lives and so which melds are eligible. The loop ends
 * when the wild cards run out or no target is left, and it never starts without a pure run.
 */
#include "bots/arrangement/wild_placement.h"

#include "table_core/rules/deck.h"

namespace rummy {
namespace {

using enum CardsCombination;

// A style that saves wild cards gets null once no eligible meld costs points, and the rest stay
// loose. The other style also accepts melds that cost nothing.
PlayerCardData* TargetOfWildCard(Slots& slots, const ArrangementStyle& style, bool has_both_lives) {
  if (!style.savesWildCards) return slots.LastDearestOpenMeld(has_both_lives);
  return slots.GetMaxPointGroup(has_both_lives ? 0 : 1);
}

}  // namespace

// Until a wild card is placed, every sequence that the searches made passes for a life.
void PlaceWildCards(Slots& slots, const ArrangementStyle& style) {
  slots.jockerCardCount = slots.GetJockerCardCount();
  slots.LogLine("joker card count is : " + QString::number(slots.jockerCardCount));
  slots.purecount = slots.GetPureCount();
  if (slots.purecount > 1) slots.UpdateSet();
  const auto has_both_lives = [&] { return slots.purecount + slots.sequeancecount > 1; };
  while (slots.jockerCardCount > 0 && slots.purecount > 0) {
    slots.sequeancecount = slots.GetSequeanceCount(false);
    if (has_both_lives()) slots.UpdateSet();
    slots.LogStep("BOT :: Update check1 ");
    const bool both = has_both_lives();
    PlayerCardData* target = TargetOfWildCard(slots, style, both);
    if (!target) break;
    target->group.push_back(TakeAt(slots.loose(), slots.GetJockerIndex()));
    // At no cost, the meld is passed over by GetMaxPointGroup in the next round.
    target->point = 0;
    if (slots.Logs()) {
      slots.LogLine(QString::number(slots.GetSequeanceCount()) + " -- " +
                    QString::number(slots.IndexOf(*target)) +
                    (both ? "jocker card count is add p : " : "jocker card count is add : ") +
                    QString::number(slots.jockerCardCount - 1));
    }
    slots.LogStep("BOT :: Update check2 ");
    --slots.jockerCardCount;
  }
  if (has_both_lives()) slots.UpdateSet();
}

}  // namespace rummy
