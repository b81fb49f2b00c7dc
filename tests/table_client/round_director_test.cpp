// What the table screen shows as the phases of a round come in.
#include "table_client/round/round_director.h"

#include <gmock/gmock.h>

#include "foundation/constants/table_constants.h"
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
  } cases[] = {{"Shuffling cards", ""}, {"DEALING CARDS", "DEALING CARDS"}};
  for (const auto& [shown, after] : cases) {
    Enter(TablePhase::Reshuffle);
    screen.notice().setTableNotification(shown);
    Enter(TablePhase::Turns);
    EXPECT_EQ(screen.notice().text(), after) << shown;
  }
}

// Another player's turn takes the local player's prompts down, and no other text.
TEST_F(RoundDirectorTest, TheTurnsOfAnotherTakeDownTheTurnPrompts) {
  const struct {
    QString shown, after;
  } cases[] = {{StaticStrings::Pick_a_card, ""},
               {StaticStrings::Discard_a_card, ""},
               {"DEALING CARDS", "DEALING CARDS"}};
  for (const auto& [shown, after] : cases) {
    Enter(TablePhase::Reshuffle);
    screen.notice().setTableNotification(shown);
    screen.table.state.players.back().isMyTurn = true;
    Enter(TablePhase::Turns);
    EXPECT_EQ(screen.notice().text(), after) << shown.toStdString();
  }
}

TEST_F(RoundDirectorTest, APlayerWhoMustStillDeclareSeesTheMiddleDropsValue) {
  me().turnCount = 0;
  Enter(TablePhase::Turns);
  EXPECT_EQ(screen.board.controls()->dropValue(), GetAmountAbreviation(5 * 20)) << "a first drop";
  Enter(TablePhase::Result);
  EXPECT_EQ(screen.board.controls()->dropValue(), GetAmountAbreviation(5 * 40));
}

// A phone that joins while another player is on turn prices the drop by that player's turns.
TEST_F(RoundDirectorTest, TheDropIsPricedByTheTurnsOfThePlayerOnTurn) {
  const struct {
    bool mine;
    int my_turns, their_turns, points;
  } cases[] = {{true, 0, 5, 20}, {true, 3, 0, 40}, {false, 0, 5, 40}, {false, 3, 1, 20}};
  for (const auto& [mine, my_turns, their_turns, points] : cases) {
    PlayerState& rival = screen.table.state.players.back();
    me().turnCount = my_turns;
    rival.turnCount = their_turns;
    me().isMyTurn = mine;
    rival.isMyTurn = !mine;
    Enter(TablePhase::Turns);
    EXPECT_EQ(screen.board.controls()->dropValue(), GetAmountAbreviation(5 * points))
        << mine << my_turns << their_turns;
  }
}

// An empty hand is dealt again while the show is open, except to the player who has declared.
TEST_F(RoundDirectorTest, TheShowDealsAnEmptyHandAgainUnlessItWasDeclared) {
  // The declared hand first: a hand dealt again holds off the next by seven seconds.
  for (const SeatState state : {SeatState::Declared, SeatState::Playing}) {
    screen.hand().ClearHandCards();
    me().currentState = state;
    Enter(TablePhase::Show);
    // A hand laid out again comes back after its rebuild's wait.
    clock.Advance(1);
    EXPECT_EQ(screen.hand().GetCardCountInHandCards(), state == SeatState::Playing ? 13 : 0)
        << static_cast<int>(state);
  }
}

// The wallet is read once the round is settled, rejoin fees and split shares included: after
// the score card's offers, not when it shows.
TEST_F(RoundDirectorTest, TheWalletIsReadAfterTheScoreCardsOffers) {
  int reads = 0;
  QObject::connect(&director, &RoundDirector::WalletChanged, [&] { ++reads; });
  me().currentState = SeatState::Winner;
  screen.table.state.players.back().currentState = SeatState::Declared;
  screen.table.state.gameEndTime = clock.Now();
  Enter(TablePhase::Result);
  ASSERT_TRUE(clock.AdvanceUntil([&] { return screen.score_card.IsShown(); }, 20));
  EXPECT_EQ(reads, 0);
  const auto offered = [&] { return screen.score_card.property("canLeave").toBool(); };
  ASSERT_TRUE(clock.AdvanceUntil(offered, 20));
  EXPECT_EQ(reads, 1);
}

// A result comes once a round: entered again before the next round's turns, it shows nothing.
TEST_F(RoundDirectorTest, TheResultIsShownOnceUntilTheNextRoundsTurns) {
  me().currentState = SeatState::Winner;
  screen.table.state.players.back().currentState = SeatState::Declared;
  const auto shows_score_card = [&] {
    screen.table.state.gameEndTime = clock.Now();
    Enter(TablePhase::Result);
    return clock.AdvanceUntil([&] { return screen.score_card.IsShown(); }, 20);
  };
  ASSERT_TRUE(shows_score_card());
  Enter(TablePhase::Show);
  EXPECT_FALSE(shows_score_card()) << "a second start in the same round";
  Enter(TablePhase::Turns);
  EXPECT_TRUE(shows_score_card()) << "the next round";
}

// Whoever has still to declare is asked to, even while the hand on screen is being laid out;
// whoever has declared waits for the others.
TEST_F(RoundDirectorTest, TheResultAsksEachPlayerWhoHasNotDeclaredAndTellsTheOthersToWait) {
  screen.table.state.players.back().playerData.playerName = "Kavya";
  const struct {
    SeatState mine, theirs;
    bool asked;
  } cases[] = {{SeatState::Playing, SeatState::Winner, true},
               {SeatState::Declared, SeatState::Playing, false}};
  for (const auto& [mine, theirs, asked] : cases) {
    director.Reset();
    screen.hand().ClearHandCards();
    me().currentState = mine;
    screen.table.state.players.back().currentState = theirs;
    Enter(TablePhase::Result);
    const QString message = screen.hud.property("declareMessage").toString();
    EXPECT_EQ(message.startsWith("`Kavya`"), asked) << message.toStdString();
    EXPECT_EQ(screen.notice().text().startsWith("Waiting for opponent"), !asked);
  }
}

// Laying the hand out again ends by drawing the table as it stands then.
TEST_F(RoundDirectorTest, AHandLaidOutAgainDrawsTheTableAfterwards) {
  PlayerState& rival = screen.table.state.players.back();
  rival.playerData.playerName = "Arjun";
  Enter(TablePhase::Turns);
  ASSERT_EQ(screen.hand().GetCardCountInHandCards(), 0) << "being laid out";
  rival.playerData.playerName = "Kavya";
  clock.Advance(1);
  ASSERT_EQ(screen.hand().GetCardCountInHandCards(), 13);
  EXPECT_EQ(screen.board.GetPlayerUI("rival")->player().name, "Kavya");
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
