/*
 * Lays out a seat's cards and resets it between rounds. SetJudgedHand builds on SetGroups, which
 * builds on SetHand, so hand, groups and points change together.
 */
#include "table_core/state/player_state.h"

namespace rummy {
namespace {

constexpr int kHandSlots = kCardCount + 1;
constexpr int kGroupSlots = 7;
constexpr int kScoredDeals = 15;

}  // namespace

void PlayerState::SetHand(CardList cards, int cardCount) {
  currentCards = std::move(cards);
  // Pads but never cuts: with a `cardCount` of 13, 13 cards get a blank 14th slot, and 14 cards
  // stay as they are.
  currentCards.resize(std::max(currentCards.size(), static_cast<std::size_t>(cardCount) + 1));
}

void PlayerState::SetGroups(GroupList groups, int cardCount) {
  SetHand(CardsOf(groups), cardCount);
  declaredDeck = groups;
  declaredDeckTemp = std::move(groups);
}

void PlayerState::SetJudgedHand(JudgedHand hand, int cardCount) {
  point = hand.points;
  SetGroups(std::move(hand.groups), cardCount);
}

// Any field not named in the initializer falls back to its default, so a new field that must
// outlast a round has to be listed here.
void PlayerState::ResetState(bool newMatch) {
  *this = {.myIndex = myIndex,
           .playerData = playerData,
           .tossCard = tossCard,
           .isSpectator = isSpectator,
           .currentCards = CardList(kHandSlots),
           .currentCardsTemp = CardList(kHandSlots),
           .declaredDeck = GroupList(kGroupSlots),
           .declaredDeckTemp = GroupList(kGroupSlots),
           .totalPoints = newMatch ? 0 : totalPoints,
           .points = newMatch ? std::vector<int>(kScoredDeals) : points,
           .isActive = isActive};
}

void PlayerState::SetMyTurn(bool onTurn, double now) {
  isMyTurn = onTurn;
  myTurnTime = onTurn ? now : kNever;
  // Counts turns as they begin, so the second one raises DropPoints from 20 to 40.
  if (onTurn) ++turnCount;
}

std::vector<QString> IdsOf(const std::vector<PlayerState>& seats) {
  std::vector<QString> ids;
  for (const PlayerState& seat : seats) ids.push_back(seat.Id());
  return ids;
}

}  // namespace rummy
