/*
 * Draws each table state on the screen and, when the phase changes, stops the old phase's routine
 * and starts the new one. UpdateNetworkGame is the way in: it settles the seats, the HUD and the
 * pot, lets the hand keeper bring the cards in step, and then calls EnterPhase. The routines sleep
 * between steps and read the shared snapshot again as they wake, so they follow states that arrive
 * meanwhile. Two flags link them to the drawing: `cards_gathered_` keeps a finished round's cards
 * off the table, and `isWinnerDisplayed` keeps a result from being shown twice.
 */
#include "table_client/round/round_director.h"

#include "foundation/constants/table_constants.h"
#include "foundation/sound_player.h"
#include "table_core/state/timings.h"
#include "table_core/state/turn_order.h"

namespace rummy {
namespace {

using engine::Routine;
using engine::Seconds;

constexpr int kOppositeView = 3;
constexpr int kExitLockSeconds = 2;
constexpr double kTossShownSeconds = 3.5;
// From the start of the countdown: the server deals no sooner.
constexpr double kTossWaitSeconds = 5;
constexpr double kLateForShuffleSeconds = 2;
constexpr double kLeastResultSeconds = 6;
// Counted from the moment the score card appears, so the offers come at `kLeavingOfferedOnPhone`
// after the round's end when the card was on time.
constexpr double kOffersFollowSeconds =
    timings::kLeavingOfferedOnPhone - timings::kScoreCardOnPhone;
constexpr double kUnlistedSeatSeconds = 1;
constexpr double kMostDeclareSeconds = 35;

// From the last declaration.
constexpr double kBannersAt = 2;
constexpr double kGatherCardsAt = 4;
constexpr double kScoreCardAt = timings::kScoreCardOnPhone;

}  // namespace

RoundDirector::RoundDirector(engine::Scene& scene, TableScreen& screen, HandKeeper& keeper)
    : scene_(scene),
      screen_(screen),
      table_(screen.table),
      keeper_(keeper),
      tasks_(scene.scheduler()) {
  // The keeper holds on to `this` and calls it after a layout, so the director must outlive the
  // keeper's use of it.
  keeper_.SetRedraw([this] { UpdateNetworkGame(); });
}

void RoundDirector::UpdateNetworkGame() {
  const TablePhase phase = table_.phase();
  // An empty `phase_` differs from every phase, so the first state after construction or Reset
  // counts as an entry.
  const bool entered = std::exchange(phase_, phase) != phase;
  const bool between_rounds = phase == TablePhase::Waiting || phase == TablePhase::Countdown;
  if (entered) {
    phase_routine_.Stop();
    cards_gathered_ = false;
    // Countdown is left out because its routine sets the flag, to hold back a result that came too
    // late.
    if (phase == TablePhase::Waiting || phase == TablePhase::Turns) isWinnerDisplayed = false;
    screen_.hud.HideDeclarePanel();
    screen_.pool_offer.Hide();
    for (PlayerUI& view : screen_.board.seats()) view.HideTossCard();
    if (between_rounds || phase == TablePhase::Toss) ClearRound();
    // Between rounds the card may stay up, since the countdown writes its timer on it; ShowWaiting
    // and the countdown's end take it down.
    if (!between_rounds) screen_.score_card.Hide();
    // The turns take down only the reshuffle's notice, which ends with them.
    if (phase == TablePhase::Turns) {
      screen_.notice().DisableTableNotification(kShufflingNotice);
    } else if (!screen_.board.IsDealing()) {
      screen_.notice().DisableTableNotification();
    }
  }

  // Comes before EnterPhase: UpdateStatus hides the toss card of a seat whose player changes,
  // which would undo a toss already laid out.
  UpdateUI();
  screen_.hud.Refresh();
  screen_.bot_cards.Refresh();
  screen_.board.SetPot(table_.state.totalPot, table_.choice().IsCash());
  if (between_rounds) {
    screen_.hud.ResetHud();
    screen_.hud.HideHud();
  }
  if (phase == TablePhase::Waiting) ShowWaiting();
  if (phase == TablePhase::Turns || phase == TablePhase::Result)
    screen_.hud.activateExitButton(true);
  if (phase == TablePhase::Turns || phase == TablePhase::Show) screen_.hud.ShowGameHudOnStart();

  // Once ShowWinner has gathered the cards, later states of the same result must not bring the
  // hand or the piles back.
  const bool cards_out = !between_rounds && phase != TablePhase::Toss && !cards_gathered_;
  if (cards_out) keeper_.Update();
  if (phase == TablePhase::Turns) keeper_.CheckMyTurn();
  if (entered) EnterPhase();
  if (cards_out) screen_.board.ShowPiles(table_.piles());
  // Between rounds the players come and go: each object is bound again. Last, since a binding
  // may decode, and so draw, the table once more.
  if (TableSeats* seats = this->seats(); seats && between_rounds)
    seats->LinkPlayerManagerToUI(false);
}

void RoundDirector::Reset() {
  // With no phase remembered, the next table's first state is treated as an entry even if its
  // phase is the same as the last one here.
  phase_.reset();
  isWinnerDisplayed = false;
  StopAllCoroutineInGame();
  // The piles of the next table lie as soon as its state tells them.
  screen_.board.ToggleCardSlots(true);
  ClearRound();
  screen_.ResetPopups();
  screen_.notice().DisableTableNotification();
  screen_.bot_cards.CleareBotCards();
  screen_.hud.activateExitButton(true);
}

void RoundDirector::StopAllCoroutineInGame() {
  phase_routine_.Stop();
  for (engine::TaskHandle& clearing : seat_clearing_) clearing.Stop();
  // Forced, because a seat that shows a result ignores an unforced end.
  for (PlayerUI& view : screen_.board.seats()) view.EndTurn(true);
}

void RoundDirector::UpdateUI() {
  const auto seats = table_.SeatViews();
  for (int index = 0; PlayerUI & view : screen_.board.seats()) {
    // A table for two uses only views 0 and 3, the places that SeatViews fills for it.
    view.SetPresent(!table_.choice().HasTwoSeats() || index == 0 || index == kOppositeView);
    const PlayerState* seat = seats[index++];
    if (seat) {
      view.UpdateStatus(table_.DetailsOf(*seat));
      UpdateRing(view, *seat);
      if (TableSeats* bound = this->seats()) bound->UpdatePlayerState(*seat);
    } else if (view.IsFull() && table_.connected(view.playerID()) &&
               !table_.state.FindPlayerInGame(view.playerID())) {
      CheckPlayerManagerAndClearUI(view);
    } else {
      // Reached by a view that is already empty, by a player without a connection, and by one
      // still found in the game but no longer given this view.
      view.ClearUI();
    }
  }
}

// `view` must be an element of the board's own seats: its position there, found by address, picks
// its timer in `seat_clearing_`.
void RoundDirector::CheckPlayerManagerAndClearUI(PlayerUI& view) {
  auto& seats = screen_.board.seats();
  const auto place =
      std::ranges::find_if(seats, [&view](PlayerUI& seat) { return &seat == &view; });
  engine::TaskHandle& clearing = seat_clearing_[place - seats.begin()];
  // A running timer is kept, so a stream of states cannot put the clearing off.
  if (clearing.IsRunning()) return;
  clearing = tasks_.Invoke(kUnlistedSeatSeconds, [this, &view, id = view.playerID()] {
    // The id was copied when the timer was set, so a view that has since gone to another player is
    // left alone.
    const bool unlisted = view.playerID() == id && !table_.state.FindPlayerInGame(id);
    if (unlisted && table_.connected(id)) view.ClearUI();
  });
}

void RoundDirector::RemoveUnusedPlayerUI() {
  // Taken through `screen_` because `table_` is a const reference to the same snapshot, and the
  // removal list is changed here.
  GameState& state = screen_.table.state;
  for (PlayerUI& view : screen_.board.seats()) {
    if (!view.IsFull() ||
        std::ranges::find(state.removedPlayers, view.playerID()) == state.removedPlayers.end()) {
      continue;
    }
    // Taken off the list before the view is cleared, since the id is read from the view.
    state.RemovePlayerFromRemoveList(view.playerID());
    view.ClearUI();
  }
}

void RoundDirector::UpdateRing(PlayerUI& view, const PlayerState& seat) {
  const bool seated = table_.state.FindSeat(seat.Id()) != nullptr;
  // The time already run is the negated TimeLeft(0): with a result begun at 100 and the clock at
  // 112, TimeLeft(0) is -12 and the ring starts 12 s in. The ring is run directly, without
  // StartTurn's hold on a turn.
  if (table_.phase() == TablePhase::Result && seated && MustDeclare(seat)) {
    return view.ring()->Run(-table_.TimeLeft(0), timings::kLoserDeclaresOnPhone);
  }
  // A seat's declaration ends its ring in the result.
  if (table_.phase() != TablePhase::Turns || !seat.isMyTurn) {
    return view.EndTurn(table_.phase() == TablePhase::Result);
  }
  const bool began =
      view.StartTurn(table_.now() - seat.myTurnTime, timings::kTurnOnPhone,
                     view.isMine() ? TurnRing::Warning::Audible : TurnRing::Warning::Silent);
  // `began` is true only when the ring starts, so further states of the same turn do not raise the
  // signal again.
  if (view.isMine() && began) Q_EMIT MyTurnBegan();
}

void RoundDirector::EnterPhase() {
  switch (table_.phase()) {
    case TablePhase::Countdown:
      return tasks_.Restart(phase_routine_, StartGameTimerClient());
    case TablePhase::Toss:
      return tasks_.Restart(phase_routine_, TossProcess());
    case TablePhase::Show:
      return tasks_.Restart(phase_routine_, CheckDeclard());
    case TablePhase::Result:
      return tasks_.Restart(phase_routine_, ShowWinner());
    case TablePhase::Reshuffle:
      // The shuffle is played only within 2 s of the phase's start: begun at 50, it is shown at
      // 51.5 but skipped at 53, as for a player who joins late.
      if (table_.TimeLeft(kLateForShuffleSeconds) >= 0) screen_.board.SuffleCards(table_.piles());
      return;
    case TablePhase::Waiting:
    case TablePhase::Turns:
      return;
  }
}

void RoundDirector::ShowWaiting() {
  screen_.score_card.Hide();
  screen_.hud.activateExitButton(true);
  QString text = StaticStrings::WaitingForPlayers;
  // Drawn again for each waiting state, so the count follows the seats: two taken of six reads " (
  // 2 / 6 )".
  if (table_.choice().IsDeals()) {
    text += QString(" ( %1 / %2 )")
                .arg(table_.state.Occupied())
                .arg(table_.choice().CurrentGamePlayerCount);
  }
  screen_.notice().setTableNotification(text);
}

void RoundDirector::ClearRound() {
  screen_.board.ClearCards();
  for (PlayerUI& view : screen_.board.seats()) view.HideBanners();
}

Routine RoundDirector::StartGameTimerClient() {
  if (table_.choice().IsDeals()) screen_.hud.activateExitButton(false);
  // A result that this phone missed is not shown once the next round is being counted down.
  isWinnerDisplayed = true;
  screen_.hud.setGameInfoData();
  // A table that lost a player stops counting at once; the server sends it back to waiting.
  for (int pass = 1; table_.TimeLeft(timings::kCountdown) > 0 && table_.state.HasEnoughPlayers();
       ++pass) {
    // Worked out afresh from the network clock on each pass, so a slow pass does not make the
    // count drift. The fraction is cut and the floor is 1: 3.7 s shows 3, and 0.4 s shows 1 rather
    // than 0.
    const int left = std::max(static_cast<int>(table_.TimeLeft(timings::kCountdown)), 1);
    const bool first = table_.state.IsFirstDeal();
    screen_.notice().setTableNotification(
        QString("%1 starts in %2").arg(first ? "Game" : "New Deal").arg(left));
    screen_.score_card.SetTimer(
        QString("New %1 begins in %2 seconds").arg(first ? "game" : "deal").arg(left));
    // As `left` is cut to a whole number, this locks the button once less than 3 s remain.
    if (left <= kExitLockSeconds) screen_.hud.activateExitButton(false);
    if (pass % 2 == 0) PlayAudio(scene_, Audio::GAMETIMER);
    co_await Seconds(1);
  }
  // Also reached when the table has lost a player; the waiting phase then turns the button on
  // again.
  screen_.hud.activateExitButton(false);
  screen_.notice().DisableTableNotification();
  screen_.score_card.Hide();
  screen_.bot_cards.CleareBotCards();
  screen_.hud.setGameInfoData();
}

Routine RoundDirector::TossProcess() {
  screen_.hud.activateExitButton(false);
  if (table_.state.IsFirstDeal() && !table_.state.players.empty()) {
    const int winner = TossWinnerIndex(table_.state);
    for (int index = 0; const PlayerState& seat : table_.state.players) {
      PlayerUI* view = screen_.board.GetPlayerUI(seat.Id());
      if (view && !seat.isSpectator) view->PutTossCard(seat.tossCard, index == winner);
      // Spectators are counted though they get no card, because `winner` is a position in the
      // whole player list.
      ++index;
    }
    // Copied before the first wait, since the player list may change while the routine sleeps.
    const QString winner_name = table_.state.players[winner].Name();
    while (table_.TimeLeft(kTossWaitSeconds) > 0) {
      const double left = table_.TimeLeft(kTossWaitSeconds);
      co_await Seconds(1);
      // The text has two places to fill: the number goes into "yyy" here, and the winner's name
      // into "xxx" below.
      const QString text = WithNumber(StaticStrings::TossNoti, left, "yyy");
      screen_.notice().setTableNotification(QString(text).replace("xxx", winner_name),
                                            kNoticeSeconds);
    }
    screen_.notice().setTableNotification("DEALING CARDS", kNoticeSeconds);
    co_await Seconds(kTossShownSeconds);
    Q_EMIT WalletChanged();
  }
  // Deals after the first come straight here. The hand and the piles are read after the waits, so
  // those dealt are the latest known.
  screen_.board.DealCards(table_.me().Hand(), table_.piles(), [this] { UpdateNetworkGame(); });
}

Routine RoundDirector::CheckDeclard() {
  // Looked up again on each pass, since a pointer into the state may not outlast the wait. The
  // routine ends when no seat is showing.
  while (const PlayerState* shower = ShowingSeat(table_.state)) {
    const double since = table_.now() - shower->myTurnTime;
    // Compared by address: both point into the same state when the local player is the one who
    // shows.
    if (shower != &table_.me()) {
      QString text =
          WithNumber(StaticStrings::OpponentDeclare, timings::kShowerDeclares - since, "yyy");
      screen_.notice().setTableNotification(text.replace("xxx", shower->Name()), kNoticeSeconds);
    } else if (screen_.board.controls()->CanDeclare() && since < timings::kShowerDeclaresOnPhone) {
      screen_.hud.ShowDeclarePanel(StaticStrings::ArangeCardNoti,
                                   timings::kShowerDeclaresOnPhone - since);
    } else {
      screen_.hud.HideDeclarePanel();
    }
    co_await Seconds(1);
  }
}

// Says whether anyone has yet to declare.
bool RoundDirector::ShowLoserDeclarations() {
  const auto& seats = table_.state.players;
  if (std::ranges::none_of(seats, MustDeclare)) return false;

  const auto winner = std::ranges::find(seats, SeatState::Winner, &PlayerState::currentState);
  const QString winner_name = winner == seats.end() ? QString() : winner->Name();
  // A seated player who has still to declare is asked to, whatever the hand on screen holds.
  const PlayerState* mine = table_.state.FindSeat(table_.my_id);
  // `mine` is null for someone who only watches, who then gets the notice instead of the panel.
  if (mine && MustDeclare(*mine)) {
    screen_.hud.ShowDeclarePanel("`" + winner_name + "`" + StaticStrings::DeclareNoti,
                                 table_.TimeLeft(timings::kLoserDeclaresOnPhone));
  } else {
    // Shown again by the next pass, a second later.
    screen_.notice().setTableNotification(
        WithNumber(StaticStrings::WaitOpponentDeclareNoti,
                   std::min(table_.TimeLeft(timings::kLoserDeclares), kMostDeclareSeconds)),
        kNoticeSeconds);
  }
  return true;
}

Routine RoundDirector::ShowWinner() {
  const GameState& state = table_.state;
  // Too little of the result is left to show it. Tested before the flag is set, so a skipped
  // result is not marked as shown.
  if (table_.TimeLeft(timings::kLoserDeclares) < kLeastResultSeconds) co_return;
  if (std::exchange(isWinnerDisplayed, true)) co_return;

  // An end time from before this result began is the last round's. An offer restarts the phase's
  // clock, but comes only after the end.
  const auto has_ended = [&state] {
    // With a result begun at 200, an end time of 150 is stale and keeps the loop waiting, while
    // 215 lets it go on.
    return state.gameEndTime >= state.gameStartTime || state.hasRejoin || state.hasSplitAmount;
  };
  while (ShowLoserDeclarations() || !has_ended()) co_await Seconds(1);
  screen_.board.HideAllBtns();
  screen_.hud.HideDeclarePanel();
  screen_.notice().DisableTableNotification();

  // The end time is copied once, so later states do not move the schedule. Each step is timed from
  // that end, not from the step before, so a late routine catches up: for an end at 300 and a
  // clock at 303, the banners come at once and the cards are gathered 1 s later.
  const auto until = [this, end = state.gameEndTime](double seconds) {
    return std::max(end + seconds - table_.now(), 0.0);
  };
  co_await Seconds(until(kBannersAt));
  for (const PlayerState& seat : state.players) {
    PlayerUI* view = screen_.board.GetPlayerUI(seat.Id());
    if (!view) continue;
    seat.currentState == SeatState::Winner ? view->ShowWinnerBanner()
                                           : view->ShowLoserBanner(seat.point);
  }
  co_await Seconds(until(kGatherCardsAt));
  // Set before the cards are cleared: otherwise the next state would have the keeper find an empty
  // hand, fewer than five cards, and lay it out again.
  cards_gathered_ = true;
  screen_.board.ClearCards();
  co_await Seconds(until(kScoreCardAt));
  screen_.score_card.Show(table_);
  screen_.hud.ShowResultBtn();

  Routine reset = ResetGameClient();
  co_await reset;
}

Routine RoundDirector::ResetGameClient() {
  // Whoever has left or come during the round takes a view afresh.
  if (TableSeats* seats = this->seats()) seats->LinkPlayerManagerToUI(true);
  screen_.board.controls()->HideAllBtns();
  ClearRound();
  co_await Seconds(kOffersFollowSeconds);
  Routine offer = screen_.pool_offer.Run();
  co_await offer;
  // Judged only after the pool offer has run, on the table as it then stands. In a deals or pool
  // game the match must be over; a points game may be left after any round.
  screen_.hud.activateExitButton(table_.choice().IsPoints() || table_.state.IsDealsMatchOver() ||
                                 table_.state.IsPoolMatchOver());
  if (screen_.hud.IsAllowExit()) screen_.score_card.OfferLeaving();
  screen_.hud.HideHud();
  screen_.hud.ResetHud();
  // The round's money has moved, and any rejoin fee or split share with it.
  Q_EMIT WalletChanged();
}

}  // namespace rummy
