#include "table_core/phone/hand_repair.h"

namespace rummy {
namespace {

// Long enough for a card in flight to land, and for the state that goes with it to be decoded.
constexpr double kSettleSeconds = 1;

}  // namespace

void HandRepair::CheckHandCards() {
  const bool picked = mirror_.HasPicked();
  if (repair_.IsRunning() || mirror_.GetCardCountInHandCards() == mirror_.CardCount() + picked)
    return;
  mirror_.manager().tasks().Restart(repair_, picked ? CheckCardTaken() : RemoveUnwantedCards());
}

void HandRepair::RemoveExtraCards() {
  mirror_.manager().tasks().Restart(repair_, RemoveUnwantedCards());
}

engine::Routine HandRepair::CheckCardTaken() {
  co_await engine::Seconds(kSettleSeconds);
  if (mirror_.HasPicked() && mirror_.GetCardCountInHandCards() == mirror_.CardCount())
    ReportMissingPick();
}

engine::Routine HandRepair::RemoveUnwantedCards() {
  co_await engine::Seconds(kSettleSeconds);
  const bool picked = mirror_.HasPicked();
  if (!picked) {
    co_await engine::Seconds(kSettleSeconds);
    if (mirror_.HasPicked()) co_return;
  }
  const int surplus = mirror_.GetCardCountInHandCards() - (mirror_.CardCount() + picked);
  if (surplus > 0) mirror_.view()->OnRemoveExtraCard();
  if (surplus < 0 && picked) ReportMissingPick();
}

// The server never takes a pick back, so the card is fetched from the seat as well.
void HandRepair::ReportMissingPick() {
  mirror_.manager().TakeCard(false, mirror_.myPlayerID, mirror_.GetCurrentTime());
  if (mirror_.view()) mirror_.view()->ResetCards();
}

}  // namespace rummy
