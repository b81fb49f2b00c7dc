/*
 * Plays the deal and the reshuffle as routines that set sprites moving and then wait for as long
 * as the step should last. The sprites stand in for cards only while these are on their way; the
 * board's hand and piles then show the same cards, and the sprites are hidden. Both routines share
 * the centre stack and its count of backs, so a shuffle is refused while either runs, and a new
 * deal first stops whatever is under way. The callbacks run at the end of a routine, so one that
 * is stopped midway does not call back.
 */
#include "practice_table/app/practice_deal.h"

#include "foundation/sound_player.h"
#include "table_client/hand/row_layout.h"
#include "table_client/table_layout.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy::practice {
namespace {

using engine::Seconds;
using Steps = DealSteps;

// The joker first slides a whole card's width to the left of the deck, then back to half a width.
constexpr QRectF kJokerOut = layout::kClosedDeck.translated(-layout::kPileCard.width(), 0);
constexpr QRectF kJokerAtRest = layout::kClosedDeck.translated(-layout::kPileCard.width() / 2, 0);

Motion Taking(double seconds) {
  return {seconds, QEasingCurve::OutQuad};
}

// A card of the hand eases out cubically.
Motion Dealing(double seconds) {
  return {seconds, QEasingCurve::OutCubic};
}

}  // namespace

PracticeDeal::PracticeDeal(engine::Scene& scene, TableBoard& board)
    : ViewModel(scene), board_(board) {}

void PracticeDeal::Start(CardList hand, PileCards piles, engine::Action on_dealt) {
  Stop();
  board_.ClearCards();
  running_ = tasks().Start(Run(std::move(hand), std::move(piles), std::move(on_dealt)));
}

void PracticeDeal::Stop() {
  // A routine stopped midway never reaches its own clean-up, so the sprites and the count of backs
  // are reset here.
  tasks().StopRoutines();
  shuffling_ = {};
  for (CardSprite& card : cards_) card.Hide();
  centre_.Hide();
  open_.Hide();
  joker_.Hide();
  Set(backs_, 0);
}

void PracticeDeal::SuffleCards(PileCards after, engine::Action on_done) {
  // A refused request is dropped: its on_done does not run.
  if (IsRunning() || IsShuffling()) return;
  shuffling_ = tasks().Start(Shuffle(std::move(after), std::move(on_done)));
}

engine::Routine PracticeDeal::Shuffle(PileCards after, engine::Action on_done) {
  centre_.Show(BackOf(scene()), layout::kOpenPile);
  // Both piles are drawn empty while their cards are in the sliding stack; the joker stays in
  // view.
  board_.ShowPiles({.joker = after.joker, .closed_count = 0, .open = {}});
  Set(backs_, Steps::kBacks);
  centre_.MoveTo(layout::kClosedDeck, Taking(Steps::kShuffleFlight));
  co_await Seconds(Steps::kShuffleFlight);
  board_.ShowPiles(after);
  centre_.Hide();
  Set(backs_, 0);
  // The routine is still running here, so the handle is cleared first: a callback that asks
  // IsShuffling must hear no, or it would hold back drawing the piles.
  shuffling_ = {};
  on_done();
}

