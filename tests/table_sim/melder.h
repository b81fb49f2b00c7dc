// Finds the best way to group a hand. It shares nothing with the computer players but the rules.
#pragma once

#include "table_core/rules/card_group.h"

namespace rummy::sim {

struct Plan {
  GroupList groups;  // Thirteen cards.
  CardData spare;    // The fourteenth, if there was one.
  int cost = 0;      // Falls as the hand nears a show.
};

Plan PlanHand(const CardList& hand, int wild_rank);

}  // namespace rummy::sim
