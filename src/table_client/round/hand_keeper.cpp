/*
 * Compares the cards in the local hand with those the table state gives the seat, lays the hand
 * out again when the two stay apart, and turns the state into the move offered on the controls.
 * Update runs for a table state, and both of its checks lead to ResetCards, which starts the one
 * layout routine. RefreshOffer works out what the controls offer; the turn-end timer, the layout
 * routine and NoteSent go through it too.
 */
#include "table_client/round/hand_keeper.h"

#include "foundation/constants/table_constants.h"
#include "table_core/state/timings.h"

namespace rummy {
namespace {

// The hand runs ahead of the table state by a move, so only a difference that lasts is a fault.
constexpr double kOutOfStepSeconds = 2;
constexpr double kAnswerSeconds = 6;
constexpr double kJustAfter = 0.01;
constexpr double kDealingCheckSeconds = 7;
constexpr int kFewestHeld = 5;
constexpr int kMostHeld = 15;
constexpr double kBeforeLayingSeconds = 0.5;
constexpr double kAfterLayingSeconds = 0.25;

bool HoldsSeatsCards(TableScreen& screen) {
  return ArrangeLike(screen.hand().GetDeclareDeckCards(), screen.table.me().Hand()).has_value();
}

}  // namespace

void HandKeeper::Update() {
  // A hand that has been declared stays as it was handed in.
  const TableSnapshot& table = screen_.table;
  const bool declaring =
      table.phase() == TablePhase::Show && table.me().currentState == SeatState::Declared;
  if (!declaring) CheckForDealingCards();
  if (HoldsSeatsCards(screen_)) {
    rebuild_.Stop();
  } else if (!rebuild_.IsRunning()) {
    // A timer already running is left alone, so further states do not push it back: a difference
    // first seen at 10 s is acted on at 12 s, unless a matching state stops it before.
    rebuild_ = tasks_.Invoke(kOutOfStepSeconds, [this] {
      if (screen_.hand().GetCardCountInHandCards() > 0) ResetCards();
    });
  }

  turn_end_.Stop();
  const double left = screen_.table.me().myTurnTime + timings::kTurnOnPhone - screen_.table.now();
  // OfferFor still counts the last instant as in time, so the refresh comes slightly after it; no
  // new table state need arrive at that moment.
  if (left >= 0) turn_end_ = tasks_.Invoke(left + kJustAfter, [this] { RefreshOffer(); });
  RefreshOffer();
}

void HandKeeper::CheckForDealingCards() {
  if (screen_.board.IsDealing()) return;
  if (last_dealing_time_ && screen_.table.now() <= *last_dealing_time_ + kDealingCheckSeconds) {
    return;
  }
  const int held = screen_.hand().GetCardCountInHandCards();
  if (held >= kFewestHeld && held <= kMostHeld) return;
  ResetCards();
}

void HandKeeper::ResetCards() {
  if (screen_.board.IsDealing() || rebuilding_.IsRunning() || HoldsSeatsCards(screen_)) return;
  // Whatever the notice line said belonged to the hand being replaced.
  screen_.notice().DisableTableNotification();
  // Stamped only when a layout really starts, so calls that returned above do not use up the 7 s.
  last_dealing_time_ = screen_.table.now();
  rebuilding_ = tasks_.Start(SortCardToGrpUIUpdate());
}

engine::Routine HandKeeper::SortCardToGrpUIUpdate() {
  screen_.hud.ShowGameHudOnStart();
  screen_.board.RemoveHandCards();
  screen_.board.HideAllBtns();
  screen_.board.ToggleCardSlots(true);
  RefreshOffer();
  co_await engine::Seconds(kBeforeLayingSeconds);
  // A deal has come meanwhile.
  if (screen_.board.IsDealing() || screen_.hand().GetCardCountInHandCards() > 0) co_return;

  // Looked up after the pause, so the cards laid are those the table gives the seat by then.
  const PlayerState& me = screen_.table.me();
  const std::optional<GroupList> stored = ArrangeLike(me.declaredDeck, me.Hand());
  if (me.Hand().empty()) {
    // A seat that waits for the next round holds nothing.
  } else if (stored && stored->size() > 1) {
    std::vector<CardList> groups;
    for (const GroupCardData& group : *stored) groups.push_back(group.cardDataArray);
    screen_.hand().Lay(groups);
  } else {
    screen_.hand().LayBySuit(me.Hand());
  }
  co_await engine::Seconds(kAfterLayingSeconds);
  RefreshOffer();
  if (redraw_) redraw_();
}

void HandKeeper::RefreshOffer() {
  // A hand being dealt counts as empty, for which OfferFor gives `Move::None`.
  const int held = screen_.board.IsDealing() ? 0 : screen_.hand().GetCardCountInHandCards();
  MoveOffer offer = screen_.table.OfferFor(held, screen_.hand().cardCount());
  screen_.hud.SetDropValueOnBtnTxt(screen_.table.DropValue());
  offer.drop_value = screen_.hud.dropValueTxt();
  // A different move means that the table has gone on, so the wait is over. After a sent Pick, a
  // state that still gives Pick shows `meanwhile_`, while one that gives Put is offered at once.
  if (offer.move != sent_) answer_.Stop();
  if (answer_.IsRunning()) offer.move = meanwhile_;

  const Move before = screen_.board.controls()->move();
  screen_.board.controls()->Offer(offer);
  if (offer.move == before) return;

  CheckMyTurn();
  if (before == Move::Declare) screen_.hud.HideDeclarePanel();
}

void HandKeeper::CheckMyTurn() {
  const PlayerState& me = screen_.table.me();
  if (!me.isMyTurn) return screen_.hud.HideHud();
  if (me.myTurnTime + timings::kTurnOnPhone - screen_.table.now() < 0) return;
  screen_.hud.ShowHud();
}

void HandKeeper::NoteSent(Move then) {
  sent_ = screen_.board.controls()->move();
  meanwhile_ = sent_ == Move::Declare ? Move::Out : then;
  answer_.Stop();
  answer_ = tasks_.Invoke(kAnswerSeconds, [this] {
    // The handle is emptied first, so that RefreshOffer does not find the wait still running and
    // offers the unanswered move again.
    answer_ = {};
    RefreshOffer();
  });
  RefreshOffer();
}

}  // namespace rummy
