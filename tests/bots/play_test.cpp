#include "bots/computer_players.h"
#include "foundation/constants/deployment.h"
#include "support/test_table.h"
#include "table_core/server/table_flow.h"
#include "table_core/server/table_server.h"

namespace rummy::test {
namespace {

using enum GameMode;
using testing::ElementsAre;

TEST(BotSeating, FillsATableForOnePersonAndLeavesWithThem) {
  TestTable table(Choice(DEALRUMMY, 6));
  AddComputerPlayers(table.manager);
  table.Join("a");
  ASSERT_TRUE(table.Reach(TablePhase::Countdown));
  EXPECT_THAT(table.state.GetBotList(), ElementsAre("bot 1", "bot 2", "bot 3", "bot 4", "bot 5"));
  table.server.RemoveFromGame("a", true);
  EXPECT_EQ(table.state.Occupied(), 0);
  EXPECT_EQ(table.room.destroyed.size(), 5);
}

TEST(BotSeating, TheBotToRemoveIsTheFirstSeatedOneThenTheFirstWaitingOne) {
  TestTable table(Choice(POINTRUMMY, 6));
  AddComputerPlayers(table.manager);
  const Seating& seating = table.server.flow().seating;
  table.Join("a");
  EXPECT_EQ(seating.GetBotInGame().Id(), "");
  ASSERT_TRUE(table.clock.AdvanceUntil([&] { return table.state.GetBotCountInGame() == 1; }, 5));
  EXPECT_EQ(seating.GetBotInGame().Id(), "bot 1");
  ASSERT_TRUE(table.Reach(TablePhase::Turns));
  table.Join("b");
  table.state.waitingPlayers.front().playerData.isBot = true;  // Comes after every seated one.
  const auto seated = std::ranges::find_if(table.state.players, &PlayerState::IsBot);
  ASSERT_NE(seated, table.state.players.end());
  EXPECT_EQ(seating.GetBotInGame().Id(), seated->Id());
  std::erase_if(table.state.players, &PlayerState::IsBot);
  EXPECT_EQ(seating.GetBotInGame().Id(), "b");
}

TEST(BotSeating, ThreePeopleGetNoBot) {
  TestTable table(Choice(POOLRUMMY, 6));
  AddComputerPlayers(table.manager);
  table.Start("a b c");
  EXPECT_EQ(table.state.Occupied(), 3);
}

TEST(BotSeating, OnlyAScriptReplyThatNamesSomeoneNewSeatsABot) {
  const QString good = R"({"code":200,"status":{"player_backend_id":"bot x","player_name":"A B"}})";
  const std::pair<QString, int> cases[] = {{good, 1},
                                           {QString(good).replace("200", "500"), 0},
                                           {QString(good).remove("bot x"), 0},
                                           {"Too Many Requests", 0}};
  for (const auto& [text, bots] : cases) {
    TestTable table(Choice(POINTRUMMY, 6));
    AddComputerPlayers(table.manager,
                       [text = text](double, auto, auto, auto reply) { reply(text); });
    table.Join("a");
    table.clock.Advance(12);
    ASSERT_EQ(table.state.GetBotCountInGame(), bots) << text.toStdString();
    EXPECT_EQ(table.state.GetPlayerState("bot x").Name(), bots ? "A_B" : "");
  }
}

// Only between rounds of Points do many people send the bots away: in a running match a bot's
// seat holds its entry and its score.
TEST(BotSeating, ADealsMatchKeepsItsBotsAndTheirScoresFromRoundToRound) {
  TestTable table(Choice(DEALRUMMY, 6));
  AddComputerPlayers(table.manager);
  table.Start("a b c");
  const std::vector<QString> bots = table.state.GetBotList();
  ASSERT_EQ(bots.size(), 3);
  ASSERT_NO_FATAL_FAILURE(table.PlayRoundWonBy("a"));
  std::map<QString, double> scores;
  for (const QString& bot : bots) scores[bot] = table.Seat(bot).amountWon;
  ASSERT_TRUE(table.Reach(TablePhase::Turns));
  EXPECT_EQ(table.state.GetBotList(), bots);
  for (const QString& bot : bots)
    EXPECT_EQ(table.Seat(bot).amountWon, scores[bot]) << bot.toStdString();
}

TEST(BotTurn, ADiscardWaitsForTheProbe) {
  TestTable table(Choice(POINTRUMMY, 2));
  AddComputerPlayers(table.manager);
  table.Start("a");
  if (table.OnTurn() == "a") table.Play();
  table.http.SetFault(http::MemoryClient::Fault::Unreachable);
  table.clock.Advance(20);
  EXPECT_EQ(table.OnTurn(), "bot 1");
  table.http.SetFault(http::MemoryClient::Fault::None);
  table.clock.Advance(7);
  EXPECT_EQ(table.OnTurn(), "a");
}

// The computer player's turn begins with the human's throw. It counts every internet check that
// the throw asks for, answering each with `status`.
struct BotTurnTable : TestTable {
  explicit BotTurnTable(int seed) : TestTable(Choice(POINTRUMMY, 2), seed) {
    AddComputerPlayers(manager);
    web.Serve(scene.Get<Deployment>().probe_url, [this](const http::Request&) {
      checks.push_back(clock.Now());
      return http::Response{.status = status};
    });
    Start("a");
    if (OnTurn() == "a") Play();
  }
  bool ReachTake() {
    return clock.AdvanceUntil([&] { return state.isTakeCard; }, 10);
  }
  bool ReachThrow(double limit) {
    return clock.AdvanceUntil([&] { return OnTurn() == "a"; }, limit);
  }