engine::Routine PracticeDeal::Run(CardList hand, PileCards piles, engine::Action on_dealt) {
  const CardFace back = BackOf(scene());
  hand = WithoutBlanks(hand);
  centre_.Show(back, layout::kCentreDeck);
  Set(backs_, Steps::kBacks);
  co_await Seconds(Steps::kBeforeDeal);

  // Into the places of one group, in the order dealt.
  Arrangement row;
  Arrangement::Group dealt;
  // The ids are positions in the hand, not cards; they serve to work out where each place in the
  // row lies.
  for (int id = 0; id < std::ssize(hand); ++id) dealt.push_back(id);
  row.AddToNewOrLastGroup(dealt);
  const RowLayout places(row);
  for (int at = 0; at < std::ssize(hand); ++at) {
    // There are kCardCount sprites, so the hand may hold no more cards than that.
    CardSprite& card = cards_[at];
    card.SetLayer(at);
    card.Show(back, layout::kCentreDeck);
    card.MoveTo(places.CardRect({0, at}), Dealing(Steps::kCardFlight));
    // The faces are drawn without a wild rank until the joker is turned up; the open card and the
    // hand get theirs then.
    card.ToFront(FaceOf(scene(), hand[at], kNoWildRank));
    PlayAudio(scene(), Audio::DEALINGCARD);
    co_await Seconds(Steps::kBetweenCards);
  }

  const CardData first_open = piles.open.empty() ? CardData() : piles.open.front();
  board_.piles()->setProperty("slotsShown", true);
  open_.Show(back, layout::kCentreDeck);
  open_.MoveTo(layout::kOpenPile, Taking(Steps::kOpenCardFlight));
  co_await Seconds(Steps::kOpenCardFlight);
  open_.ToFront(FaceOf(scene(), first_open, kNoWildRank));
  // Every card of the hand has landed by now: the hand holds them where they lie, and its group
  // labels stay hidden until it has sorted itself into groups.
  board_.hand()->Lay({hand});
  board_.hand()->SetGroInfoAs(GrpInfoShowEnum::HIDE_ALL);
  // No wait lies between laying the hand and hiding the sprites, so the cards do not flicker.
  for (CardSprite& card : cards_) card.Hide();
  co_await Seconds(Steps::kAfterOpenCard);

  centre_.MoveTo(layout::kClosedDeck, Taking(Steps::kDeckFlight));
  co_await Seconds(Steps::kDeckFlight);
  joker_.Show(back, layout::kClosedDeck);
  joker_.MoveTo(kJokerOut, Taking(Steps::kJokerOut));
  co_await Seconds(Steps::kJokerOut);
  const int wild_rank = piles.joker.rankCard;
  joker_.ToFront(FaceOf(scene(), piles.joker, wild_rank));
  open_.SetFace(FaceOf(scene(), first_open, wild_rank));
  board_.hand()->SetWildRank(wild_rank);
  board_.hand()->HighlightAllJokerCardsInHand();
  co_await Seconds(Steps::kJokerPause);
  // The signal takes whole milliseconds, so 0.25 s would go out as 250. The routine then waits the
  // same time in seconds.
  Q_EMIT jokerSwelled(Steps::kJokerScaleFrom, qRound(Steps::kJokerScaleIn * 1000));
  co_await Seconds(Steps::kJokerScaleIn);
  joker_.MoveTo(kJokerAtRest, Taking(Steps::kJokerIn));
  co_await Seconds(Steps::kJokerIn);
  // The target is where the joker already lies, so this step changes only its tilt.
  joker_.MoveTo(kJokerAtRest, Taking(Steps::kJokerTurn), Steps::kJokerTilt);
  co_await Seconds(Steps::kJokerTurn + Steps::kAfterJoker);

  // The piles take over the cards that lie on them, and the hand sorts itself into groups by
  // suit, putting its cards back one at a time, each group after the last.
  board_.ShowPiles(piles);
  centre_.Hide();
  open_.Hide();
  joker_.Hide();
  Set(backs_, 0);
  std::vector<CardList> laid;
  // Lay is given the whole arrangement so far for each card. With suits of four and three cards,
  // the fifth call lays groups of four and one. A watcher's empty hand skips all this and still
  // gets on_dealt.
  for (const CardList& suit : RummyRules::SortCardDataForGrps(hand)) {
    if (suit.empty()) continue;
    laid.emplace_back();
    for (const CardData& card : suit) {
      laid.back().push_back(card);
      board_.hand()->Lay(laid);
      co_await Seconds(Steps::kRegroupStep);
    }
    co_await Seconds(Steps::kRegroupStep);
  }
  // Cleared before the callback, so that code which asks IsRunning from there finds the deal over.
  running_ = {};
  on_dealt();
}

}  // namespace rummy::practice
