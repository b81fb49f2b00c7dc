// The services die while the table server settles a round, and come back on the same data.

#include <gmock/gmock.h>
#include <signal.h>

#include "session/programs.h"
#include "session/relay.h"

namespace rummy::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

enum class Outage {
  AfterApplying,   // The services applied the settlement, and died before it was answered.
  BeforeApplying,  // The settlement reached the services, which were stalled and then died.
};

class ServicesLost : public Programs, public testing::TestWithParam<Outage> {};

TEST_P(ServicesLost, InTheMiddleOfASettlementNothingIsLostOrPaidTwice) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitized services answer so slowly that the table server's repeats keep coming before
  // every held request is answered, so the moment to kill them is never seen.
  if (GetParam() == Outage::AfterApplying) GTEST_SKIP() << "too slow under the sanitizers";
#endif
  ASSERT_TRUE(StartServices().isValid());
  const QUrl direct = services_url;
  // The table server reaches the services through the relay, which can hold their answers back.
  Relay relay(direct.port());
  services_url = relay.Url("http");
  ASSERT_TRUE(StartServer().isValid());
  services_url = direct;

  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha.signed_in && bala.signed_in);
  const double chips = Chips(asha.record.BackendID);
  ASSERT_EQ(Chips(bala.record.BackendID), chips);
  for (RemotePhone* phone : {&asha, &bala}) {
    phone->Enter(TableOf(GameMode::POINTRUMMY, 2));
    ASSERT_TRUE(phone->Seated());
  }
  ASSERT_TRUE(Until([&] { return asha.State()->currentState == TablePhase::Turns; }));

  const qsizetype money_before = relay.carried.count("OpponentECS");
  if (GetParam() == Outage::AfterApplying) {
    relay.HoldAnswers(true);
  } else {
    ASSERT_EQ(::kill(static_cast<pid_t>(services.processId()), SIGSTOP), 0);
  }
  // A drop costs twenty points and ends the round: the one who dropped is given back the rest of
  // the entry, the other wins the twenty less the commission.
  const QString dropper = asha.State()->GetCurrentPlayingPlayerID();
  RemotePhone& on_turn = dropper == asha.record.BackendID ? asha : bala;
  RemotePhone& winner = dropper == asha.record.BackendID ? bala : asha;
  on_turn.Player().PlayerDrop(0, dropper, 0);
  const double lost = chips - 20;
  const double won = chips + 20 * 0.98;
  const auto settled = [&] {
    return Chips(on_turn.record.BackendID) == lost && Chips(winner.record.BackendID) == won;
  };
  ASSERT_TRUE(Until([&] { return relay.carried.count("OpponentECS") >= money_before + 2; }));
  if (GetParam() == Outage::AfterApplying) {
    // The entries given back are booked; the win waits for their answers, which never come.
    ASSERT_TRUE(Until([&] {
      return Chips(on_turn.record.BackendID) == lost && Chips(winner.record.BackendID) == chips;
    }));
  }
  services.kill();
  ASSERT_TRUE(Finished(services));
  ASSERT_TRUE(StartServices(direct.port()).isValid());
  relay.HoldAnswers(false);
  ASSERT_TRUE(Until([&] { return asha.State()->currentState != TablePhase::Turns; }));
  for (RemotePhone* phone : {&asha, &bala}) phone->scene.Get<TableSession>().Leave();

  EXPECT_TRUE(Until(settled)) << Chips(on_turn.record.BackendID) << " and "
                              << Chips(winner.record.BackendID) << " chips, not " << lost << " and "
                              << won;
  const std::string audit = Operate({"audit"}).toStdString();
  EXPECT_THAT(audit, StartsWith("clean"));
  EXPECT_THAT(audit, HasSubstr("0 pots hold money"));
  EXPECT_TRUE(StopBoth());
}

INSTANTIATE_TEST_SUITE_P(Outages, ServicesLost,
                         testing::Values(Outage::AfterApplying, Outage::BeforeApplying),
                         [](const auto& outage) {
                           return outage.param == Outage::AfterApplying ? "AfterApplying"
                                                                        : "BeforeApplying";
                         });

}  // namespace
}  // namespace rummy::test
