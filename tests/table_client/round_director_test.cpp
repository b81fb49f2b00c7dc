// What the table screen shows as the phases of a round come in.
#include "table_client/round/round_director.h"

#include <gmock/gmock.h>

#include "foundation/utils/formatting.h"
#include "support/cards.h"
#include "support/test_scene.h"
#include "table_client/quiet_table.h"

namespace rummy::test {
namespace {

class RoundDirectorTest : public testing::Test, public TestScene, public QuietTable {
 protected:
  RoundDirectorTest() {
    screen.table.my_id = "me";
    screen.table.now = [this] { return clock.Now(); };
    RummyGameData& choice = screen.table.state.gameController;
    choice.CurrentGameMode = GameMode::POINTRUMMY;
    choice.CurrentGamePlayerCount = 2;
    choice._GameModeModel.BootAmount = 5;
    for (const char* id : {"me", "rival"}) {
      PlayerState& seat = screen.table.state.players.emplace_back();
      seat.playerData.playerID = id;
    }
    me().SetGroups(Groups("AS 2S 3S 4H 5H 6H 7D 8D 9D 10C JC QC KC"));
  }

  PlayerState& me() { return screen.table.state.players.front(); }
  void Enter(TablePhase phase) {
    screen.table.state.currentState = phase;
    screen.table.state.gameStartTime = clock.Now();
    director.UpdateNetworkGame();
  }

  TableScreen screen{scene, *this};
  HandKeeper keeper{scene, screen};
  RoundDirector director{scene, screen, keeper};
};

TEST_F(RoundDirectorTest, TheTurnsTakeDownTheReshufflesNoticeAndNoOther) {
  const struct {
    const char* shown;
    const char* after;
  } cases[] = {{"Shuffling cards", ""}, {"Please discard a card", "Please discard a card"}};
  for (const auto& [shown, after] : cases) {
    Enter(TablePhase::Reshuffle);
    screen.notice().setTableNotification(shown);
    Enter(TablePhase::Turns);
    EXPECT_EQ(screen.notice().text(), after) << shown;
  }
}

TEST_F(RoundDirectorTest, APlayerWhoMustStillDeclareSeesTheMiddleDropsValue) {
  me().turnCount = 0;
  Enter(TablePhase::Turns);
  EXPECT_EQ(screen.table.OfferFor(13, 13).drop_value, GetAmountAbreviation(5 * 20))
      << "a first drop";
  Enter(TablePhase::Result);
  EXPECT_EQ(screen.table.OfferFor(13, 13).drop_value, GetAmountAbreviation(5 * 40));
}

TEST_F(RoundDirectorTest, AnUnlistedPlayerKeepsTheSeatASecondOnlyWhileConnected) {
  std::set<QString> connected{"me", "rival"};
  screen.table.connected = [&](const QString& id) { return connected.contains(id); };
  Enter(TablePhase::Waiting);
  PlayerUI& seat = screen.board.seats()[3];  // Across a table of two.
  ASSERT_EQ(seat.playerID(), "rival");

  screen.table.state.players.pop_back();
  director.UpdateNetworkGame();
  EXPECT_EQ(seat.playerID(), "rival") << "still connected";
  clock.Advance(1.1);
  EXPECT_FALSE(seat.IsFull());

  screen.table.state.players.emplace_back().playerData.playerID = "rival";
  director.UpdateNetworkGame();
  ASSERT_EQ(seat.playerID(), "rival");
  connected.erase("rival");
  screen.table.state.players.pop_back();
  director.UpdateNetworkGame();
  EXPECT_FALSE(seat.IsFull()) << "gone with the connection";
}

TEST_F(RoundDirectorTest, ThePlayersDueToLeaveLoseTheirSeatsAndLeaveTheList) {
  Enter(TablePhase::Waiting);
  ASSERT_TRUE(screen.board.seats()[3].IsFull());
  screen.table.state.removedPlayers = {"rival", "someone else"};
  director.RemoveUnusedPlayerUI();
  EXPECT_FALSE(screen.board.seats()[3].IsFull());
  EXPECT_TRUE(screen.board.seats()[0].IsFull());
  EXPECT_EQ(screen.table.state.removedPlayers, std::vector<QString>{"someone else"});
}

}  // namespace
}  // namespace rummy::test
