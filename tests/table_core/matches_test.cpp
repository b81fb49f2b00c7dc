#include "support/test_table.h"

namespace rummy::test {
namespace {

using enum GameMode;
using testing::ElementsAre;

const QString kEliminated = "You have been eliminated from the game.";

QString Congratulation(const QString& prize) {
  return "Congratulations! You are the winner of this game. Your account will be credited with " +
         prize + " shortly.";
}

void ExpectTableAsNew(TestTable& table) {
  ASSERT_TRUE(table.Reach(TablePhase::Waiting));
  EXPECT_EQ(table.state.Occupied(), 0);
  EXPECT_EQ(table.state.totalPot, 0);
  EXPECT_EQ(table.state.currentDeal, 1);
  EXPECT_EQ(table.ledger.InPot(), 0);
}

// Six seats, where "a" wins a round that brings the others to these totals.
void PlayPoolRound(TestTable& table, const std::vector<int>& totals) {
  table.Start("a b c d e f");
  for (int i = 1; i < kMaxSeats; ++i) table.state.players[i].totalPoints = totals[i - 1] - 30;
  table.PlayRoundWonBy("a");
}

TEST(Matches, InPointsTheLoserPaysTheWinnerByThePoint) {
  TestTable table(Choice(POINTRUMMY, 2));
  table.Join("a b");
  table.PlayRoundWonBy("a");
  EXPECT_EQ(table.Seat("a").playerData.money, 10'294);
  EXPECT_EQ(table.Seat("b").playerData.money, 9700);
  EXPECT_EQ(table.Seat("b").amountLost, 300);
  EXPECT_THAT(table.ledger.rows, testing::Contains("Winner 300 a win the game"));
  EXPECT_EQ(table.ledger.InPot(), 0);
}

// "a" shows a winning hand at a table with "b" and the computer player "bot 1", who hold 30 points.
void ShowBesideAComputerPlayer(TestTable& table) {
  table.Join("a b");
  table.server.AddPlayersToWaitingList({.playerData = {.playerID = "bot 1",
                                                       .playerName = "bot 1",
                                                       .isBot = true,
                                                       .silver = 10'000,
                                                       .money = 10'000}});
  ASSERT_TRUE(table.Reach(TablePhase::Turns));
  while (table.OnTurn() != "a") ASSERT_NO_FATAL_FAILURE(table.Play());
  for (const QString& id : IdsOf(table.state.players)) {
    table.Rig(id, id == "a" ? kWinningHand : kThirtyPointHand);
  }
  table.Play(SlotType::Finish);
  ASSERT_TRUE(table.server.DeclareShow("a", 0, Record(kWinningHand)));
}

// A computer player that has not declared does so after eight seconds, with the points that its own
// play left: a complete hand gets its whole entry back, and is shown with two points.
TEST(Matches, AComputerPlayerLosesWhatItsOwnPointsCost) {
  const struct {
    int points;
    double lost;
    int shown;
  } cases[] = {{0, 0, 2}, {1, 10, 2}, {30, 300, 30}, {95, 800, 80}};
  for (const auto& [points, lost, shown] : cases) {
    TestTable table(Choice(POINTRUMMY, 3));
    ASSERT_NO_FATAL_FAILURE(ShowBesideAComputerPlayer(table));
    ASSERT_TRUE(table.server.DeclareLoss("b", 0, Record(kThirtyPointHand)));
    table.Seat("bot 1").point = points;
    ASSERT_TRUE(table.ReachSettlement());
    EXPECT_EQ(table.ledger.net["bot 1"], -lost) << points;
    EXPECT_EQ(table.Seat("bot 1").amountLost, lost) << points;
    EXPECT_EQ(table.Seat("bot 1").point, shown) << points;
    EXPECT_EQ(table.Seat("a").playerData.money, 10'000 + (300 + lost) * 0.98) << points;
    EXPECT_EQ(table.ledger.InPot(), 0);
  }
}

// The limits count in whole seconds truncated toward zero: a seat is declared for at the first
// pass that has less than a second to go, whatever the offset of the passes.
TEST(Matches, LateSeatsAreDeclaredForAtTheFirstPassInTheirLimitsLastSecond) {
  TestTable table(Choice(POINTRUMMY, 3));
  ASSERT_NO_FATAL_FAILURE(ShowBesideAComputerPlayer(table));
  table.state.gameStartTime -= 0.5;  // The passes fall half-way through the phase's seconds.
  const double start = table.state.gameStartTime;
  for (const auto& [id, limit] : {std::pair{"bot 1", 8.0}, {"b", 33.0}}) {
    ASSERT_TRUE(table.clock.AdvanceUntil([&] { return !table.Seat(id).IsPlaying(); }, 40)) << id;
    EXPECT_GT(table.clock.Now() - start, limit - 1) << id;
    EXPECT_LT(table.clock.Now() - start, limit) << id;
  }
}

engine::Routine FailAfterASecond() {
  co_await engine::Seconds(1);
  throw std::runtime_error("injected");
}

engine::Routine FailAtOnce() {
  throw std::runtime_error("injected");
  co_return;
}

// Fails when the dispatcher prompts it, once armed.
struct FaultyBots final : TableBots {
  void AddBotIfRequired() override {}
  void CheckBotTurn() override {
    if (*armed) throw std::runtime_error("injected");
  }
  std::shared_ptr<bool> armed = std::make_shared<bool>(false);
};

// A fault ends the table: each player gets back what they paid in and have not had back, and is
// sent away. The fault comes from a routine or from the dispatcher that a player's move ran. A
// Points round whose declarations are all in is paid out instead.
TEST(Matches, AFaultGivesBackWhatThePotHoldsAndEmptiesTheTable) {
  enum class When { LoserRefunded, AllDeclared, AfterAPoolRound, OnAMove };
  for (const When when :
       {When::LoserRefunded, When::AllDeclared, When::AfterAPoolRound, When::OnAMove}) {
    TestTable table(Choice(when == When::AfterAPoolRound ? POOLRUMMY : POINTRUMMY, 3));
    auto bots = std::make_unique<FaultyBots>();
    const std::shared_ptr<bool> armed = bots->armed;
    table.server.SetBots(std::move(bots));
    table.Start("a b c");
    if (when == When::AfterAPoolRound) {
      table.PlayRoundWonBy("a");
    } else if (when != When::OnAMove) {
      while (table.OnTurn() != "a") ASSERT_NO_FATAL_FAILURE(table.Play());
      for (const QString id : {"a", "b", "c"}) {
        table.Rig(id, id == QString("a") ? kWinningHand : kThirtyPointHand);
      }
      table.Play(SlotType::Finish);
      ASSERT_TRUE(table.server.DeclareShow("a", 0, Record(kWinningHand)));
      ASSERT_TRUE(table.server.DeclareLoss("b", 0, Record(kThirtyPointHand)));
      ASSERT_EQ(table.ledger.net["b"], -300);
    }
    if (when == When::AllDeclared) {
      ASSERT_TRUE(table.server.DeclareLoss("c", 0, Record(kThirtyPointHand)));
      table.manager.tasks().Start(FailAtOnce());
    } else if (when == When::OnAMove) {
      *armed = true;
      table.Pick(table.OnTurn());
    } else {
      table.manager.tasks().Start(FailAfterASecond());
    }
    table.clock.Advance(2);
    const bool paid = when == When::AllDeclared;
    for (const QString id : {"a", "b", "c"}) {
      EXPECT_EQ(table.ledger.net[id], paid ? (id == QString("a") ? 600 : -300) : 0)
          << id.toStdString();
      EXPECT_TRUE(table.room.kicks[id].startsWith("This table had to close")) << id.toStdString();
    }
    EXPECT_TRUE(table.state.players.empty());
    EXPECT_TRUE(table.room.members.empty());
    EXPECT_FALSE(table.server.DeclareLoss("c", 0, Record(kThirtyPointHand)));
    table.clock.Advance(60);
    EXPECT_EQ(table.ledger.InPot(), 0);
  }
}

TEST(Matches, ATieInDealsAddsADealAndTheOpenerAlternates) {
  TestTable table(Choice(DEALRUMMY, 2, CashType::CASH));
  table.Start("a b");
  const QString opener = table.OnTurn();
  EXPECT_FALSE(table.server.PlayerDrop(opener, 0));
  table.PlayRoundWonBy("a");
  ASSERT_TRUE(table.Reach(TablePhase::Turns));
  EXPECT_NE(table.OnTurn(), opener);
  table.PlayRoundWonBy("b");
  table.PlayRoundWonBy("b");
  EXPECT_EQ(table.Seat("b").totalPoints, 190);
  ExpectTableAsNew(table);
  EXPECT_EQ(table.room.kicks["a"], kEliminated);
  EXPECT_EQ(table.room.kicks["b"], Congratulation("19.6 cash"));
}

TEST(Matches, ATwoSeatPoolEndsWhenOneReachesTheTotal) {
  TestTable table(Choice(POOLRUMMY, 2));
  table.Join("a b");
  for (int round = 0; round < 4; ++round) table.PlayRoundWonBy("a");
  ExpectTableAsNew(table);
  EXPECT_EQ(table.ledger.net["a"], 10);
  EXPECT_EQ(table.room.kicks["a"], Congratulation("19.6 chips"));
}

TEST(Matches, OnlyAPaidRejoinBringsAnEliminatedPlayerBack) {
  TestTable table(Choice(POOLRUMMY, 6));
  PlayPoolRound(table, {80, 101, 105, 110, 120});
  table.ledger.refused = {"d"};
  table.ledger.slow = {"e"};
  EXPECT_FALSE(table.server.UpdateRejoin("b"));
  EXPECT_TRUE(table.server.UpdateRejoin("c"));
  EXPECT_FALSE(table.server.UpdateRejoin("c"));
  EXPECT_TRUE(table.server.UpdateRejoin("d"));
  table.clock.Advance(14);
  EXPECT_TRUE(table.server.UpdateRejoin("e"));
  table.clock.Advance(2);
  EXPECT_FALSE(table.server.UpdateRejoin("f"));

  ASSERT_TRUE(table.Reach(TablePhase::Turns));
  EXPECT_THAT(IdsOf(table.state.players), ElementsAre("a", "b", "c"));
  EXPECT_EQ(table.Seat("c").totalPoints, 81);
  EXPECT_EQ(table.state.totalPot, 70);
  EXPECT_EQ(table.ledger.InPot(), 70);
}

TEST(Matches, ASplitIsPaidOnlyWhenEveryoneAccepts) {
  for (const bool everyone : {false, true}) {
    TestTable table(Choice(POOLRUMMY, 6));
    PlayPoolRound(table, {40, 81, 105, 110, 120});
    EXPECT_FALSE(table.server.UpdateSplitPrice("d"));
    EXPECT_TRUE(table.server.UpdateSplitPrice("a"));
    EXPECT_FALSE(table.server.UpdateSplitPrice("a"));
    table.server.UpdateSplitPrice("b");
    if (everyone) {
      table.server.UpdateSplitPrice("c");
      ExpectTableAsNew(table);
      EXPECT_EQ(table.room.kicks["b"], Congratulation("20.58"));
    } else {
      ASSERT_TRUE(table.Reach(TablePhase::Turns));
      EXPECT_THAT(IdsOf(table.state.players), ElementsAre("a", "b", "c"));
      EXPECT_EQ(table.ledger.InPot(), 60);
    }
    EXPECT_EQ(table.room.kicks["d"], kEliminated);
  }
}

}  // namespace
}  // namespace rummy::test
