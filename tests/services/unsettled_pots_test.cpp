// The entries of matches that no table server settles go back to whoever paid them, once.

#include <gmock/gmock.h>

#include "services/two_players.h"

namespace rummy::test {
namespace {

using json::Node;
using services::Currency;
using services::Purse;
using services::Stake;
using services::ToPaise;

constexpr char kBot[] = "bot Aarav";

struct UnsettledPots : TwoPlayers {
  // The table server's cloud function, under its own session or another.
  Node Release(const QString& session, const Node& tokens) {
    const Node argument = Node::Object({{"FunctionName", "ReleaseMatchesECS"},
                                        {"FunctionParameter", Node::Object({{"Tokens", tokens}})}});
    return Node::Parse(web.Answer({"POST",
                                   QUrl("http://127.0.0.1:8470/backend/ExecuteFunction"),
                                   {{"authorization", "Bearer " + session.toUtf8()}},
                                   argument.ToText().toUtf8()})
                           .body)
        .value_or(Node());
  }
  Node Release(const QString& session, const QStringList& tokens) {
    return Release(session, json::ToNode(tokens));
  }
  QString Open(Currency currency) { return domain.matches.Create("POINTRUMMY", currency, true); }
  void Enter(const QString& token, const QString& player, double rupees,
             Currency currency = Currency::Cash) {
    domain.table_money.TakeEntry({player, token, currency}, ToPaise(rupees));
  }
  // The rows of the player's postings in movements of `reason`, in rupees.
  std::vector<double> Rows(const QString& player, const QString& reason) {
    std::vector<double> rows;
    for (const auto& row : domain.context.db.Rows(
             "SELECT p.paise FROM postings AS p JOIN movements AS m ON m.id = p.movement"
             " WHERE p.holder = ? AND m.reason = ? ORDER BY p.purse",
             {player, reason})) {
      rows.push_back(services::ToRupees(row[0].toLongLong()));
    }
    return rows;
  }
};

// Asha's cash entry takes the last 50 of her deposits and 30 of her winnings; her rejoin fee is
// all winnings; a drop gave her 20 back. Bala and a computer player pay one entry each.
TEST_F(UnsettledPots, EachPaysBackToThePursesItCameFromInOneMovementAndOnce) {
  host.Fund(asha, 50);
  host.Fund(asha, 200, Purse::Winnings);
  host.Fund(bala, 100);
  const services::Paise house = domain.ledger.Balance(services::Place::House(Currency::Cash));
  const QString token = Open(Currency::Cash);
  Enter(token, asha, 80);
  Enter(token, asha, 80);
  domain.table_money.Refund({asha, token, Currency::Cash}, ToPaise(20));
  Enter(token, bala, 80);
  Enter(token, kBot, 80);
  const QString settled = Open(Currency::Cash);
  Enter(settled, bala, 10);
  domain.table_money.PayWin({bala, settled, Currency::Cash}, ToPaise(10));
  ASSERT_EQ(host.Deposits(asha), 0);

  const QStringList named = {token, token, settled, "", "nosuchmatch"};
  EXPECT_EQ(Release(server, named)["FunctionResult"]["success"].Int(), 1);
  EXPECT_EQ(host.Deposits(asha), 50);
  EXPECT_EQ(host.Winnings(asha), 200);
  EXPECT_EQ(host.Cash(bala), 100 - 10 + 9.8) << "the settled match stays settled";
  EXPECT_EQ(domain.ledger.Balance(services::Place::House(Currency::Cash)), house + ToPaise(0.2));
  EXPECT_THAT(host.Pots(), testing::IsEmpty());
  EXPECT_THAT(host.Audit(), testing::IsEmpty());
  EXPECT_THAT(Rows(asha, services::UnsettledPots::kReason), testing::ElementsAre(50, 90));
  EXPECT_THAT(Rows(bala, services::UnsettledPots::kReason), testing::ElementsAre(80));
  EXPECT_EQ(domain.context.db
                .Value("SELECT count(DISTINCT movement) FROM postings AS p"
                       " JOIN movements AS m ON m.id = p.movement WHERE m.reason = ?",
                       {services::UnsettledPots::kReason})
                .toInt(),
            1);

  // Told again, or late, nothing moves.
  EXPECT_EQ(Release(server, named)["FunctionResult"]["success"].Int(), 0);
  EXPECT_THROW(Enter(token, bala, 80), services::Refusal);
  EXPECT_THROW(domain.table_money.PayWin({bala, token, Currency::Cash}, ToPaise(160)),
               services::Refusal);
  EXPECT_EQ(host.Cash(bala), 99.8);
  EXPECT_THAT(host.Audit(), testing::IsEmpty());
}

TEST_F(UnsettledPots, OnlyTheTableServerMayReleaseAMatch) {
  const QString token = Open(Currency::Chips);
  Enter(token, asha, 80, Currency::Chips);
  const QString shared = host.IssueTicket(domain.accounts.IdOf(services::Role::Shared));
  for (const QString& session : {host.IssueTicket(asha), shared, QString("forged")}) {
    EXPECT_TRUE(Release(session, QStringList{token}).Has("errorCode")) << session.toStdString();
  }
  for (const Node& malformed : {Node("x"), Node::Array({1})}) {
    EXPECT_FALSE(Release(server, malformed)["ExecutionError"].Text().isEmpty());
  }
  EXPECT_EQ(host.Chips(asha), 10000 - 80);
}

// A Pool match whose entries were paid an hour and more ago is still being played, as its log
// shows; one whose log has been quiet for the hour is lost.
TEST_F(UnsettledPots, AMatchIsReturnedOnceNothingHasHappenedInItForTheIdleLimit) {
  constexpr double kHour = 3600;
  const QString playing = Open(Currency::Chips);
  const QString lost = Open(Currency::Chips);
  for (const QString& token : {playing, lost}) {
    Enter(token, asha, 10, Currency::Chips);
    Enter(token, bala, 10, Currency::Chips);
  }
  for (int minutes = 0; minutes < 90; minutes += 10) {
    domain.matches.Log(playing, 1, "DiscardCard", "{}");
    clock.Advance(10 * 60);
  }
  EXPECT_EQ(host.Pots().size(), 1u);
  EXPECT_EQ(host.Chips(asha), 10000 - 10);
  clock.Advance(kHour - 30 * 60);
  EXPECT_EQ(host.Pots().size(), 1u) << "a match is idle only after an hour of silence";
  clock.Advance(31 * 60);
  EXPECT_THAT(host.Pots(), testing::IsEmpty());
  EXPECT_EQ(host.Chips(bala), 10000);
  EXPECT_THAT(host.Audit(), testing::IsEmpty());
}

}  // namespace
}  // namespace rummy::test
