#include "bots/turn_plan.h"

#include "bots/arrangement/sort_card.h"

namespace rummy {
namespace {

// The discard lies among the loose cards, which come first; its twin may be part of a meld.
GroupList WithoutDiscard(ArrangedHand hand) {
  TakeOut(hand.groups.front().cardDataArray, *hand.discard);
  return std::move(hand.groups);
}

}  // namespace

TurnPlan PlanTurn(const GameState& state, const PlayerState& seat, bool fullStrength,
                  const Slots::Log& log, int cardCount) {
  const auto arrange = [&](std::optional<CardData> picked) {
    CardList cards = seat.Hand();
    if (std::ssize(cards) > cardCount) cards.resize(cardCount);
    if (picked) cards.push_back(*picked);
    return SortCard(std::move(cards), state.WildRank(), {.fullStrength = fullStrength}, log,
                    cardCount);
  };

  const ArrangedHand closed = arrange(state.GetCloseCard());
  TurnPlan plan{.point1 = closed.pointsAfterDiscard};
  plan.point = plan.point1;
  // The hand is complete when the plan it takes leaves nothing to pay.
  const auto take = [&](Pile pile, const ArrangedHand& hand, const CardData& card) {
    plan.pile = pile;
    plan.discard = *hand.discard;
    plan.groups = WithoutDiscard(hand);
    plan.takenCard = card;
    plan.pointFinal = hand.pointsAfterDiscard;
    plan.isFinish = plan.pointFinal < 1;
    return plan;
  };
  if (state.CanPickOpenCard()) {
    const ArrangedHand open = arrange(state.GetOpenCard());
    plan.point = open.pointsAfterDiscard;
    // For cash the hand as it stands is what the open card must better.
    if (state.gameController.IsCash()) plan.point1 = arrange(std::nullopt).points;
    // Two players who took a card only to throw it back would pass it to and fro for ever.
    const bool keeps_card = open.discard && !open.discard->HasFaceOf(state.GetOpenCard());
    if (keeps_card && plan.point < plan.point1) return take(Pile::Open, open, state.GetOpenCard());
  }
  if (!closed.discard) return PickandDropCloseCard(state, seat);
  return take(Pile::Closed, closed, state.GetCloseCard());
}

void TellKeptCards(const GroupList& groups, const Slots::Log& log) {
  if (!log) return;
  int running = 0;
  for (std::size_t slot = 0; slot < groups.size(); ++slot) {
    const CardList& cards = groups[slot].cardDataArray;
    for (std::size_t position = 0; position < cards.size(); ++position) {
      log("current card " + QString::number(running++));
      log(QString("i=%1 j=%2 group count %3").arg(slot).arg(position).arg(cards.size()));
    }
  }
}

TurnPlan PickandDropCloseCard(const GameState& state, const PlayerState& seat) {
  const CardData card = state.GetCloseCard();
  return {.pile = Pile::Closed, .discard = card, .groups = seat.declaredDeck, .takenCard = card};
}

}  // namespace rummy
