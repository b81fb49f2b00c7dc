/*
 * Settles shows and the losers' hands that follow. During the Show phase the player on turn sends
 * an arrangement, which is judged at once: no points ends the round, anything else is a wrong show
 * and play goes on. If nothing valid arrives before the window closes, that is a wrong show too.
 * Computer players skip the window, and losers declare in the Result phase through
 * UpdateDeclareLossMaster.
 */
#include "table_core/server/declarations.h"

#include "foundation/log/logger_utils.h"
#include "table_core/server/arrangement.h"
#include "table_core/state/timings.h"

namespace rummy {
namespace {

// The phones show a wrongly shown card fly to the open pile when at least so many play on.
constexpr int kPlayersToSeeTheCardMove = 3;

}  // namespace

void Declarations::OpenWindow() {
  // Repeated calls do not extend a window that is already running.
  if (!window_.IsRunning()) table_.tasks().Restart(window_, CheckDeclardMaster());
}

bool Declarations::DeclareShow(const QString& playerId, const QByteArray& data) {
  PlayerState* seat = state_.FindSeat(playerId);
  if (state_.currentState != TablePhase::Show || !seat || !seat->isMyTurn) return false;
  // Stopped before judging, or the window could later fail a show that has been settled.
  window_.Stop();
  // This sets the points that the next line decides by.
  TakeArrangement(*seat, data);
  seat->point == 0 ? UpdateDeclareSuccessMaster(playerId, data)
                   : UpdateDeclareFailedMaster(playerId, data);
  return true;
}

bool Declarations::botDeclare(const QString& playerId, const CardData& finishCard,
                              const GroupList& groups) {
  // The hand is tried without the finish card before anything is put down, so an incomplete hand
  // leaves the table untouched.
  const GroupList held = WithoutCard(state_.GetPlayerState(playerId).declaredDeck, finishCard);
  const RummyRules::Note note = LoggerUtils::Listener(table_.scene());
  if (Rearrange(held, groups, state_.WildRank(), note).points != 0) return false;
  const std::optional<CardData> card = moves_.PutDown(playerId, finishCard, groups);
  if (!card) return false;

  PlayerState& seat = table_.SeatOnTurn();
  state_.FinishCard = *card;
  table_.ShowCardPut(seat, *card, SlotType::Finish);
  UpdateDeclareSuccessMaster(playerId, json::ToJson(DeclareData{seat.declaredDeck}));
  return true;
}

bool Declarations::UpdateDeclareLossMaster(const QString& playerId, const QByteArray& data) {
  PlayerState* seat = state_.FindSeat(playerId);
  // Once declared, a seat should no longer count as playing, which keeps a hand from being settled
  // and refunded twice.
  if (state_.currentState != TablePhase::Result || !seat || !seat->IsPlaying()) return false;
  TakeArrangement(*seat, data);
  table_.Log(MatchLogType::DeclareLose, *seat, data);
  DeclareFor(*seat);
  return true;
}

// A computer player pays for the points that its own play left, so a complete hand costs it
// nothing; it is shown with the least that a loser holds all the same.
void Declarations::DeclareFor(PlayerState& seat) {
  seat.currentState = SeatState::Declared;
  // A person with a complete hand pays for 2 points, a computer player for 0.
  seat.point = seat.IsBot() ? std::min(seat.point, kMaxPoints)
                            : std::clamp(seat.point, kMinLoserPoints, kMaxPoints);
  // The refund reads `point`, so raising it to the minimum has to wait until afterwards, or
  // computer players would pay for it.
  cashier_.RefundLoser(seat);
  seat.point = std::max(seat.point, kMinLoserPoints);
}

engine::Routine Declarations::CheckDeclardMaster() {
  co_await engine::Seconds(timings::kShowerDeclares);
  PlayerState& shower = table_.SeatOnTurn();
  // Time is up, so the show fails without the hand being judged, even if its groups are complete.
  UpdateDeclareFailedMaster(shower.Id(),
                            json::ToJson(DeclareData{shower.declaredDeck, state_.FinishCard}));
  table_.Publish();
}

void Declarations::TakeArrangement(PlayerState& seat, const QByteArray& data) const {
  // Starts from the cards the server holds; the sent data can only suggest their layout.
  seat.SetJudgedHand(Rearrange(seat.declaredDeck, GroupsIn(data), state_.WildRank(),
                               LoggerUtils::Listener(table_.scene())),
                     table_.manager.cardCount);
}

void Declarations::UpdateDeclareSuccessMaster(const QString& playerId, const QByteArray& data) {
  PlayerState& seat = table_.SeatOf(playerId);
  table_.Log(MatchLogType::DeclareWin, seat, data);
  turns_.EndRound(seat);
}

void Declarations::UpdateDeclareFailedMaster(const QString& playerId, const QByteArray& data) {
  PlayerState& seat = table_.SeatOf(playerId);
  table_.Log(MatchLogType::DeclareFailed, seat, data);
  seat.currentState = SeatState::WrongShow;
  seat.hasDrop = true;
  // A wrong show costs the full 80 points, whatever the hand was worth.
  seat.point = kMaxPoints;
  if (table_.choice.IsPoints()) seat.amountLost = table_.choice.Entry();

  // The finish card goes to the open pile under the shower's id, as a discard would, before the
  // turn passes on.
  state_.FinishCard.playerid = seat.Id();
  state_.PutOnOpenPile(state_.FinishCard, seat.Id());
  table_.room.DeclareFailedClient();
  if (state_.GetActivePlayerCount() >= kPlayersToSeeTheCardMove) {
    table_.ShowCardPut(seat, state_.FinishCard, SlotType::OpenPile);
  }
  // Play resumes, so the phase leaves Show before the next player gets the turn.
  state_.currentState = TablePhase::Turns;
  turns_.NextPlayerTurn();
}

}  // namespace rummy
