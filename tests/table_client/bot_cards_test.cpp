/*
 * Checks whose hands the computer players' panel lists, in which phase, and how it slides in and
 * out. The fixture seats one person and two computer players, one of them without cards. Each test
 * changes the shared table snapshot and then calls Refresh, which makes the panel read it again.
 */
#include <gmock/gmock.h>

#include "support/cards.h"
#include "support/test_scene.h"
#include "table_client/hud/bot_cards_panel.h"

namespace rummy::test {
namespace {

PlayerState SeatOf(const QString& name, bool bot, const QString& cards) {
  PlayerState seat;
  seat.playerData = {.playerID = name, .playerName = name, .isBot = bot};
  seat.SetGroups(Groups(cards));
  return seat;
}

struct BotCards : testing::Test, TestScene {
  BotCards() {
    table.my_id = "asha";
    table.state.players = {SeatOf("asha", false, "AS 2S 3S"),
                           SeatOf("Ravi", true, "4H 5H 6H | 9C 9D"), SeatOf("Mira", true, "")};
  }

  TableSnapshot table;
  BotCardsPannel panel{scene, table};
};

TEST_F(BotCards, AComputerPlayersCardsShowInTheResultAndAtNoOtherTime) {
  using enum TablePhase;
  // Result comes last, so the panel still holds Ravi's hand when CleareBotCards is called after
  // the loop.
  for (const TablePhase phase : {Waiting, Countdown, Toss, Turns, Show, Reshuffle, Result}) {
    table.state.currentState = phase;
    panel.Refresh();
    if (phase != Result) {
      EXPECT_THAT(panel.hands(), testing::IsEmpty()) << int(phase);
      continue;
    }
    // A computer player whose hand the phone does not hold shows nothing; a person never shows.
    ASSERT_EQ(panel.hands().size(), 1);
    EXPECT_EQ(panel.hands()[0].name, "Ravi");
    // The bar in "4H 5H 6H | 9C 9D" parts the hand into two groups.
    EXPECT_EQ(panel.hands()[0].groups.size(), 2);
  }
  panel.CleareBotCards();
  EXPECT_THAT(panel.hands(), testing::IsEmpty());
}

TEST_F(BotCards, ThePanelSlidesUpFromBelowInASecondAndGoesWhenTheResultEnds) {
  table.state.currentState = TablePhase::Result;
  panel.Refresh();
  // Refresh alone does not move the panel; the slide starts with ShowWindow.
  EXPECT_EQ(panel.position(), BotCardsPannel::kHidden);
  panel.ShowWindow();
  clock.Advance(0.5);
  EXPECT_GT(panel.position().y(), 0);
  EXPECT_LT(panel.position().y(), BotCardsPannel::kHidden.y());
  // 0.5 and 0.6 make 1.1 seconds, just past the one-second slide.
  clock.Advance(0.6);
  EXPECT_EQ(panel.position(), BotCardsPannel::kShown);

  table.state.currentState = TablePhase::Countdown;
  panel.Refresh();
  clock.Advance(1.1);
  EXPECT_EQ(panel.position(), BotCardsPannel::kHidden);
  EXPECT_FALSE(panel.property("open").toBool());
}

}  // namespace
}  // namespace rummy::test
