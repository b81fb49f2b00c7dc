/*
 * Plays rounds at a running table and checks how turns, time-outs, drops, shows and the settlement
 * follow one another. A turn is a pick and then a discard; a card put on the Finish slot opens the
 * show instead, after which the shower declares first and the others follow. Timed steps depend on
 * the clock that the tests advance, often to just before and just after a limit. Money is checked
 * as the net of each player's ledger entries, where a point is worth 10.
 */
#include "support/test_table.h"

namespace rummy::test {
namespace {

using enum GameMode;
using testing::Contains;

class ThreePlayers : public testing::Test, public TestTable {
 protected:
  ThreePlayers() : TestTable(Choice(POINTRUMMY, 6)) {
    Start("a b c");
    // Joins once the round is under way, so this player is known to the table but has no part in
    // the turns.
    Join("waiting");
    me = OnTurn();
    other = me == "a" ? "b" : "a";
  }

  void ExpectRefused(const std::vector<std::function<bool()>>& actions) {
    // These are copies, while the std::tie below looks at the live values. Comparing after each
    // action names the first one that left a trace.
    const std::tuple before(state, room.calls, ledger.rows, ledger.net);
    for (std::size_t i = 0; i < actions.size(); ++i) {
      EXPECT_FALSE(actions[i]()) << "action " << i;
      EXPECT_TRUE(std::tie(state, room.calls, ledger.rows, ledger.net) == before) << "action " << i;
    }
  }

