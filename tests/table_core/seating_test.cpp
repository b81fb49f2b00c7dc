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

// Each published deal is checked to hold every card of the decks once, the hands included.
TEST(Seating, EverySeatIsDealtAsManyCardsAsTheTableIsSetFor) {
  for (const int cards : {kCardCount, 10, 15, 21}) {
    TestTable table(Choice(POINTRUMMY, 6));
    table.manager.cardCount = cards;
    table.Start("a b c");
    // The last slot is left for the card picked in the turn.
    const auto expect_laid_out = [&](const QString& id) {
      const PlayerState& seat = table.Seat(id);
      EXPECT_EQ(std::ssize(seat.Hand()), cards) << cards << " " << id.toStdString();
      ASSERT_EQ(std::ssize(seat.currentCards), cards + 1) << cards << " " << id.toStdString();
      EXPECT_TRUE(seat.currentCards.back().IsBlank()) << cards << " " << id.toStdString();
    };
    for (const QString& id : IdsOf(table.state.players)) expect_laid_out(id);

    const QString first = table.OnTurn();
    ASSERT_TRUE(table.Pick(first));
    EXPECT_EQ(std::ssize(table.Seat(first).Hand()), cards + 1) << cards;
    EXPECT_EQ(std::ssize(table.Seat(first).currentCards), cards + 1) << cards;
    ASSERT_TRUE(table.Put(first, table.Seat(first).Hand().front()));
    expect_laid_out(first);

    // A turn that runs out is played for the seat: the picked card goes straight back.
    const QString second = table.OnTurn();
    ASSERT_TRUE(table.clock.AdvanceUntil([&] { return table.OnTurn() != second; }, 60));
    expect_laid_out(second);
  }
}

// The lobby leaves the total of the last Pool table in its choice, whatever the mode.
TEST(Seating, AMatchIsCreatedWithTheTablesOwnPoolTotal) {
  for (const auto& [mode, seats, recorded] :
       {std::tuple{POINTRUMMY, 2, -2}, {DEALRUMMY, 2, -2}, {POOLRUMMY, 2, 101}}) {
    RummyGameData choice = Choice(mode, seats);
    choice.poolPoint = 101;
    TestTable table(choice);
    table.Start("a b");
    EXPECT_THAT(table.ledger.created_pool_points, ElementsAre(recorded))
        << NameOf(mode).toStdString();
  }
}

// Before a match is dealt, a seat whose phone is gone would hold a table up that waits for every
// seat; once the match is dealt, the seat is kept for its player to come back to.
TEST(Seating, BeforeTheDealASilentSeatLeavesAndOneThatAnswersStays) {
  TestTable table(Choice(DEALRUMMY, 6));
  table.Join("a b c");
  table.AnswerFor("a b", 30);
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
  table.server.RemoveFromGame("b", true);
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
  table.server.RemoveFromGame("d", true);
  table.PlayRoundWonBy("a");
  ASSERT_TRUE(table.Reach(TablePhase::Turns));
  EXPECT_THAT(IdsOf(table.state.players), ElementsAre("a", "b", "c", "d"));
  EXPECT_EQ(table.ledger.InPot(), 40);
}

// A member who never reached the waiting list goes at once; one who waits for a second player goes
// once the activity check has found their phone silent.
TEST(Seating, TheWatchdogClearsATableWhereNobodyIsSeated) {
  TestTable table(Choice(POINTRUMMY, 2));
  table.Join("a");
  table.room.members.insert("ghost");
  table.clock.Advance(15.1);
  EXPECT_THAT(table.room.destroyed, ElementsAre("ghost"));
  EXPECT_THAT(table.room.members, ElementsAre("a"));
  table.clock.Advance(10);
  EXPECT_EQ(table.room.kicks["a"], "You have been removed from the previous game.");
  EXPECT_THAT(table.room.members, IsEmpty());
  EXPECT_EQ(table.state.Occupied(), 0);
}

// Lets `seconds` pass while the phones of `prompt` answer every activity check at once and those
// of `late` only `delay` seconds after it went out.
void AnswerLate(TestTable& table, const QStringList& prompt, const QStringList& late, double delay,
                double seconds) {
  std::map<QString, double> answers;  // When each late phone's answer arrives.
  const double until = table.clock.Now() + seconds;
  while (table.clock.Now() < until) {
    for (const QString& id : prompt) table.server.PlayerActive(id);
    for (const QString& id : late) {
      const PlayerState* player = table.state.FindPlayer(id);
      if (!player) continue;
      if (!player->isActive && !answers.contains(id)) answers[id] = table.clock.Now() + delay;
      if (answers.contains(id) && answers[id] <= table.clock.Now()) {
        table.server.PlayerActive(id);
        answers.erase(id);
      }
    }
    table.clock.Advance(0.1);
  }
}

// Before a match is dealt, only a phone that has gone still loses its place, seated or waiting for
// a second player: one on a slow link answers each check seconds late and stays.
TEST(Seating, BeforeTheDealOnlyASilentPhoneLosesItsPlace) {
  const struct {
    RummyGameData choice;
    QStringList prompt, late, silent;
  } cases[] = {
      {Choice(DEALRUMMY, 6), {"a"}, {"b"}, {"c"}},
      {Choice(POINTRUMMY, 6), {}, {"b"}, {}},
      {Choice(POINTRUMMY, 6), {}, {}, {"c"}},
  };
  for (const auto& [choice, prompt, late, silent] : cases) {
    TestTable table(choice);
    const QStringList all = prompt + late + silent;
    table.Join(all.join(' '));
    AnswerLate(table, prompt, late, 4, 60);
    const std::string what = all.join(' ').toStdString();
    EXPECT_EQ(table.state.currentState, TablePhase::Waiting) << what;
    const QStringList staying = prompt + late;
    EXPECT_EQ(table.state.PlayerIds(), std::vector(staying.begin(), staying.end())) << what;
    for (const QString& id : late) EXPECT_TRUE(table.room.members.contains(id)) << what;
    for (const QString& id : silent) {
      EXPECT_EQ(table.room.kicks[id], "You have been removed from the previous game.") << what;
      EXPECT_FALSE(table.room.members.contains(id)) << what;
    }
  }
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
