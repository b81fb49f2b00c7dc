// The groups that a hand is arranged into.
#pragma once

#include <optional>
#include <vector>

#include "platform/json/record.h"
#include "table_core/rules/card.h"

namespace rummy {

// The three labels that speak of a life are given only when a whole hand is judged.
enum class CardsCombination {
  NONE = 0,
  FIRST_LIFE = 1,
  PURE_SEQUENCE = 2,
  SEQUENCE = 3,
  SET = 4,
  FIRST_LIFE_REQUIRED = 5,
  SECOND_LIFE_REQUIRED = 6,
  JOKER_ONLY = 7,
  INVALID = 8,
};

struct GroupCardData {
  int groupId = 0;  // The group's position on the screen.
  CardsCombination cardsCombination = CardsCombination::NONE;
  CardList cardDataArray{};

  JSON_FIELDS(groupId, cardsCombination, cardDataArray)
  bool operator==(const GroupCardData&) const = default;
};

using GroupList = std::vector<GroupCardData>;

CardList WithoutBlanks(CardList cards);

// The cards of all groups in order, without empty slots.
CardList CardsOf(const GroupList& groups);

// A picked card joins the last group.
GroupList WithCard(GroupList groups, const CardData& card);
// Leaves out the last card with that face.
GroupList WithoutCard(GroupList groups, const CardData& face);

// Removes the last card with that face and returns it.
std::optional<CardData> TakeOut(CardList& cards, const CardData& face);

// Lays `hand` out like `groups`, leaving out empty slots and empty groups. Gives nothing unless the
// groups hold exactly the faces of the hand.
std::optional<GroupList> ArrangeLike(const GroupList& groups, CardList hand);

}  // namespace rummy
