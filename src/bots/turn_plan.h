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
  CardData takenCard;
  // What the hand would still cost, its discard thrown: with the open card, with the closed card,
  // and with the plan that was made last.
  int point = 0;
  int point1 = 0;
  int pointFinal = 0;
  // The hand would be complete: the player shows rather than throws.
  bool isFinish = false;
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
