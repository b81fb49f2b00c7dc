/*
 * Puts the table server's money operations through the same tests on two roads, direct calls to
 * the services and scripts, and expects the same balances from both. The fixture is itself the
 * script runner: it runs each script against the services' domain and can spoil its answer.
 * Operations finish later, so a test issues them, calls Settle and then compares purses, pots and
 * the audit. A match needs its token from MatchCreateECS before money can be booked to its pot.
 * The last fixture runs no script and only records the arguments it is handed.
 */
#include <QTemporaryDir>

#include "backend/backend_world.h"
#include "backend/table/backend_scripts.h"
#include "backend/table/script_runner.h"
#include "services/api/backend_api.h"

namespace rummy::test {
namespace {

using Fault = http::MemoryClient::Fault;
using testing::ElementsAre;

// How the next scripts go wrong: one fails before it has done anything, the other does its work
// and then prints something unreadable.
enum class ScriptFault { Fails, Garbles };

// The parameter says whether the server takes the script road.
struct TableMoney : BackendWorld, testing::WithParamInterface<bool>, ScriptRunner {
  // The client and the runner are provided before the backend is added, and the scene starts
  // before table() is used. The guest then holds 130 in cash: 30 in deposits, where Fund puts
  // money unless told otherwise, and 100 in winnings.
  TableMoney() {
    server.Provide<http::Client>(line);
    server.Provide<ScriptRunner>(*this);
    AddTableServerBackend(server, services.ServerSettings(), {GetParam(), {.prefix = "run"}});
    server.Start();
    seat.playerID = EnterAsGuest();
    services.Fund(seat.playerID, 30);
    services.Fund(seat.playerID, 100, services::Purse::Winnings);
  }

  // A command is the prefix, the script's name and one argument without spaces, so words[1] and
  // words[2] are what the script needs. The answer comes 0.1 seconds later, as from a process that
  // takes time.
  void ExecuteProcessTerminal(const QString& command,
                              std::function<void(const ScriptOutput&)> done) override {
    const QStringList words = command.split(' ', Qt::SkipEmptyParts);
    // The fault is taken when the script starts and not when it answers, so the list is used up in
    // the order of the commands.
    const std::optional<ScriptFault> fault =
        faults.empty() ? std::nullopt : std::optional(faults.takeFirst());
    clock.After(0.1, [=, this] {
      if (fault == ScriptFault::Fails) return done({"", false});
      const QString reply = RunScript(services.domain(), words[1], words[2]).ToText();
      // A fault that gets this far is Garbles: the script has done its work, and only its answer
      // is spoiled.
      done(fault ? ScriptOutput{"<html>502", true} : ScriptOutput{reply, true});
    });
  }

  TableBackend& table() { return server.Get<TableBackend>(); }
  // Moves the clock until the backend has nothing outstanding, for at most 300 seconds.
  // ASSERT_TRUE leaves only this helper, so a test whose work never settles is marked failed but
  // runs on.
  void Settle() {
    bool settled = false;
    table().WhenSettled([&] { settled = true; });
    ASSERT_TRUE(clock.AdvanceUntil([&] { return settled; }, 300));
  }

