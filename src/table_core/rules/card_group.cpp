/*
 * Rearranges hands as values: groups are copied, changed and returned, so the caller's own stay as
 * they were, and only `TakeOut` changes its argument. Cards are matched by rank and suit alone,
 * searching from the end, so the later of two equal cards goes first.
 */
#include "table_core/rules/card_group.h"

#include <algorithm>
#include <functional>

namespace rummy {

CardList WithoutBlanks(CardList cards) {
  std::erase_if(cards, std::mem_fn(&CardData::IsBlank));
  return cards;
}

CardList CardsOf(const GroupList& groups) {
  CardList cards;
  for (const GroupCardData& group : groups) {
    cards.insert(cards.end(), group.cardDataArray.begin(), group.cardDataArray.end());
  }
  return WithoutBlanks(std::move(cards));
}

GroupList WithCard(GroupList groups, const CardData& card) {
  if (groups.empty()) groups.emplace_back();
  groups.back().cardDataArray.push_back(card);
  return groups;
}

GroupList WithoutCard(GroupList groups, const CardData& face) {
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    // Stops after one card, even if other groups hold the same face. A group emptied this way
    // stays in the list.
    if (TakeOut(group->cardDataArray, face)) break;
  }
  return groups;
}

std::optional<CardData> TakeOut(CardList& cards, const CardData& face) {
  const auto found = std::find_if(cards.rbegin(), cards.rend(),
                                  [&](const CardData& card) { return card.HasFaceOf(face); });
  if (found == cards.rend()) return std::nullopt;
  CardData card = std::move(*found);
  // A reverse iterator's base lies one past its element: for a card at index 2, `found.base()` is
  // 3 and the next one's base is 2.
  cards.erase(std::next(found).base());
  return card;
}

std::optional<GroupList> ArrangeLike(const GroupList& groups, CardList hand) {
  GroupList arranged;
  for (const GroupCardData& group : groups) {
    CardList cards;
    for (const CardData& face : group.cardDataArray) {
      if (face.IsBlank()) continue;
      // Each match leaves `hand`, so two equal faces need two such cards. The hand's own card is
      // laid out, not the group's copy.
      std::optional<CardData> card = TakeOut(hand, face);
      if (!card) return std::nullopt;
      cards.push_back(std::move(*card));
    }
    if (!cards.empty()) arranged.push_back({group.groupId, group.cardsCombination, cards});
  }
  if (!hand.empty()) return std::nullopt;
  return arranged;
}

}  // namespace rummy
