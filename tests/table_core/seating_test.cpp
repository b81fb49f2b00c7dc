#include "support/test_table.h"

namespace rummy::test {
namespace {

using enum GameMode;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Seating, TwoPlayersAreChargedAndDealtAfterTheCountdown) {
  TestTable table(Choice(POINTRUMMY, 6));
  table.Join("a b");
  // The countdown ticks on its whole seconds; the tick with 2 seconds left hides the room.
  table.clock.Advance(9.5);
  EXPECT_TRUE(table.room.visible);
  table.clock.Advance(0.6);
  EXPECT_FALSE(table.room.visible);

  ASSERT_TRUE(table.Reach(TablePhase::Toss));
  EXPECT_NEAR(table.clock.Now(), 14.2, 0.01);
  EXPECT_EQ(table.state.totalPot, 1600);
  EXPECT_EQ(table.Seat("a").playerData.silver, 9200);
  EXPECT_THAT(table.ledger.rows, testing::Contains("Transaction -800 Get Boot Amount from b"));
  ASSERT_TRUE(table.Reach(TablePhase::Turns));
  EXPECT_NEAR(table.clock.Now(), 29.2, 0.01);
}

TEST(Seating, DealsWaitsForEverySeatAndPlaysOnWithoutAMatchToken) {
  TestTable table(Choice(DEALRUMMY, 6));
  table.ledger.creates_matches = false;
  table.Join("a b c d e");
  table.AnswerFor("a b c d e", 60);
  EXPECT_EQ(table.state.currentState, TablePhase::Waiting);
  EXPECT_EQ(table.state.players.size(), 5);
  table.Start("f");
  EXPECT_EQ(table.ledger.creations, 3);
  EXPECT_EQ(table.Seat("a").totalPoints, 480);
}

// Before a match is dealt, a seat whose phone is gone would hold a table up that waits for every
// seat; once the match is dealt, the seat is kept for its player to come back to.
TEST(Seating, BeforeTheDealASilentSeatLeavesAndOneThatAnswersStays) {
  TestTable table(Choice(DEALRUMMY, 6));
  table.Join("a b c");
  table.AnswerFor("a b", 20);
  EXPECT_THAT(table.state.PlayerIds(), ElementsAre("a", "b"));
  EXPECT_EQ(table.room.kicks["c"], "You have been removed from the previous game.");

  table.state.currentDeal = 2;
  table.AnswerFor("a", 20);
  EXPECT_THAT(table.state.PlayerIds(), ElementsAre("a", "b"));
}

TEST(Seating, ACountdownThatLosesAPlayerStartsAfreshAndChargesOnce) {
  TestTable table(Choice(POINTRUMMY, 2));
  table.Join("a b");
  table.clock.Advance(13);
  table.server.RemoveFromGame("b");
  EXPECT_EQ(table.room.kicks["b"], "You have been removed from the previous game.");
  EXPECT_EQ(table.state.currentState, TablePhase::Waiting);
  EXPECT_TRUE(table.room.visible);

  table.Join("c");
  ASSERT_TRUE(table.Reach(TablePhase::Toss));
  EXPECT_NEAR(table.clock.Now(), 27.2, 0.01);
  EXPECT_EQ(table.ledger.InPot(), 1600);
}

TEST(Seating, WhoeverCannotPayLeavesAndIsNotCountedInThePot) {
  TestTable table(Choice(POINTRUMMY, 6));
  table.ledger.refused = {"c"};
  table.Join("poor", 799);
  table.Start("a b c");
  EXPECT_THAT(IdsOf(table.state.players), ElementsAre("a", "b"));
  EXPECT_EQ(table.state.totalPot, 1600);
  EXPECT_EQ(table.ledger.InPot(), 1600);
  for (const char* id : {"poor", "c"}) {
    EXPECT_EQ(table.room.kicks[id], "You need a minimum of 800 to play this game.");
  }
}

TEST(Seating, AnAbortedStartGivesBackEveryEntryHoweverLateItWasTaken) {
  for (const bool unanswered : {false, true}) {
    TestTable table(Choice(POOLRUMMY, 2));
    (unanswered ? table.ledger.slow : table.ledger.refused) = {"b"};
    table.Join("a b");
    table.clock.Advance(25);
    EXPECT_TRUE(table.state.AreSeatsOpen());
    EXPECT_TRUE(table.room.visible);
    EXPECT_EQ(table.state.totalPot, 0);
    EXPECT_EQ(table.state.GetPlayerState("a").playerData.money, 10'000);
    table.manager.tasks().Close();
    table.clock.Advance(10);
    EXPECT_EQ(table.ledger.net.size(), unanswered ? 2U : 1U);
    EXPECT_EQ(table.ledger.InPot(), 0);
  }
}

TEST(Seating, SeatsAreFixedFromTheFirstChargeAndALateArrivalSitsOutTheMatch) {
  TestTable table(Choice(POOLRUMMY, 6));
  table.Join("a b c d");
  table.clock.Advance(14.05);
  table.Join("late");
  table.server.RemoveFromGame("d");
  table.PlayRoundWonBy("a");
  ASSERT_TRUE(table.Reach(TablePhase::Turns));
  EXPECT_THAT(IdsOf(table.state.players), ElementsAre("a", "b", "c", "d"));
  EXPECT_EQ(table.ledger.InPot(), 40);
}

TEST(Seating, TheWatchdogClearsATableWhereNobodyIsSeated) {
  TestTable table(Choice(POINTRUMMY, 2));
  table.Join("a");
  table.clock.Advance(15.1);
  EXPECT_THAT(table.room.destroyed, ElementsAre("a"));
  EXPECT_THAT(table.room.members, IsEmpty());
  EXPECT_EQ(table.state.Occupied(), 0);
}

TEST(Seating, AfterAPointsRoundThoseWhoDoNotAnswerLeave) {
  TestTable table(Choice(POINTRUMMY, 6));
  table.Join("a b c");
  table.PlayRoundWonBy("a");
  table.clock.Advance(5.5);
  table.server.PlayerActive("a");
  table.clock.Advance(2);
  table.server.RejoinGame("b");
  ASSERT_TRUE(table.Reach(TablePhase::Countdown));
  EXPECT_THAT(table.state.PlayerIds(), ElementsAre("a", "b"));
  EXPECT_EQ(table.state.totalPot, 0);
  EXPECT_EQ(table.ledger.creations, 2);
}

}  // namespace
}  // namespace rummy::test
