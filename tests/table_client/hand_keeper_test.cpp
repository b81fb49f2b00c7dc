// The check that lays out again a hand that the table's state says is out of step.
#include "table_client/round/hand_keeper.h"

#include <gmock/gmock.h>

#include "support/cards.h"
#include "support/test_scene.h"

namespace rummy::test {
namespace {

constexpr auto kSeatsHand = "AS 2S 3S 4H 5H 6H 7D 8D 9D 10C JC QC KC";

class HandKeeperTest : public testing::Test, public TestScene, public HandTable {
 protected:
  HandKeeperTest() {
    screen.table.my_id = "me";
    screen.table.now = [this] { return clock.Now(); };
    screen.table.state.currentState = TablePhase::Turns;
    PlayerState& me = screen.table.state.players.emplace_back();
    me.playerData.playerID = "me";
    me.SetGroups(Groups(kSeatsHand));
  }

  void GetCardFromOpenDeck() override {}
  void GetCardFromClosedDeck() override {}
  void SetAsDiscardCard(const CardData&, engine::Action) override {}
  void SetAsFinishCard(const CardData&, engine::Action) override {}
  void Drop() override {}
  void Declare() override {}

  void Hold(const QString& cards) {
    std::vector<CardList> groups;
    if (!cards.isEmpty()) groups.push_back(Cards(cards));
    screen.hand().Lay(groups);
  }
  int Held() { return screen.hand().GetCardCountInHandCards(); }

  TableScreen screen{scene, *this};
  HandKeeper keeper{scene, screen};
};

TEST_F(HandKeeperTest, OnlyAHandOfFewerThanFiveCardsIsLaidOutAgain) {
  const struct {
    const char* held;
    int after;
  } cases[] = {
      {"", 13},
      {"AS 2S 3S 4H", 13},
      {"AS 2S 3S 4H 5H", 5},
      {"AS 2S 3S 4H 5H 6H 7D 8D 9D 10C JC QC KC 2D", 14},
  };
  for (const auto& [held, after] : cases) {
    keeper.Forget();
    Hold(held);
    keeper.CheckForDealingCards();
    EXPECT_EQ(Held(), after) << held;
  }
}

TEST_F(HandKeeperTest, TheCheckLaysTheHandOutAtMostOnceInSevenSeconds) {
  keeper.CheckForDealingCards();
  ASSERT_EQ(Held(), 13);
  Hold("");
  clock.Advance(7);
  keeper.CheckForDealingCards();
  EXPECT_EQ(Held(), 0) << "seven seconds after the last lay-out";
  clock.Advance(0.1);
  keeper.CheckForDealingCards();
  EXPECT_EQ(Held(), 13);
}

TEST_F(HandKeeperTest, ALayOutClearsTheNoticeOfTheHandItReplacesAndOnlyThen) {
  screen.notice().setTableNotification("Please discard a card");
  Hold(kSeatsHand);
  keeper.ResetCards();
  EXPECT_EQ(screen.notice().text(), "Please discard a card") << "the hand was already in step";
  Hold("AS 2S");
  keeper.ResetCards();
  EXPECT_EQ(Held(), 13);
  EXPECT_EQ(screen.notice().text(), "");
}

}  // namespace
}  // namespace rummy::test
