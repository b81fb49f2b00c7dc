/*
 * Plays at tables through the phone's screen, with a table server running in the same process for
 * the fixtures that need one. Tests press buttons on the phone and then compare its record and
 * labels with the server's rooms, seats and hands. Outages are made by cutting the dialer,
 * destroying the server or failing the HTTP client, and the tests check that the player ends in
 * the lobby or back at the seat with the right number of chips.
 */
#include <QTemporaryDir>
#include <algorithm>

#include "app/phone_test.h"
#include "foundation/pages/ui_controller.h"
#include "session/game_controller.h"
#include "session/server/table_room_manager.h"
#include "table_client/table_page.h"
#include "table_core/state/timings.h"

namespace rummy::test {
namespace {

struct TableFlowTest : PhoneTest {
  // Each test of this fixture begins in the lobby, signed in as a guest, with a table server to
  // play on.
  TableFlowTest() : PhoneTest(Tables::Served) { Tap("guestButton"); }

  // Waits for a turn of ours, which the computer player may take first.
  bool AwaitMyTurn() {
    return screen->WaitUntil(
        [&] { return screen->Shows("dropButton") && screen->IsEnabled("dropButton"); }, 300);
  }
};

TEST_F(TableFlowTest, AGuestDropsOutOfARoundAndTheLobbyShowsTheLoss) {
  const double chips = player().SilverVal;
  Tap("pointsTile");
  screen->Click("playButton");
  ASSERT_TRUE(AwaitMyTurn());
  screen->Shot("flow_dealt");
  screen->Click("dropButton");
  screen->Settle();
  screen->Click("confirmPositive");
  ASSERT_TRUE(screen->WaitFor("scoreCard", 60));
  screen->Shot("flow_score_card");
  ASSERT_TRUE(screen->WaitFor("leaveButton", 60));
  screen->Click("leaveButton");
  ASSERT_TRUE(screen->WaitFor("mainMenu", 60));
  screen->Settle();
  screen->Shot("flow_back_in_lobby");
  // The drop costs 20 chips. The record and the lobby's label are compared separately, since the
  // label could still show the old balance.
  EXPECT_EQ(player().SilverVal, chips - 20);
  EXPECT_EQ(screen->Text("chipBalance"), QString::number(chips - 20));
}

// The screen fails the test on any warning of Qt, such as one of a binding that reads a page while
// it is taken apart.
TEST_F(TableFlowTest, AFreshTableScreenTakesThePlaceOfTheOldOneAndPlays) {
  auto& ui = scene->Get<UIController>();
  // Counts the views under the game's parent item that belong to the given page. The page is
  // compared only as a pointer and not read.
  const auto views_of = [&ui](const UIHandler* page) {
    const auto views = qobject_cast<QQuickItem*>(ui.gameSceanParent)->childItems();
    return std::ranges::count_if(views, [page](QQuickItem* view) {
      return view->property("page").value<QObject*>() == page;
    });
  };
  // A QPointer turns null when its object is destroyed, which lets the test tell a page that has
  // lost its view from one that has been freed.
  const QPointer<UIHandler> old = ui.rummygame;
  // Builds the old page's view beforehand, so there is one that has to go.
  ui.Prepare(old);
  screen->Settle();
  ASSERT_EQ(views_of(old), 1);

  ui.CreateNewGame();
  ASSERT_FALSE(old.isNull()) << "freed only once control is back in the main loop";
  EXPECT_EQ(views_of(old), 0) << "the view goes while the page is whole";
  screen->Settle();
  auto* fresh = qobject_cast<RummyGameUIHandler*>(ui.rummygame);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(fresh->objectName(), "RummyInGame (1)");
  const auto& app = scene->Get<GameController>();
  // Both links of the controller must lead to the new page; one left on the old page would point
  // to a freed object after the main loop has run.
  EXPECT_EQ(app.rummy, &fresh->link());
  EXPECT_EQ(app.gameManagerRummy, &fresh->link());

  Tap("pointsTile");
  screen->Click("playButton");
  ASSERT_TRUE(AwaitMyTurn());
  EXPECT_EQ(views_of(fresh), 1);
  screen->Shot("flow_fresh_table_screen");
}

// Pressed three seconds before the next round's entries are taken: no entry is taken from a
// player who is slow to answer a question.
TEST_F(TableFlowTest, LeavingFromTheScoreCardCountsFromThePress) {
  const double chips = player().SilverVal;
  Tap("pointsTile");
  screen->Click("playButton");
  ASSERT_TRUE(AwaitMyTurn());
  screen->Click("dropButton");
  screen->Settle();
  screen->Click("confirmPositive");
  ASSERT_TRUE(screen->WaitFor("leaveButton", 60));
  const QString me = player().BackendID;
  // A reference to the server's live list, so the search at the end sees the rooms as they are
  // then. The room's name is copied because the room itself may be gone by that time.
  const auto& rooms = server->Get<TableRoomManager>().roomList();
  const QString room = rooms.front().roomName;
  const GameState& table = rooms.front().gameState();
  ASSERT_TRUE(screen->WaitUntil(
      [&] {
        // True once less than 3 seconds of the countdown remain. The wait of 2 seconds after the
        // press then leaves less than one for answering the question.
        return table.currentState == TablePhase::Countdown &&
               table.gameStartTime + timings::kCountdown - server->Now() < 3;
      },
      120));

  screen->Click("leaveButton");
  screen->Wait(2);
  // The question may not be up any more, as the press alone is enough to leave.
  if (screen->Shows("confirmPositive")) screen->Click("confirmPositive");
  ASSERT_TRUE(screen->WaitFor("mainMenu", 60));
  // Runs well past the end of the countdown, so an entry taken by mistake would already show in
  // the balance.
  screen->Wait(15);
  // The room may have been cleared by now, once nobody but computer players sat in it.
  const auto still = std::ranges::find(rooms, room, &TableRoomInfo::roomName);
  EXPECT_TRUE(still == rooms.end() || still->gameState().FindSeat(me) == nullptr);
  // Only the 20 chips of the dropped round are missing, and no second entry.
  EXPECT_EQ(player().SilverVal, chips - 20);
}

TEST_F(TableFlowTest, APhoneRestartedInMidRoundReturnsToItsSeat) {
  // The pool tile lies one step to the right of the tiles that the lobby shows first.
  Tap("rightArrow");
  Tap("poolTile");
  screen->Click("playButton");
  ASSERT_TRUE(AwaitMyTurn());
  const QString me = player().BackendID;
  const auto& rooms = server->Get<TableRoomManager>().roomList();
  // Copied before the restart, because the hand is compared later with the one that the running
  // server still holds.
  const CardList hand = rooms.front().gameState().FindSeat(me)->GetCurrentCards();

  Restart();
  // Signing in as a guest again on the same device gives the same player, and that identity leads
  // back to the seat.
  Tap("guestButton");
  ASSERT_TRUE(screen->WaitFor("tablePage", 60));
  ASSERT_TRUE(AwaitMyTurn());
  screen->Shot("flow_back_at_the_seat");
  EXPECT_EQ(player().BackendID, me);
  // A second room would mean that the phone had sat down at a new table and not returned to its
  // own.
  ASSERT_EQ(rooms.size(), 1);
  EXPECT_EQ(rooms.front().gameState().FindSeat(me)->GetCurrentCards(), hand);
}

TEST_F(TableFlowTest, WithTheServicesDownPlayEndsInAMessageAndTheLobbyStaysUsable) {
  client.SetFault(http::MemoryClient::Fault::Unreachable);
  Tap("pointsTile");
  screen->Click("playButton");
  ASSERT_TRUE(screen->WaitFor("alertMessage", 60));
  screen->Settle();
  screen->Shot("flow_services_down");
  EXPECT_NE(screen->Text("alertMessage"), "");
  Tap("alertPositive");
  // The services come back only after the message is closed, so the lobby has survived the failure
  // by itself before play is tried again.
  client.SetFault(http::MemoryClient::Fault::None);
  ASSERT_TRUE(screen->Shows("mainMenu"));
  Tap("pointsTile");
  screen->Click("playButton");
  EXPECT_TRUE(AwaitMyTurn());
}

TEST_F(TableFlowTest, ATableServerThatStaysGoneEndsInTheLobbyWithTheClocksStopped) {
  Tap("pointsTile");
  screen->Click("playButton");
  ASSERT_TRUE(AwaitMyTurn());
  auto& seats = scene->Get<RummyGameUIHandler>().board()->seats();
  // True while the turn clock of at least one seat runs. It is checked before the cut as well, so
  // that the later false means something.
  const auto ticking = [&] {
    return std::ranges::any_of(seats, [](PlayerUI& seat) { return seat.ring()->IsRunning(); });
  };
  ASSERT_TRUE(ticking());

  // The dialer is cut before the server goes, so the phone finds nothing to connect to in between.
  dialer.SetReachable(false);
  server.reset();
  ASSERT_TRUE(screen->WaitFor("alertPopup"));
  EXPECT_FALSE(ticking()) << "no clock runs behind the dialog";
  Tap("alertPositive");
  // The first round presses "Try again" and the second must find the same question once more. It
  // is left open after the loop, so that its other button can be tried.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(screen->WaitFor("confirmNegative", 60));
    EXPECT_EQ(screen->Text("confirmPositive"), "Lobby");
    EXPECT_FALSE(screen->Shows("loadingPage"));
    EXPECT_FALSE(screen->Text("confirmMessage").contains("plays on")) << "nothing plays on";
    if (attempt == 0) Tap("confirmNegative");  // Try again.
  }
  screen->Shot("flow_table_server_gone");
  Tap("confirmPositive");
  EXPECT_TRUE(screen->Shows("mainMenu"));
  EXPECT_FALSE(screen->Shows("confirmNegative"));
}

// A table server that keeps the matches it leaves open, and gives their entries back when it
// starts again.
struct RestartedServerTest : TableFlowTest {
  // The base fixture has already started a server without the file; this replaces it with one that
  // keeps it.
  RestartedServerTest() { StartServer(); }

