// What a computer player decides to do with its turn: a pure function of the table state.
#pragma once

#include "bots/arrangement/slots.h"
#include "table_core/state/game_state.h"

namespace rummy {

enum class Pile { Open, Closed };

struct TurnPlan {
  Pile pile = Pile::Closed;
  CardData discard;
  GroupList groups;  // The cards that stay: a dealt hand's worth.
};

// For practice chips the player peeks at the closed card before it chooses a pile. For cash it
// chooses by what a person in its seat could see. The closed deck must hold a card.
// Each arrangement tells its steps to `log`. The player holds the first `cardCount` cards of its
// seat, as many as are dealt.
TurnPlan PlanTurn(const GameState& state, const PlayerState& seat, bool fullStrength,
                  const Slots::Log& log = {}, int cardCount = kCardCount);

// Where each card that stays lies in `groups`, in the order in which the seat will hold them: its
// running number, then its group, its place in the group and the group's size.
void TellKeptCards(const GroupList& groups, const Slots::Log& log);

// Takes the closed card and throws it again.
TurnPlan PickandDropCloseCard(const GameState& state, const PlayerState& seat);

}  // namespace rummy
