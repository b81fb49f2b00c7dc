/*
 * Sets up a round and hands it to the first player. Deal fills the state and leaves it in the Toss
 * phase; StartToss then waits for the phones, picks who opens and gives the turn.
 */
#include "table_core/server/dealer.h"

#include "foundation/log/logger_utils.h"
#include "table_core/state/turn_order.h"

namespace rummy {
namespace {

// What the phones need to show the toss cards, and then the deal.
constexpr double kTossSeconds = 4.5;
constexpr double kDealingSeconds = 10.5;

}  // namespace

void Dealer::Deal(GameState& state, engine::RandomSource& random, int cardCount,
                  const RummyRules::Note& note) {
  state.NewDeck(random);
  // Drawn before the hands, because judging them below needs the wild rank.
  state.jockerCard = state.GetRandomCard(random);
  state.opencard = {state.GetRandomCard(random)};
  for (PlayerState& seat : state.players) {
    seat.tossCard = state.GetRandomTossCard(random);
    CardList hand(cardCount);
    for (CardData& card : hand) card = state.GetRandomCard(random);
    // The whole hand starts as one group, so its first points are those of an unsorted hand.
    seat.SetJudgedHand(RummyRules::JudgeInPlace({{.cardDataArray = hand}}, state.WildRank(), note),
                       cardCount);
    seat.currentState = SeatState::Playing;
  }
  random.Shuffle(state.currentDeck);
  state.currentState = TablePhase::Toss;
}

void Dealer::Deal() {
  Deal(state_, table_.random(), table_.manager.cardCount, LoggerUtils::Listener(table_.scene()));
}

void Dealer::StartToss() {
  if (!toss_.IsRunning()) table_.tasks().Restart(toss_, TossProcessServer());
}

engine::Routine Dealer::TossProcessServer() {
  // The first deal waits 4.5 + 10.5 = 15 seconds in all, later ones only 10.5.
  if (state_.IsFirstDeal()) co_await engine::Seconds(kTossSeconds);
  co_await engine::Seconds(kDealingSeconds);

  state_.gameStartPlayerIndex = FirstPlayerIndex(state_);
  PlayerState& first = state_.players[state_.gameStartPlayerIndex];
  state_.opencard.front().playerid = first.Id();
  // The phase changes before the turn is given, and both are published together.
  state_.currentState = TablePhase::Turns;
  turns_.GiveTurn(first);
  table_.Publish();
}

}  // namespace rummy