  // The table server's own connection to the services; a fault set on it does not touch the
  // phone's client.
  http::MemoryClient line{web};
  // Declared after the client and so destroyed before it.
  engine::Scene server{clock, random};
  MatchSeat seat{.cash = CashType::CASH, .hasBot = true};
  Outcome outcome;
  // Each script started takes one entry; with none left, scripts run as they should.
  QList<ScriptFault> faults;
};

INSTANTIATE_TEST_SUITE_P(BothRoads, TableMoney, testing::Bool());

TEST_P(TableMoney, AMatchLeavesItsPotEmptyAndTheBooksClean) {
  table().MatchCreateECS({.CurrentGameMode = GameMode::POINTRUMMY}, true,
                         [&](const QString& token, bool) { seat.matchToken = token; }, {});
  clock.Advance(1);
  ASSERT_FALSE(seat.matchToken.isEmpty());
  // Copied once the token is known, so that both seats stake into the same pot.
  MatchSeat bot = seat;
  bot.playerID = "bot 1";
  table().SubtractFromCoinsOpponent(80, seat, outcome.Failure(), outcome.Success());
  table().SubtractFromCoinsOpponent(80, bot);
  // Quotes, blanks and shell signs in the body must not break up the command; the count of
  // match_logs below shows that the entry arrived.
  table().SetMatchLogs(seat.matchToken, "DiscardCard", "{\"a\": \"; $(x)\"}", true, 1);
  Settle();
  EXPECT_THAT(outcome.codes, ElementsAre(0));
  EXPECT_EQ(services.Winnings(seat.playerID), 50) << "deposits are spent first";

  // The two stakes of 80 make a pot of 160, and 80 + 30 + 50 takes all of it out again. Any other
  // split would leave a pot or be refused.
  table().AddToCoinsOpponent(80, seat);
  table().AddToCoinsOpponent(30, bot);
  table().AddWinningAmountOpponent(50, 0, seat);
  table().UpdateMatchDetailsStatics(50, 0, seat);
  Settle();
  EXPECT_EQ(services.Deposits(seat.playerID), 30);
  // The returned 80 goes back as 30 to deposits and 50 to winnings, which makes the winnings 100
  // again. Of the 50 won, 2% is held back, so 49 is added.
  EXPECT_EQ(services.Winnings(seat.playerID), 149);
  EXPECT_EQ(services.domain().data.Statistic(seat.playerID, "GamesWon"), 1);
  EXPECT_EQ(services.domain().context.db.Value("SELECT count(*) FROM match_logs"), 1);
  EXPECT_TRUE(services.Pots().empty());
  EXPECT_TRUE(services.Audit().isEmpty());
}

// The table server learns of maintenance from its own account, each time it reloads statistics.
TEST_P(TableMoney, EachStatisticsReloadTakesTheMaintenanceFlag) {
  if (GetParam()) GTEST_SKIP() << "the scripts reload nothing";
  // A reference into the server's own record and not the phone's, so each round reads what the
  // latest reload has written.
  const bool& maintenance = server.Get<CurrentPlayer>().CurrentPlayerData.IsServerUnderMaintenance;
  // The flag goes on, off and on again, so one that only ever rises would fail.
  for (const auto& [state, expected] : {std::pair{"on", true}, {"off", false}, {"on", true}}) {
    ASSERT_TRUE(services.Operate({"maintenance", state}));
    table().UpdateMatchDetailsStatics(0, 10, seat);
    Settle();
    EXPECT_EQ(maintenance, expected) << state;
  }
}

// A Pool rejoin is another entry into the same match. A refund returns each part of them to the
// purse that it came from, so that no withdrawable winnings turn into deposits.
TEST_P(TableMoney, ARefundReturnsEveryEntryOfTheMatchToItsOwnPurse) {
  table().MatchCreateECS({.CurrentGameMode = GameMode::POOLRUMMY}, true,
                         [&](const QString& token, bool) { seat.matchToken = token; }, {});
  clock.Advance(1);
  ASSERT_FALSE(seat.matchToken.isEmpty());
  for (const double entry : {80, 20, 10}) table().SubtractFromCoinsOpponent(entry, seat);
  Settle();
  EXPECT_EQ(services.Cash(seat.playerID), 20);

  // The entries came to 110: 30 from deposits and 80 from winnings. One credit returns them all.
  // Cash alone would read 130 even if everything went to deposits, so the two purses are checked
  // apart.
  table().AddToCoinsOpponent(110, seat);
  Settle();
  EXPECT_EQ(services.Deposits(seat.playerID), 30);
  EXPECT_EQ(services.Winnings(seat.playerID), 100);
  EXPECT_TRUE(services.Pots().empty());
  EXPECT_TRUE(services.Audit().isEmpty());
}

// A run of the table server that ends in the middle of a match leaves it in its file, and the next
// run tells the services, which give the entries back. A next run that starts while the first is
// still stopping waits for it to end.
TEST_P(TableMoney, TheNextRunReleasesTheMatchesThatARunLeftOpen) {
  // Declared before the runs, so the folder outlives them; both runs name the same file in it, and
  // through it the second learns of the first's matches.
  QTemporaryDir folder;
  const auto start = [&] {
    auto run = std::make_unique<engine::Scene>(clock, random);
    run->Provide<http::Client>(line);
    run->Provide<ScriptRunner>(*this);
    AddTableServerBackend(*run, services.ServerSettings(),
                          {.isLocalServer = GetParam(),
                           .scripts = {.prefix = "run"},
                           .open_matches_file = folder.filePath("open-matches")});
    run->Start();
    run->Get<TableBackend>().ReleaseEarlierMatches();
    return run;
  };
  auto first = start();
  TableBackend& table = first->Get<TableBackend>();
  MatchSeat won = seat;
  // One player enters two matches at 40 each. Only the second is paid out below, so the first is
  // the one left open.
  for (MatchSeat* match : {&seat, &won}) {
    table.MatchCreateECS({.CurrentGameMode = GameMode::POINTRUMMY}, true,
                         [=](const QString& token, bool) { match->matchToken = token; }, {});
    clock.Advance(1);
    table.SubtractFromCoinsOpponent(40, *match);
  }
  table.AddWinningAmountOpponent(40, 40, won);
  // Settle would wait for the fixture's server; this waits for the first run's backend.
  bool settled = false;
  table.WhenSettled([&] { settled = true; });
  ASSERT_TRUE(clock.AdvanceUntil([&] { return settled; }, 300));
  // The win of 40 pays 39.2 after the 2%, so 89.2 is left while the open match still holds its 40.
  ASSERT_EQ(services.Cash(seat.playerID), 130 - 40 - 40 + 39.2);

  auto next = start();
  clock.Advance(10);
  EXPECT_EQ(services.Pots().size(), 1u) << "the first run still holds its match";
  // Ends the first run, and with it the backend that table refers to, so table must not be used
  // from here on.
  first.reset();
  EXPECT_TRUE(clock.AdvanceUntil([&] { return services.Pots().empty(); }, 10));
  // Only the open match's 40 comes back; the match that was paid out must not be refunded as well.
  EXPECT_EQ(services.Cash(seat.playerID), 130 - 40 + 39.2);
  EXPECT_TRUE(services.Audit().isEmpty());
}

TEST_P(TableMoney, RefusalsAreReportedAndChangeNothing) {
  // One hundredth more than the player has, a negative amount and one without end.
  for (const double amount : {130.01, -1.0, qInf()})
    table().SubtractFromCoinsOpponent(amount, seat, outcome.Failure());
  Settle();
  services.Operate({"ban", seat.playerID});
  // The player could afford 1, so the ban alone is the reason for this fourth refusal. The Settle
  // above lets the first three be judged before it.
  table().SubtractFromCoinsOpponent(1, seat, outcome.Failure());
  Settle();
  EXPECT_EQ(outcome.codes.size(), 4u);
  EXPECT_EQ(services.Cash(seat.playerID), 130);
}

// The services refuse a payment beyond the pot. The table server takes the refusal as final, so
// that nothing is asked again, and the stake stays in the pot for its later return.
TEST_P(TableMoney, MoreThanThePotHoldsIsRefusedOnceAndTheStakeStaysInThePot) {
  table().MatchCreateECS({.CurrentGameMode = GameMode::POINTRUMMY}, true,
                         [&](const QString& token, bool) { seat.matchToken = token; }, {});
  clock.Advance(1);
  ASSERT_FALSE(seat.matchToken.isEmpty());
  table().SubtractFromCoinsOpponent(80, seat);
  Settle();
  // Both claims exceed the 80 in the pot, one by far and one by a half, and neither may be paid in
  // part.
  table().AddWinningAmountOpponent(500, 80, seat, outcome.Failure());
  table().AddToCoinsOpponent(80.5, seat, outcome.Failure());
  Settle();
  ASSERT_EQ(outcome.codes.size(), 2u);
  EXPECT_THAT(outcome.codes, testing::Each(testing::Ne(0)));
  EXPECT_EQ(services.Cash(seat.playerID), 50);
  // Pots are counted in hundredths: the stake of 80 shows as 8000.
  EXPECT_EQ(services.Pots(), (std::map<QString, qint64>{{seat.matchToken, 8000}}));
  EXPECT_TRUE(services.Audit().isEmpty());
}

TEST_P(TableMoney, AnOperationIsAppliedOnceWhateverIsLost) {
  // Gives the server a session of its own, whose ticket is revoked further down.
  server.Get<BackendManager>().MasterLogin();
  clock.Advance(1);
  table().SubtractFromCoinsOpponent(10, seat);
  Settle();
  line.SetFault(Fault::LoseReplies);
  table().SubtractFromCoinsOpponent(10, seat, outcome.Failure(), outcome.Success());
  clock.Advance(70);
  // When replies come through again, the old ticket is dead as well, so on the direct road the
  // repeated debit must also get past a lost session and still count as the same operation.
  services.domain().tokens.Revoke(server.Get<BackendManager>().link.session().SessionTicket);
  line.SetFault(Fault::None);
  Settle();
  EXPECT_THAT(outcome.codes, ElementsAre(0));
  // 130 less two debits of 10. A repeat that was taken for a new debit would leave less.
  EXPECT_EQ(services.Cash(seat.playerID), 110);
}

// A script that confirms nothing leaves a debit not taken, and a credit to be repeated. Whatever
// the unconfirmed runs did is done once, and a debit that turns out to be taken is given back.
TEST_P(TableMoney, WhatNoScriptConfirmedIsRepeatedAndAppliedOnce) {
  if (!GetParam()) GTEST_SKIP() << "only scripts leave an answer unreadable";
  for (const auto& fault : {ScriptFault::Fails, ScriptFault::Garbles}) {
    // After Fails nothing was taken; after Garbles the 10 may be gone although the debit was
    // reported as Unavailable. Cash must be 130 again in both cases.
    faults = {fault, fault};
    table().SubtractFromCoinsOpponent(10, seat, outcome.Failure(), outcome.Success());
    Settle();
    EXPECT_THAT(outcome.codes, ElementsAre(static_cast<int>(hosted::ErrorCode::Unavailable)));
    EXPECT_EQ(services.Cash(seat.playerID), 130);
    outcome.codes.clear();

    table().SubtractFromCoinsOpponent(30, seat);
    Settle();
    // The stake went through cleanly, so now only the credit is in doubt. It is repeated past
    // three bad runs and must still pay 30 once.
    faults = {fault, fault, fault};
    table().AddToCoinsOpponent(30, seat);
    Settle();
    faults = {fault, fault};
    table().UpdateMatchDetailsStatics(0, 30, seat);
    Settle();
  }
  EXPECT_EQ(services.Cash(seat.playerID), 130);
  // One game for each of the two rounds, however often its script was run again.
  EXPECT_EQ(services.domain().data.Statistic(seat.playerID, "GamesPlayed"), 2);
  EXPECT_TRUE(services.Pots().empty());
  EXPECT_TRUE(services.Audit().isEmpty());
}

TEST_P(TableMoney, OnlyAPlayersLiveTicketIsVerified) {
  const auto verify = [&](const QString& ticket) {
    SessionVerdict verdict;
    table().VerifySession(ticket, [&](const SessionVerdict& given) { verdict = given; });
    clock.Advance(1);
    return verdict;
  };
  // Kept from before the logout, because the same ticket is tried again after it.
  const QString ticket = backend().PlayerTicket();
  EXPECT_EQ(verify(ticket).playerID, seat.playerID);
  EXPECT_EQ(verify(ticket).GoldVal, 130);
  gates().LogOut();
  clock.Advance(1);
  EXPECT_EQ(verify(ticket).outcome, SessionVerdict::Outcome::Refused);
  line.SetFault(Fault::Unreachable);
  // The ticket is dead by now too, but with no connection the server cannot know that, and must
  // report an outage and not a refusal.
  EXPECT_EQ(verify(ticket).outcome, SessionVerdict::Outcome::Unreachable);
}

// The operator's scripts read their argument's fields by name and in a fixed order.
struct ScriptArguments : testing::Test, ScriptRunner {
  // Unpacks the last word, JSON in base64, and notes the script's name and its keys as they come.
  // It never calls back, so no script in this fixture gets an answer.
  void ExecuteProcessTerminal(const QString& command,
                              std::function<void(const ScriptOutput&)>) override {
    const QStringList words = command.split(' ', Qt::SkipEmptyParts);
    const auto argument = json::Node::Parse(QByteArray::fromBase64(words.back().toUtf8()));
    QStringList keys;
    for (const auto& member : argument.value().members()) keys << member.key.Text();
    names << words[1];
    fields << keys.join(',');
  }

  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  engine::Scene scene{clock, random};
  QStringList names;
  QStringList fields;
};

TEST_F(ScriptArguments, EachScriptGetsItsFieldsInTheirOrder) {
  scene.Provide<ScriptRunner>(*this);
  BackendScripts scripts(scene, {.prefix = "run"}, "creator");
  const MatchSeat seat{.playerID = "asha", .matchToken = "m1", .cash = CashType::CASH};
  scripts.Subtract(10, seat, {});
  scripts.Add(10, seat, {});
  scripts.AddWin(30, 10, seat, {});
  scripts.UpdateStatics(30, 10, seat, {});
  scripts.MatchLogs("m1", "Drop", "body", false, 2);
  scripts.MatchCreate(RummyGameData{}, false, {}, {});
  scripts.MatchPlayer("m1", {"asha", "bala"});
  scripts.GetABot(100, "Points", {"bot1"}, {});
  // The spellings differ between scripts: Subtract sends playerID and Add player_id, AddWin
  // spentAmount and UpdateStatics spendAmount. Whole texts are compared, so evening out a name or
  // moving a field fails here.
  EXPECT_THAT(fields,
              ElementsAre("cashType,playerID,amount,matchToken,isBot,requestId",
                          "cashType,player_id,amount,matchToken,isBot,requestId",
                          "cashType,playerID,winAmount,spentAmount,matchToken,isBot,requestId",
                          "player_id,cashType,winAmount,spendAmount,isBot,requestId",
                          "created_by,token,action,action_body,date_time,is_master,isBot,"
                          "currentRound",
                          "created_by,match_type,match_date_time,game_type,cash_type,poolPoint,"
                          "isBot",
                          "created_by,token,players,date_time",
                          "currentPlayer,potLimit,gameName,botListInGame"));
  EXPECT_EQ(names.size(), 8);
}

}  // namespace
}  // namespace rummy::test
