// The table server is lost in the middle of a round. The entries of its match go back to the
// players once: when it starts again, or when the match has been idle for longer than the setting.

#include <gmock/gmock.h>

#include "platform/hosted/client.h"
#include "services/store/database.h"
#include "session/programs.h"

namespace rummy::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

enum class Return { OnRestart, WhenIdle };

class UnsettledPots : public Programs, public testing::TestWithParam<std::tuple<bool, Return>> {
 protected:
  // What a phone of the player reads of its chips once it has signed in again.
  double ChipsSeenBy(const QString& device) {
    RemotePhone phone(services_url, server_url, device);
    hosted::Client backend(phone.clock, phone.web, services_url.toString());
    backend.SetSession(
        {.PlayerId = phone.record.BackendID, .SessionTicket = phone.ticket, .IsPlayer = true});
    std::optional<double> chips;
    backend.Call("GetReadOnlyData", json::Node::Object(),
                 [&](const json::Node& reply) {
                   chips = reply["Data"]["SilverVal"]["Value"].Text().toDouble();
                 },
                 {});
    Until([&] { return chips.has_value(); });
    return chips.value_or(-1);
  }
  // The table server's record of the matches that it holds open: each line opens or closes one.
  bool HoldsNone() {
    QFile file(data.filePath("server/open-matches"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::set<QByteArray> open;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (line.startsWith('+')) open.insert(line.mid(1));
      if (line.startsWith('-')) open.erase(line.mid(1));
    }
    return open.empty();
  }
};

TEST_P(UnsettledPots, TheEntriesOfARoundThatTheTableServerLostGoBackOnce) {
  const auto [scripts, when] = GetParam();
  ASSERT_TRUE(StartServices().isValid());
  ASSERT_TRUE(StartServer(scripts).isValid());
  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha.signed_in && bala.signed_in);
  const double chips = Chips(asha.record.BackendID);
  ASSERT_EQ(Chips(bala.record.BackendID), chips);
  const auto each_holds = [&](double amount) {
    return Chips(asha.record.BackendID) == amount && Chips(bala.record.BackendID) == amount;
  };
  ASSERT_TRUE(SitDownForTurns({&asha, &bala}, TableOf(GameMode::POINTRUMMY, 2)));
  ASSERT_TRUE(Until([&] { return each_holds(chips - 80); }));
  ASSERT_FALSE(HoldsNone());

  server.kill();
  ASSERT_TRUE(Finished(server));
  EXPECT_THAT(Operate({"audit"}).toStdString(), HasSubstr("1 pots hold money"));
  if (when == Return::OnRestart) {
    ASSERT_TRUE(StartServer(scripts).isValid());
  } else {
    // The table server stays away while the match's times are moved back beyond the limit, as if
    // the services had been waiting for two hours.
    services.kill();
    ASSERT_TRUE(Finished(services));
    {
      services::Database db(data.filePath("services/services.sqlite"));
      const qint64 two_hours_ms = 2 * 3600 * 1000;
      db.Run("UPDATE movements SET time = time - ?", {two_hours_ms});
      db.Run("UPDATE match_activity SET time = time - ?", {two_hours_ms});
    }
    ASSERT_TRUE(StartServices().isValid());
  }
  EXPECT_TRUE(Until([&] { return each_holds(chips); }))
      << Chips(asha.record.BackendID) << " and " << Chips(bala.record.BackendID) << " chips, not "
      << chips;
  EXPECT_EQ(ChipsSeenBy("asha"), chips);

  // A table server that starts after its match was returned for being idle tells of it again.
  if (when == Return::WhenIdle) {
    ASSERT_TRUE(StartServer(scripts).isValid());
  }
  EXPECT_TRUE(Until([&] { return HoldsNone(); }));
  const std::string audit = Operate({"audit"}).toStdString();
  EXPECT_THAT(audit, StartsWith("clean"));
  EXPECT_THAT(audit, HasSubstr("0 pots hold money"));
  EXPECT_TRUE(each_holds(chips));
  EXPECT_TRUE(StopBoth());
}

INSTANTIATE_TEST_SUITE_P(BothRoads, UnsettledPots,
                         testing::Combine(testing::Bool(),
                                          testing::Values(Return::OnRestart, Return::WhenIdle)),
                         [](const auto& road) {
                           return std::string(std::get<0>(road.param) ? "Scripts" : "Calls") +
                                  (std::get<1>(road.param) == Return::OnRestart ? "OnRestart"
                                                                                : "WhenIdle");
                         });

}  // namespace
}  // namespace rummy::test
