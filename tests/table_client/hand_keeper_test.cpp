// The check that lays out again a hand that the table's state says is out of step.
#include "table_client/round/hand_keeper.h"

#include <gmock/gmock.h>

#include "session/game_controller.h"
#include "support/cards.h"
#include "support/test_scene.h"
#include "table_client/quiet_table.h"
#include "table_client/table_layout.h"

namespace rummy::test {
namespace {

constexpr auto kSeatsHand = "AS 2S 3S 4H 5H 6H 7D 8D 9D 10C JC QC KC";

class HandKeeperTest : public testing::Test, public TestScene, public QuietTable {
 protected:
  HandKeeperTest() {
    screen.table.my_id = "me";
    screen.table.now = [this] { return clock.Now(); };
    screen.table.state.currentState = TablePhase::Turns;
    PlayerState& me = screen.table.state.players.emplace_back();
    me.playerData.playerID = "me";
    me.SetGroups(Groups(kSeatsHand));
  }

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
    clock.Advance(1);
    EXPECT_EQ(Held(), after) << held;
  }
}

TEST_F(HandKeeperTest, TheCheckLaysTheHandOutAtMostOnceInSevenSeconds) {
  keeper.CheckForDealingCards();
  clock.Advance(1);
  ASSERT_EQ(Held(), 13);
  Hold("");
  clock.Advance(6);
  keeper.CheckForDealingCards();
  clock.Advance(0.6);
  EXPECT_EQ(Held(), 0) << "seven seconds after the last lay-out";
  keeper.CheckForDealingCards();
  clock.Advance(0.6);
  EXPECT_EQ(Held(), 13);
}

// The hand empties at once, its cards come back half a second later and the moves a quarter of a
// second after them.
TEST_F(HandKeeperTest, ALayOutEmptiesTheHandThenLaysItAndOnlyThenOffersAMove) {
  PlayerState& me = screen.table.state.players.front();
  me.isMyTurn = true;
  me.myTurnTime = 0;
  Hold("AS 2S 3S 4H 5H 6H 7D");
  keeper.ResetCards();
  EXPECT_EQ(Held(), 0);
  keeper.ResetCards();
  clock.Advance(0.49);
  EXPECT_EQ(Held(), 0);
  clock.Advance(0.02);
  EXPECT_EQ(Held(), 13);
  EXPECT_NE(screen.board.controls()->move(), Move::Pick);
  clock.Advance(0.25);
  EXPECT_EQ(screen.board.controls()->move(), Move::Pick);
}

// A lay-out takes the piles and the cut joker off with the hand, shows the hand's points, and
// lays all of them again from the table's word; the joker comes back half under the deck.
TEST_F(HandKeeperTest, ALayOutTakesThePilesOffAndLaysThemAgainWithTheJokerBesideTheDeck) {
  screen.table.state.jockerCard = Card("7H");
  screen.table.state.opencard = Cards("4C 9S");
  keeper.SetRedraw([this] { screen.board.ShowPiles(screen.table.piles()); });
  screen.board.ShowPiles(screen.table.piles());
  Piles& piles = *screen.board.piles();
  const CardSprite& joker = *piles.joker();
  ASSERT_TRUE(joker.IsShown());
  ASSERT_FALSE(screen.hud.IsMyPointShown());

  Hold("AS 2S");
  keeper.ResetCards();
  EXPECT_TRUE(screen.hud.IsMyPointShown());
  EXPECT_FALSE(joker.IsShown());
  EXPECT_FALSE(piles.property("slotsShown").toBool());
  clock.Advance(0.76);
  EXPECT_EQ(Held(), 13);
  EXPECT_TRUE(piles.property("slotsShown").toBool());
  EXPECT_EQ(joker.place(), layout::kClosedDeck.translated(-82, 0));
  EXPECT_EQ(joker.tilt(), -11);
}

// The points counter follows each judging of the hand's groups; between rounds it goes, with the
// hand, and the drop is priced at nothing.
TEST_F(HandKeeperTest, ThePointsCounterFollowsTheHandUntilTheHudIsReset) {
  screen.table.state.gameController.CurrentGameMode = GameMode::POINTRUMMY;
  keeper.CheckForDealingCards();
  clock.Advance(1);
  ASSERT_EQ(Held(), 13);
  EXPECT_TRUE(screen.hud.IsMyPointShown());
  EXPECT_EQ(screen.hud.myPoint(), screen.hand().myPlayerPoint());
  Hold("KC QC");
  EXPECT_EQ(screen.hand().myPlayerPoint(), 20);
  EXPECT_EQ(screen.hud.myPoint(), 20) << "the counter is the hand's own count after each judging";

  screen.hud.ResetHud();
  EXPECT_FALSE(screen.hud.IsMyPointShown());
  EXPECT_EQ(screen.hud.myPoint(), 0);
  EXPECT_EQ(Held(), 0);
  EXPECT_EQ(screen.hud.dropValueTxt(), "0.00");
}

// The turn prompt to pick lights the piles; taking it down puts them out, whatever the move on
// offer.
TEST_F(HandKeeperTest, ThePickPromptLightsThePilesAndTakingItDownPutsThemOut) {
  PlayerState& me = screen.table.state.players.front();
  me.isMyTurn = true;
  me.myTurnTime = 0;
  keeper.CheckForDealingCards();
  clock.Advance(1);
  clock.Advance(0.25);
  ASSERT_EQ(screen.board.controls()->move(), Move::Pick);
  const Piles& piles = *screen.board.piles();
  screen.hud.ShowHud();
  EXPECT_EQ(screen.notice().text(), "Your turn to pick a card");
  EXPECT_TRUE(piles.closedHighlighted());
  screen.hud.HideHud();
  EXPECT_EQ(screen.notice().text(), "");
  EXPECT_FALSE(piles.closedHighlighted());
  EXPECT_FALSE(piles.openHighlighted());
}

TEST_F(HandKeeperTest, ALayOutClearsTheNoticeOfTheHandItReplacesAndOnlyThen) {
  screen.notice().setTableNotification("Please discard a card");
  Hold(kSeatsHand);
  keeper.ResetCards();
  EXPECT_EQ(screen.notice().text(), "Please discard a card") << "the hand was already in step";
  Hold("AS 2S");
  keeper.ResetCards();
  clock.Advance(1);
  EXPECT_EQ(Held(), 13);
  EXPECT_EQ(screen.notice().text(), "");
}

// A scene whose application deals hands of seven.
struct ShortHands : TestScene, QuietTable {
  ShortHands() {
    scene.Add<GameController>(GameController::Role::Phone).cardCount = 7;
    screen.emplace(scene, *this);
    screen->table.my_id = "me";
    screen->table.now = [this] { return clock.Now(); };
    screen->table.state.currentState = TablePhase::Turns;
    PlayerState& me = screen->table.state.players.emplace_back();
    me.playerData.playerID = "me";
    me.isMyTurn = true;
    me.myTurnTime = 0;
    me.SetGroups(Groups("AS 2S 3S 4H 5H 6H 7D"));
  }

  std::optional<TableScreen> screen;
};

TEST(HandSize, TheApplicationsHandSizeDecidesWhatTheHandMayDo) {
  ShortHands table;
  TableScreen& screen = *table.screen;
  HandKeeper keeper{table.scene, screen};
  ASSERT_EQ(screen.hand().cardCount(), 7);
  keeper.ResetCards();
  table.clock.Advance(1);
  EXPECT_EQ(screen.hand().GetCardCountInHandCards(), 7);
  EXPECT_EQ(screen.board.controls()->move(), Move::Pick) << "a full hand of seven";

  PlayerState& me = screen.table.state.players.front();
  me.SetGroups(Groups("AS 2S 3S 4H 5H 6H 7D 8D"));
  screen.table.state.isTakeCard = true;
  screen.hand().AddTakenCard(Card("8D"), {}, false);
  keeper.RefreshOffer();
  EXPECT_EQ(screen.hand().GetCardCountInHandCards(), 8);
  EXPECT_EQ(screen.board.controls()->move(), Move::Put) << "seven and the card taken";
}

}  // namespace
}  // namespace rummy::test
