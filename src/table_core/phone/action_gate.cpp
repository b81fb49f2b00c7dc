/*
 * Decides on the phone whether a pick or a put may go to the table. The checks run left to right
 * and stop at the first refusal, and their order matters because some of them act: they lay out
 * the hand again, stamp a time, or count a bad ping and show a message. `isChall` links the moves:
 * an admitted pick clears it, an admitted put sets it, and a put needs it clear.
 */
#include "table_core/phone/action_gate.h"

#include "foundation/constants/table_constants.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "platform/engine/scene.h"
#include "table_core/state/timings.h"

namespace rummy {
namespace {

// The last discard may still be on its way to the open pile.
constexpr double kOpenPileSettles = 2;
constexpr double kPickSpacing = 6;
constexpr double kDiscardSpacing = 2;
constexpr int kWarningsBeforeLastResort = 3;
// A hand this much short of a dealt one is still being dealt.
constexpr int kCardsShortWhileDealing = 3;

}  // namespace

bool ActionGate::AdmitOpenPick() {
  const double turn_age = mirror_.GetCurrentTime() - mirror_.myPlayerState().myTurnTime;
  // `CheckForAniminateCards` must precede `CheckHandSize`, or a hand still being dealt would be
  // laid out again. With 13 cards to a hand, 5 are refused quietly, while 12 pass here and then
  // cause the new layout.
  const bool admitted = IsMyTurnToAct() && turn_age >= kOpenPileSettles &&
                        CheckForAniminateCards() && !IsTurnOverdue() && CheckHandSize() &&
                        !IsPickTooSoon() && !mirror_.state().isTakeCard &&
                        mirror_.state().CanPickOpenCard() && CheckNetwork();
  if (admitted) NotePick();
  return admitted;
}

bool ActionGate::AdmitClosedPick() {
  const bool admitted = IsMyTurnToAct() && CheckHandSize() && !IsTurnOverdue() &&
                        CheckNetwork(LastResort::Exit) && !IsPickTooSoon() &&
                        !mirror_.state().isTakeCard && !mirror_.state().currentDeck.empty();
  if (admitted) NotePick();
  return admitted;
}

bool ActionGate::AdmitPut() {
  const bool admitted =
      mirror_.view() && !isChall && IsDiscard() && CheckNetwork() && !IsTurnOverdue();
  // Blocks a second put until a pick is admitted.
  if (admitted) isChall = true;
  return admitted;
}

bool ActionGate::IsDiscard() {
  const double now = mirror_.GetCurrentTime();
  // A put at 50 blocks others up to and including 52. The time is stamped before the network and
  // turn checks, so an attempt that those refuse starts the wait too.
  if (last_discard_time_ && *last_discard_time_ + kDiscardSpacing >= now) return false;
  last_discard_time_ = now;
  return true;
}

bool ActionGate::CheckNetwork() {
  return CheckNetwork(LastResort::ExitOrReconnect);
}

bool ActionGate::CheckForAniminateCards() const {
  if (!mirror_.view()) return false;
  const int cards = mirror_.GetCardCountInHandCards();
  return cards == 0 ||
         (cards > mirror_.CardCount() - kCardsShortWhileDealing && !mirror_.view()->IsDealing());
}

bool ActionGate::IsMyTurnToAct() const {
  return mirror_.view() && !mirror_.view()->IsDealing() &&
         mirror_.state().currentState == TablePhase::Turns && mirror_.myPlayerState().isMyTurn;
}

bool ActionGate::IsTurnOverdue() const {
  return mirror_.myPlayerState().myTurnTime + timings::kTurnOnPhone < mirror_.GetCurrentTime();
}

bool ActionGate::IsPickTooSoon() const {
  // After a put `isChall` is set and the wait is waived. Otherwise a pick at 100 blocks the next
  // until 106.
  return !isChall && last_pick_time_ && *last_pick_time_ + kPickSpacing > mirror_.GetCurrentTime();
}

bool ActionGate::CheckHandSize() const {
  if (mirror_.GetCardCountInHandCards() == mirror_.CardCount()) return true;
  // The view is not tested here: both callers run `IsMyTurnToAct` first, which refuses without
  // one.
  mirror_.view()->ResetCards();
  return false;
}

bool ActionGate::CheckNetwork(LastResort last_resort) {
  if (IsGoodNetwork()) return true;
  // The count already includes this failure, so failures one to three warn and the fourth offers
  // the way out.
  if (ping_try_count_ > kWarningsBeforeLastResort) {
    OfferToLeave(last_resort);
  } else {
    mirror_.manager().scene().Get<AlertPopuphandler>().ShowMessage(
        QString(StaticStrings::InternetWarning) + ' ' + StaticStrings::InternetCheck);
  }
  return false;
}

bool ActionGate::IsGoodNetwork() {
  const bool good = channel_.GetPing() <= channel_.MaxPing();
  // A single good ping starts the count afresh.
  ping_try_count_ = good ? 0 : ping_try_count_ + 1;
  return good;
}

void ActionGate::OfferToLeave(LastResort last_resort) {
  GameManager& manager = mirror_.manager();
  // Whoever left stays away, whatever answer reaches the dialog afterwards.
  const auto left = std::make_shared<bool>(false);
  const auto exit = manager.tasks().Guard([this, left] {
    *left = true;
    // Looked up on the press, since the view may have been taken away while the dialog was open.
    if (mirror_.view()) mirror_.view()->Exit();
  });
  const auto reconnect = manager.tasks().Guard([this, left] {
    if (!*left) channel_.ShutdownClient();
  });
  if (last_resort == LastResort::Exit) {
    manager.scene().Get<AlertPopuphandler>().ShowMessageWithAction(StaticStrings::InternetCheck,
                                                                   exit, "Exit Game");
  } else {
    manager.scene().Get<AlertDialogPopupAction>().ShowMessageWithAction(
        StaticStrings::InternetCheck, exit, reconnect, "ALERT", "", "Exit", "Reconnect");
  }
}

void ActionGate::NotePick() {
  isChall = false;
  last_pick_time_ = mirror_.GetCurrentTime();
}

}  // namespace rummy