  QString me;
  QString other;
};

TEST_F(ThreePlayers, AnActionOutOfPlaceChangesNothingAndIsToldToNobody) {
  Rig(me, kWinningHand);
  // With this open card and joker picks switched off, the player on turn cannot take from the open
  // pile. The closed deck gets a known first card, so that 2D can be picked and later finished
  // with, leaving the winning hand whole.
  state.opencard = Cards("KH");
  state.canPickJokerCard = false;
  state.currentDeck.front() = Card("2D");
  ExpectRefused({[&] { return Pick(other); }, [&] { return Pick("waiting"); },
                 [&] { return Pick(""); }, [&] { return server.TakeOpenCard(me, 0, {}, {}); },
                 [&] { return server.PlayerDrop(other, 0); }, [&] { return Put(me, Card("AS")); },
                 [&] { return server.DeclareShow(me, 0, Record(kWinningHand)); },
                 [&] { return server.DeclareLoss(other, 0, {}); },
                 [&] { return server.UpdateRejoin(me); },
                 [&] { return server.UpdateSplitPrice(me); }});
  ASSERT_TRUE(Pick(me));
  // Once a card is picked, the seat can no longer drop, and it can discard only a card it holds; a
  // blank card or senseless numbers are turned down too.
  ExpectRefused({[&] { return Pick(me); }, [&] { return server.PlayerDrop(me, 0); },
                 [&] { return Put(me, Card("QD")); }, [&] { return Put(me, {}); },
                 [&] { return server.PutCardServer(me, NAN, INT_MIN, INT_MAX, -7, "{"); },
                 [&] { return Put(other, Seat(other).Hand()[0]); }});
  ASSERT_TRUE(Put(me, Card("2D"), SlotType::Finish));
  // During the show, the shower's declaration has to come first: the other seat's is refused here
  // and accepted right after it.
  ExpectRefused({[&] { return Put(me, Card("AS")); },
                 [&] { return server.DeclareShow(other, 0, {}); },
                 [&] { return server.DeclareLoss(other, 0, {}); }});
  ASSERT_TRUE(server.DeclareShow(me, 0, {}));
  ASSERT_TRUE(server.DeclareLoss(other, 0, {}));
  ExpectRefused({[&] { return server.DeclareLoss(other, 0, {}); },
                 [&] { return server.DeclareLoss(me, 0, {}); },
                 [&] { return server.DeclareShow(me, 0, {}); }});
}

TEST_F(ThreePlayers, GroupsAreTakenOnlyWhenTheyHoldTheHandAndAreScoredByTheServer) {
  Rig(me, QString(kThirtyPointHand).remove("| "));
  // The groups sent here are not the hand held and the other text is broken JSON, yet the pick
  // itself goes through.
  ASSERT_TRUE(server.TakeCloseCard(me, 0, Record(kWinningHand), "[1,"));
  // These groups do match the hand and are taken, but the 2 sent along with them is not: the seat
  // is scored at 30.
  ASSERT_TRUE(Put(me, state.TakenCard, SlotType::OpenPile,
                  json::ToJson(DeclareData{Groups(kThirtyPointHand), {}, 2})));
  EXPECT_EQ(Names(Seat(me).declaredDeck), kThirtyPointHand);
  EXPECT_EQ(Seat(me).point, 30);

  while (OnTurn() != me) Play();
  Play(SlotType::Finish);
  // Claiming a winning hand that the seat does not hold makes a wrong show, and the groups
  // accepted earlier stay.
  ASSERT_TRUE(server.DeclareShow(me, 0, Record(kWinningHand)));
  EXPECT_EQ(Seat(me).currentState, SeatState::WrongShow);
  EXPECT_EQ(Names(Seat(me).declaredDeck), kThirtyPointHand);
}

TEST_F(ThreePlayers, DropsCostTwentyAndThenFortyAndTheLastPlayerWins) {
  ASSERT_TRUE(server.PlayerDrop(me, 0));
  EXPECT_FALSE(server.PlayerDrop(me, 0));
  const QString second = OnTurn();
  Play();
  const QString winner = OnTurn();
  Play();
  // This seat has already played a turn, so its drop costs 40 points, or 400, against 200 for the
  // one at the start. The winner's ledger shows the full 600, while amountWon is 588, which is 2
  // percent less.
  ASSERT_TRUE(server.PlayerDrop(second, 0));
  ASSERT_TRUE(ReachSettlement());
  EXPECT_EQ(ledger.net, (std::map<QString, double>{{me, -200}, {second, -400}, {winner, 600}}));
  EXPECT_EQ(Seat(winner).amountWon, 588);
  EXPECT_EQ(Seat(winner).point, 0);
  EXPECT_THAT(ledger.rows, Contains("Mid_Drop 0 " + second + " Perform Mid Drop"));
}

TEST_F(ThreePlayers, TheFirstTimeOutIsPlayedAndTheSecondDropsTheSeat) {
  const CardList hand = Seat(me).Hand();
  const CardData top = state.GetCloseCard();
  clock.Advance(43.5);
  ExpectRefused({[&] { return Put(me, hand[0]); }});
  clock.Advance(1);
  // The time-out was played as a pick from the closed deck and a discard of that same card, so the
  // hand is as it was.
  EXPECT_EQ(Names(state.opencard.back()), Names(top));
  EXPECT_EQ(Seat(me).Hand(), hand);

  while (OnTurn() != me) Play();
  // This time the seat has picked before its time runs out. The card leaves the hand for the open
  // pile, and the phone is told to remove it.
  ASSERT_TRUE(Pick(me));
  const CardData taken = state.TakenCard;
  clock.Advance(43.1);
  EXPECT_EQ(Seat(me).currentState, SeatState::MiddleDrop);
  EXPECT_EQ(Names(state.opencard.back()), Names(taken));
  EXPECT_THAT(room.calls, Contains("extra " + me));
}

TEST(TurnOrder, TheTurnSkipsSeatsOutOfTheRoundAndARoundEndsPastTheLastSeat) {
  TestTable table(Choice(POINTRUMMY, 6));
  table.Start("a b c d e f");
  std::vector<PlayerState>& seats = table.state.players;
  seats[2].hasDrop = true;
  seats[4].hasDrop = true;
  // The old holder gives up the turn before seat 3 gets it, so that one seat at most is on turn.
  // From 3 the turn skips the dropped seat 4 and goes to 5, and from there back to 0, where a new
  // round begins.
  seats[table.state.GetCurrentPlayingPlayerIndex()].SetMyTurn(false, 0);
  seats[3].SetMyTurn(true, table.clock.Now());
  const int round = table.state.currentRound;

  table.Play();
  EXPECT_EQ(table.state.GetCurrentPlayingPlayerIndex(), 5);
  EXPECT_EQ(table.state.currentRound, round);
  table.Play();
  EXPECT_EQ(table.state.GetCurrentPlayingPlayerIndex(), 0);
  EXPECT_EQ(table.state.currentRound, round + 1);
  EXPECT_EQ(std::ranges::count_if(seats, &PlayerState::isMyTurn), 1);
}

// A seat that is gone takes its turn with it; its timer gives the turn to the next seat.
TEST_F(ThreePlayers, TheTimerOfASeatThatIsGoneHandsTheTurnOn) {
  Rig(other, kThirtyPointHand);
  // The turn mark goes with the erased seat, so until the timer fires nobody is on turn.
  std::erase_if(state.players, [&](const PlayerState& seat) { return seat.Id() == me; });
  clock.Advance(43.5);
  EXPECT_EQ(state.currentState, TablePhase::Turns);
  EXPECT_FALSE(OnTurn().isEmpty());
  EXPECT_EQ(Seat(OnTurn()).turnCount, 1);
}

// What a seat is charged at the settlement is what the groups it shows make.
TEST_F(ThreePlayers, EverySeatIsChargedWhatItsGroupsMake) {
  const auto judged = [&](const PlayerState& seat) {
    return RummyRules::JudgeInPlace(seat.declaredDeck, state.WildRank()).points;
  };
  for (const PlayerState& seat : state.players) {
    EXPECT_THAT(seat.declaredDeck.front().cardDataArray, testing::Each(testing::Not(CardData{})))
        << "the dealt hand of " << seat.Id().toStdString();
    EXPECT_EQ(seat.point, judged(seat)) << seat.Id().toStdString();
  }

  // The phone lays its hand out anew as it picks, and the turn then times out.
  const QString flat = QString(kThirtyPointHand).remove("| ");
  Rig(me, flat);
  ASSERT_TRUE(Pick(me));
  ASSERT_TRUE(Put(me, state.TakenCard, SlotType::OpenPile, Record(kThirtyPointHand)));
  ASSERT_EQ(Seat(me).point, 30);
  while (OnTurn() != me) Play();
  ASSERT_TRUE(server.TakeCloseCard(me, 0, {}, Record(flat)));
  clock.Advance(44.5);
  ASSERT_NE(OnTurn(), me);
  EXPECT_EQ(Names(Seat(me).declaredDeck), flat);
  EXPECT_EQ(Seat(me).point, kMaxPoints);
}

TEST_F(ThreePlayers, EachPublishHandsThePlayerObjectsTheirRecords) {
  ASSERT_TRUE(Pick(me));
  for (const QString& id : {me, other, QString("waiting")}) {
    EXPECT_TRUE(room.records[id] == state.GetPlayerState(id)) << id.toStdString();
  }
  EXPECT_TRUE(room.records[me].isMyTurn);
}

TEST_F(ThreePlayers, AShowerWhoDoesNotDeclareHasShownWronglyAndPlayGoesOn) {
  Play(SlotType::Finish);
  // The shower has 32 seconds to declare, and the steps end at 31.9 and 32.1. Missing the limit
  // costs the whole entry of 800.
  clock.Advance(31.9);
  EXPECT_EQ(state.currentState, TablePhase::Show);
  clock.Advance(0.2);
  EXPECT_EQ(state.currentState, TablePhase::Turns);
  EXPECT_EQ(Seat(me).amountLost, 800);
  EXPECT_EQ(room.calls.back(), "failed");  // Two play on, who see the card on the open pile.
  EXPECT_NE(OnTurn(), me);
}

TEST(WrongShow, TheCardFliesToTheOpenPileWhenThreeOrMorePlayOn) {
  TestTable table(Choice(POINTRUMMY, 6));
  table.Start("a b c d");
  const QString shower = table.OnTurn();
  table.Play(SlotType::Finish);
  table.clock.Advance(32.1);
  // Three of the four seats play on here, so a "put" for the shower follows the "failed" call.
  EXPECT_EQ(table.room.calls.mid(table.room.calls.size() - 2),
            QStringList({"failed", "put " + shower}));
}

TEST_F(ThreePlayers, ALoserPaysAtLeastTwoAndASilentOneIsRefundedToo) {
  // What is left of the three ids once the other two are removed.
  const QString silent = QString("abc").remove(me).remove(other);
  Rig(me, kWinningHand);
  Rig(other, kWinningHand);
  Seat(silent).point = 25;
  Play(SlotType::Finish);
  server.DeclareShow(me, 0, {});
  server.DeclareLoss(other, 0, {});
  clock.Advance(32.5);
  EXPECT_TRUE(Seat(silent).IsPlaying());
  ASSERT_TRUE(ReachSettlement());
  // The other seat holds a winning hand and still pays the minimum of 2 points, or 20. The silent
  // one pays 250 for its 25 points and gets the rest of its entry back, so the winner nets 270.
  EXPECT_EQ(ledger.net, (std::map<QString, double>{{me, 270}, {other, -20}, {silent, -250}}));
}

// Play goes on until the closed deck runs out and the phase changes; a fatal failure inside Play
// ends the loop as well. The table then holds still for 7 seconds, refusing picks and discards,
// before the turn passes on.
TEST_F(ThreePlayers, AnEmptyDeckHoldsTheTableForAReshuffle) {
  while (state.currentState == TablePhase::Turns) ASSERT_NO_FATAL_FAILURE(Play());
  const QString last = OnTurn();
  EXPECT_EQ(state.opencard.size(), 1U);
  clock.Advance(6.9);
  ExpectRefused({[&] { return Pick(last); }, [&] { return Put(last, Seat(last).Hand()[0]); }});
  clock.Advance(0.2);
  EXPECT_NE(OnTurn(), last);
  // The pick is tried first; if it is refused, the rule on the open card has to be the reason.
  EXPECT_TRUE(server.TakeOpenCard(OnTurn(), 0, {}, {}) || !state.CanPickOpenCard());
}

}  // namespace
}  // namespace rummy::test
