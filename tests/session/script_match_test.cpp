// A whole match with the table's money moved by the services' scripts.

#include <gmock/gmock.h>

#include <map>

#include "foundation/constants/backend_names.h"
#include "support/world.h"

namespace rummy::test {
namespace {

// Two players at a table of 101 Pool: in each round whoever is on turn drops, which costs twenty
// points and ends the round. Who reaches 101 is eliminated, and the other takes the pot less the
// commission.
TEST(ScriptMatch, APoolMatchIsPlayedToItsEndAndTheSurvivorIsPaidThePot) {
  constexpr int kBoot = 50;
  constexpr int kMostRounds = 11;  // Turns alternate, so six drops take at most eleven rounds.
  World world({.scripts = true});
  const auto until = [&](const std::function<bool()>& done) {
    return world.clock.AdvanceUntil(done, 120);
  };
  Phone& asha = world.AddPhone("asha");
  Phone& bala = world.AddPhone("bala");
  const double chips = world.services.Chips(asha.id());
  for (Phone* phone : {&asha, &bala}) {
    phone->Enter(TableOf(GameMode::POOLRUMMY, 2, kBoot));
    ASSERT_TRUE(until([&] { return phone->IsAtTable() && !phone->IsLoading(); }));
  }
  // What the first phone knows of its table, while it has one.
  const auto at = [&](int deal, TablePhase phase) {
    const GameManager* table = asha.session().table();
    return table && table->gameState.currentDeal >= deal && table->gameState.currentState == phase;
  };
  ASSERT_TRUE(until([&] { return at(1, TablePhase::Turns); }));

  const auto over = [&] { return !asha.app().isInGame && !bala.app().isInGame; };
  std::map<const Phone*, int> drops;
  for (int round = 1; !over(); ++round) {
    ASSERT_LE(round, kMostRounds) << "the rounds do not end";
    ASSERT_EQ(asha.session().table()->gameState.currentDeal, round);
    const QString dropper = asha.session().table()->gameState.GetCurrentPlayingPlayerID();
    Phone& on_turn = dropper == asha.id() ? asha : bala;
    on_turn.session().localPlayer()->PlayerDrop(0, dropper, 0);
    ++drops[&on_turn];
    ASSERT_TRUE(until([&] { return over() || at(round + 1, TablePhase::Turns); }));
  }
  // Six drops of twenty reach 101.
  const Phone& survivor = drops[&asha] < drops[&bala] ? asha : bala;
  const Phone& eliminated = &survivor == &asha ? bala : asha;
  EXPECT_EQ(drops[&eliminated], 6);
  EXPECT_LT(drops[&survivor], 6);

  const double won = chips - kBoot + 2 * kBoot * 0.98;
  const double lost = chips - kBoot;
  TestServices& books = world.services;
  EXPECT_TRUE(until([&] {
    return books.Chips(survivor.id()) == won && books.Chips(eliminated.id()) == lost;
  })) << books.Chips(survivor.id())
      << " and " << books.Chips(eliminated.id()) << " chips, not " << won << " and " << lost;
  EXPECT_THAT(world.scripts.names,
              testing::Contains(QString(StaticStrings::MatchCreateECSCommand)));
  EXPECT_THAT(books.Audit(), testing::IsEmpty());
  EXPECT_THAT(books.Pots(), testing::IsEmpty());
}

}  // namespace
}  // namespace rummy::test