  void StartServer() {
    // Also used in the middle of a test. Each start gets the same file path, so a new server finds
    // the matches that the one before left open.
    server.reset();
    server.emplace(clock, server_random);
    AssembleServer(*server, listener, server_client,
                   {.backend = services.ServerSettings(),
                    .table = {.open_matches_file = folder.filePath("open-matches")}});
    server->Start();
  }

  QTemporaryDir folder;
};

TEST_F(RestartedServerTest,
       TheTableThatClosedWithItsServerLeavesTheLobbyWithoutAWordAndTheEntryBack) {
  const double chips = player().SilverVal;
  Tap("pointsTile");
  screen->Click("playButton");
  ASSERT_TRUE(AwaitMyTurn());
  const double entry =
      server->Get<TableRoomManager>().roomList().front().gameState().gameController.Entry();
  // With an entry of 0 the final balance would match even if nothing had been given back.
  ASSERT_GT(entry, 0);

  dialer.SetReachable(false);
  server.reset();
  ASSERT_TRUE(screen->WaitFor("alertPopup"));
  Tap("alertPositive");  // Reconnect, while the server is still down.
  ASSERT_TRUE(screen->WaitFor("confirmNegative", 60));
  EXPECT_FALSE(screen->Text("confirmMessage").contains("plays on"));

  StartServer();
  dialer.SetReachable(true);
  // Gives the restarted server time to return the entries before the phone asks for its table
  // again.
  screen->Wait(5);
  Tap("confirmNegative");  // Try again.
  ASSERT_TRUE(screen->WaitFor("mainMenu", 60));
  screen->Wait(2);
  screen->Shot("flow_table_closed");
  EXPECT_FALSE(screen->Shows("alertPopup"));
  EXPECT_FALSE(screen->Shows("loadingPage"));
  // The whole balance is back, so neither the entry nor a penalty has been kept.
  EXPECT_EQ(player().SilverVal, chips);
  EXPECT_EQ(screen->Text("chipBalance"), QString::number(chips));
}

struct NoTableServerTest : PhoneTest {
  // Signs in as usual, but with no table server behind the Play button.
  NoTableServerTest() : PhoneTest(Tables::Unserved) { Tap("guestButton"); }
};

TEST_F(NoTableServerTest, PlayWithoutATableServerEndsInAMessage) {
  Tap("pointsTile");
  screen->Click("playButton");
  // Allows up to two minutes for the phone to give up on connecting.
  ASSERT_TRUE(screen->WaitFor("alertMessage", 120));
  screen->Settle();
  screen->Shot("flow_no_table_server");
  EXPECT_NE(screen->Text("alertMessage"), "");
  Tap("alertPositive");
  EXPECT_FALSE(screen->Shows("loadingPage"));
}

}  // namespace
}  // namespace rummy::test