  int status = 204;
  std::vector<double> checks;
};

// A card is taken 1 to 3 s into the turn. The run that took it is asked again 2 s later, which
// starts the next run: 1 to 3 s of thought, a 1 s pause, and the throw.
TEST(BotTurn, TakesOneToThreeSecondsIntoTheTurnAndThrowsFourToSixSecondsLater) {
  for (int seed = 1; seed <= 8; ++seed) {
    BotTurnTable table(seed);
    const double began = table.Seat("bot 1").myTurnTime;
    ASSERT_TRUE(table.ReachTake()) << seed;
    const double took = table.clock.Now();
    EXPECT_GE(took - began, 1) << seed;
    EXPECT_LE(took - began, 3) << seed;
    ASSERT_TRUE(table.ReachThrow(10)) << seed;
    const double threw = table.clock.Now() - took;
    EXPECT_GE(threw, 4) << seed;
    EXPECT_LE(threw, 6.1) << seed;  // The internet check's round trip comes on top.
  }
}

// A refused throw is taken up again only by the check every 6 s: at 2, 8, 14 and 20 s after the
// take a run begins, and each asks once, after its thought (and its pause, before the turn's
// 15 s are out).
TEST(BotTurn, ARefusedThrowIsTriedAgainAtEachSixSecondCheck) {
  for (int seed = 1; seed <= 8; ++seed) {
    BotTurnTable table(seed);
    table.status = 503;
    ASSERT_TRUE(table.ReachTake()) << seed;
    const double took = table.clock.Now();
    table.clock.Advance(26);
    ASSERT_EQ(table.OnTurn(), "bot 1") << seed;
    ASSERT_EQ(table.checks.size(), 4) << seed;
    for (std::size_t run = 0; run < table.checks.size(); ++run) {
      const double after_start = table.checks[run] - (took + 2 + 6 * static_cast<double>(run));
      EXPECT_GE(after_start, 1) << seed << " run " << run;
      EXPECT_LE(after_start, 4) << seed << " run " << run;
    }
    table.status = 204;
    ASSERT_TRUE(table.ReachThrow(4)) << seed;
  }
}

// Plays the same deal again and again, with another card on top of the closed deck each time when
// the bot's turn comes, and notes every pile it takes.
std::set<bool> PilesTaken(CashType cash, int seed) {
  std::set<bool> took_open;
  for (int below = 0; below < 12; ++below) {
    TestTable table(Choice(POINTRUMMY, 2, cash), seed);
    AddComputerPlayers(table.manager);
    table.Start("a");
    if (table.OnTurn() == "a") table.Play();
    CardList& deck = table.state.currentDeck;
    std::swap(deck.front(), deck[below]);
    const std::size_t open_pile = table.state.opencard.size();
    table.clock.AdvanceUntil([&] { return table.state.isTakeCard; }, 10);
    took_open.insert(table.state.opencard.size() < open_pile);
  }
  return took_open;
}

TEST(BotTurn, AtCashTablesTheClosedCardNeverSwaysThePile) {
  int swayed_at_cash = 0, swayed_for_chips = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    swayed_at_cash += PilesTaken(CashType::CASH, seed).size() > 1;
    swayed_for_chips += PilesTaken(CashType::SILVER, seed).size() > 1;
  }
  EXPECT_EQ(swayed_at_cash, 0);
  EXPECT_GT(swayed_for_chips, 0);  // Where the bot may peek, the same deals do sway it.
}

TEST(BotTurn, AComputerPlayerSortsItsDealtHandIntoGroups) {
  TestTable table(Choice(POINTRUMMY, 2));
  AddComputerPlayers(table.manager);
  table.Start("a");
  const PlayerState& bot = table.state.GetPlayerState("bot 1");
  ASSERT_EQ(table.OnTurn(), "a");  // So the bot has not yet discarded.
  const auto melded = [](const GroupCardData& group) { return !group.cardDataArray.empty(); };
  EXPECT_GT(std::ranges::count_if(bot.declaredDeck, melded), 1);
  EXPECT_TRUE(ArrangeLike(bot.declaredDeck, bot.Hand()).has_value());
}

class BotMatch : public testing::TestWithParam<std::tuple<GameMode, int, CashType>> {};

// The person never moves, and the bots play the match out.
TEST_P(BotMatch, EndsWithValidShowsInTimeAndThePotPaidOut) {
  TestTable table(std::apply(Choice, GetParam()));
  AddComputerPlayers(table.manager);
  QObject::connect(&table.manager, &GameManager::RoundSettled, [&] {
    for (const PlayerState& seat : table.state.players) {
      if (!seat.IsBot()) continue;
      EXPECT_EQ(seat.lives, kLives);
      if (seat.currentState != SeatState::Winner || table.state.FinishCard.IsBlank()) continue;
      EXPECT_EQ(RummyRules::IsValidDeclaredGroup(seat.declaredDeck, table.state.WildRank()).points,
                0);
    }
  });
  table.Start("a");
  ASSERT_TRUE(table.clock.AdvanceUntil([&] { return table.state.Occupied() == 0; }, 40'000));
  EXPECT_NEAR(table.ledger.InPot(), 1, 1);  // An even three-way split leaves up to 2 behind.
  EXPECT_THAT(table.room.members, testing::IsEmpty());
  if (std::get<int>(GetParam()) > 2) {
    EXPECT_THAT(table.ledger.rows, testing::Contains(testing::Truly([](const QString& row) {
                  return row.startsWith("DeclareWin");
                })));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, BotMatch,
                         testing::Combine(testing::Values(POINTRUMMY, POOLRUMMY, DEALRUMMY),
                                          testing::Values(2, 6),
                                          testing::Values(CashType::CASH, CashType::SILVER)));

}  // namespace
}  // namespace rummy::test
