// The shipped programs, each in its own process, and phones that reach them over real sockets.

#include <gmock/gmock.h>

#include "session/programs.h"

namespace rummy::test {
namespace {

// With the parameter set, the table server moves money by running the services' scripts.
class Processes : public Programs, public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartServices().isValid());
    ASSERT_TRUE(StartServer(GetParam()).isValid());
  }
};

TEST_P(Processes, TwoPhonesPlayARoundAndTheServerStopsCleanly) {
  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha.signed_in && bala.signed_in);
  const double chips = Chips(asha.record.BackendID);

  // One after the other, so that the second finds the room of the first.
  for (RemotePhone* phone : {&asha, &bala}) {
    phone->Enter(TableOf(GameMode::POINTRUMMY, 2));
    ASSERT_TRUE(phone->Seated());
  }
  ASSERT_TRUE(Until([&] { return asha.State()->currentState == TablePhase::Turns; }));
  // Whoever is on turn drops at once, which costs twenty points and ends the round.
  const QString dropper = asha.State()->GetCurrentPlayingPlayerID();
  RemotePhone& on_turn = dropper == asha.record.BackendID ? asha : bala;
  on_turn.Player().PlayerDrop(0, dropper, 0);
  ASSERT_TRUE(Until([&] {
    return asha.Seat()->currentState != SeatState::Playing &&
           asha.State()->currentState != TablePhase::Turns;
  }));
  for (RemotePhone* phone : {&asha, &bala}) phone->scene.Get<TableSession>().Leave();

  const bool asha_dropped = dropper == asha.record.BackendID;
  const double expected = chips + (asha_dropped ? -20 : 20 * 0.98);
  EXPECT_TRUE(Until([&] { return Chips(asha.record.BackendID) == expected; }))
      << Chips(asha.record.BackendID) << " chips, not " << expected;
  // The other player's movement may still be on its way.
  EXPECT_TRUE(Until([&] { return Operate({"audit"}).contains("0 pots hold money"); }));
  EXPECT_THAT(Operate({"audit"}).toStdString(), testing::StartsWith("clean"));

  server.terminate();
  ASSERT_TRUE(server.waitForFinished(kPatienceMs));
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
  services.terminate();
  services.waitForFinished(kPatienceMs);
}

INSTANTIATE_TEST_SUITE_P(BothRoads, Processes, testing::Bool(),
                         [](const auto& road) { return road.param ? "Scripts" : "Calls"; });

}  // namespace
}  // namespace rummy::test
