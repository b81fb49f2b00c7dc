// A whole match between the programs, with the table's money moved by the services' scripts.

#include <gmock/gmock.h>

#include <map>

#include "session/programs.h"

namespace rummy::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ScriptMatch : public Programs, public testing::Test {};

// Two players at a table of 101 Pool: in each round whoever is on turn drops, which costs twenty
// points and ends the round. Who reaches 101 is eliminated, and the other takes the pot less the
// commission.
TEST_F(ScriptMatch, APoolMatchIsPlayedToItsEndAndTheSurvivorIsPaidThePot) {
  constexpr int kBoot = 50;
  constexpr int kMostRounds = 11;  // Turns alternate, so six drops take at most eleven rounds.
  ASSERT_TRUE(StartServices().isValid());
  ASSERT_TRUE(StartServer(true).isValid());
  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha.signed_in && bala.signed_in);
  const double chips = Chips(asha.record.BackendID);
  ASSERT_TRUE(SitDownForTurns({&asha, &bala}, TableOf(GameMode::POOLRUMMY, 2, kBoot)));

  const auto over = [&] {
    return !asha.scene.Get<GameController>().isInGame && !bala.scene.Get<GameController>().isInGame;
  };
  std::map<const RemotePhone*, int> drops;
  for (int round = 1; !over(); ++round) {
    ASSERT_LE(round, kMostRounds) << "the rounds do not end";
    ASSERT_EQ(asha.State()->currentDeal, round);
    ++drops[&DropOnTurn(asha, bala)];
    ASSERT_TRUE(Until([&] {
      return over() ||
             (asha.State()->currentDeal > round && asha.State()->currentState == TablePhase::Turns);
    }));
  }
  // Six drops of twenty reach 101.
  const RemotePhone& survivor = drops[&asha] < drops[&bala] ? asha : bala;
  const RemotePhone& eliminated = &survivor == &asha ? bala : asha;
  EXPECT_EQ(drops[&eliminated], 6);
  EXPECT_LT(drops[&survivor], 6);

  const double won = chips - kBoot + 2 * kBoot * 0.98;
  const double lost = chips - kBoot;
  EXPECT_TRUE(Until([&] {
    return Chips(survivor.record.BackendID) == won && Chips(eliminated.record.BackendID) == lost;
  })) << Chips(survivor.record.BackendID)
      << " and " << Chips(eliminated.record.BackendID) << " chips, not " << won << " and " << lost;
  const std::string audit = Operate({"audit"}).toStdString();
  EXPECT_THAT(audit, StartsWith("clean"));
  EXPECT_THAT(audit, HasSubstr("0 pots hold money"));
  EXPECT_TRUE(StopBoth());
}

}  // namespace
}  // namespace rummy::test
