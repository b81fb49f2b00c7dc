/*
 * Draws one seat: its player's details, the turn ring, the toss card, the banners, messages and
 * chips. UpdateStatus comes first for a state, since it clears what a former player left behind
 * and stores the result flag that EndTurn reads. StartTurn may then be called for each state of a
 * turn, because `turn_held_` remembers that the turn's ring has begun.
 */
#include "table_client/seats/player_ui.h"

#include <cstdlib>

#include "foundation/sound_player.h"
#include "foundation/utils/formatting.h"
#include "table_client/table_layout.h"

namespace rummy {
namespace {

constexpr double kTossSeconds = 0.25;
constexpr double kMessageSeconds = 2;
// Further from the clock than this, a turn's start is unset, or the clock not yet in step.
constexpr int kUnsetTurnSeconds = 10000;

}  // namespace

void PlayerUI::UpdateStatus(const SeatDetails& details) {
  if (details.player.id != playerID()) {
    // Pending timers belong to the former player and must not act on the new one.
    tasks().CancelInvokes();
    EndTurn(true);
    HideTossCard();
    HideBanners();
    clearChatPopup();
    initialized_ = false;
  }
  if (details.player.id.isEmpty()) Set(gift_icon_, false);
  SeatDetails shown = details;
  // A score, once shown, stays until the seat is cleared.
  if (shown.score.isEmpty() && shown.player.id == playerID() && IsFull()) shown.score = score();
  Set(details_, shown);
  // InitUI leaves the flag unset while the seat is empty, so it is tried again with each status
  // until someone sits down.
  if (!IsInitialized()) InitUI();
}

void PlayerUI::InitUI() {
  if (!IsFull()) return;
  if (!isMine()) Set(invite_, false);
  initialized_ = true;
}

bool PlayerUI::StartTurn(double elapsed, double length, TurnRing::Warning warning) {
  // Nothing is drawn, nor held, until a start that can be counted from arrives.
  if (std::abs(static_cast<long long>(elapsed)) > kUnsetTurnSeconds) return false;
  // This turn's ring has already run out, so a repeated state must not start it again; EndTurn
  // lifts the hold.
  if (turn_held_ && !ring_.IsRunning()) return false;
  const bool began = !ring_.IsRunning();
  turn_held_ = true;
  ring_.Run(elapsed, length, warning);
  // A ring that Run leaves stopped, as for a turn already over, does not count as begun.
  return began && ring_.IsRunning();
}

void PlayerUI::EndTurn(bool isForce) {
  // In a result the ring may be timing a declaration, so only a forced end stops it.
  if (!isForce && details_.result) return;
  turn_held_ = false;
  ring_.Stop();
}

void PlayerUI::PutTossCard(const CardData& card, bool is_winner) {
  const QPointF spot = layout::kSeats[view_].toss_card;
  toss_card_.ShowBackImage();
  toss_card_.UpdateParentHolder(layout::kCentreDeck);
  if (isMine()) {
    PlayAudio(scene(), Audio::DEALINGCARD);
    toss_card_.MoveTo(layout::Around(spot, layout::kHandCard),
                      {kTossSeconds, QEasingCurve::OutCubic});
  } else {
    toss_card_.MoveTo(layout::Around(spot, layout::kPileCard), {kTossSeconds});
  }
  // Waits as long as the flight, so the card turns face up as it lands. The card is copied, since
  // the caller's state may change before then.
  toss_flight_ = tasks().Invoke(kTossSeconds, [this, card, is_winner] {
    toss_card_.SetCardModel(card, true);
    if (is_winner) Q_EMIT toss_card_.celebrated();
  });
}

void PlayerUI::HideTossCard() {
  // Stopped first, or the pending timer would still reveal the card after it was put away.
  toss_flight_.Stop();
  toss_card_.DisableThisCard();
}

void PlayerUI::ShowWinnerBanner() {
  Set(winner_, true);
  if (isMine()) PlayAudio(scene(), Audio::WINNER);
}

void PlayerUI::ShowLoserBanner(int lost_point) {
  Set(loser_text_, QString("Lost at %1").arg(lost_point));
  if (isMine()) PlayAudio(scene(), Audio::LOOSER);
}

void PlayerUI::HideBanners() {
  Set(winner_, false);
  Set(loser_text_, {});
}

void PlayerUI::ToggleWinLoseBanner(bool setActive, bool isWinner, int lostPoint) {
  if (!setActive) return HideBanners();
  if (isWinner) return ShowWinnerBanner();
  ShowLoserBanner(lostPoint);
}

void PlayerUI::ShowMessage(const QString& message) {
  Set(message_, message);
  tasks().Invoke(kMessageSeconds, [this] { clearChatPopup(); });
}

QPointF PlayerUI::place() const {
  return layout::kSeats[view_].avatar;
}

QRectF PlayerUI::CardPlace() const {
  return layout::Around(place(), layout::kSeatCard);
}

void PlayerUI::MoveChips(double amount, bool to_pot) {
  PlayAudio(scene(), Audio::CHPIMOVEMENT);
  Q_EMIT chipsMoved(GetAmountAbreviation(amount), to_pot);
}

}  // namespace rummy
