#include "app/phone_test.h"
#include "session/server/table_room_manager.h"

namespace rummy::test {
namespace {

struct TableFlowTest : PhoneTest {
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
  screen->Settle();
  screen->Click("confirmPositive");
  ASSERT_TRUE(screen->WaitFor("mainMenu", 60));
  screen->Settle();
  screen->Shot("flow_back_in_lobby");
  EXPECT_EQ(player().SilverVal, chips - 20);
  EXPECT_EQ(screen->Text("chipBalance"), QString::number(chips - 20));
}

TEST_F(TableFlowTest, APhoneRestartedInMidRoundReturnsToItsSeat) {
  Tap("rightArrow");
  Tap("poolTile");
  screen->Click("playButton");
  ASSERT_TRUE(AwaitMyTurn());
  const QString me = player().BackendID;
  const auto& rooms = server->Get<TableRoomManager>().roomList();
  const CardList hand = rooms.front().gameState().FindSeat(me)->GetCurrentCards();

  Restart();
  Tap("guestButton");
  ASSERT_TRUE(screen->WaitFor("tablePage", 60));
  ASSERT_TRUE(AwaitMyTurn());
  screen->Shot("flow_back_at_the_seat");
  EXPECT_EQ(player().BackendID, me);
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
  client.SetFault(http::MemoryClient::Fault::None);
  ASSERT_TRUE(screen->Shows("mainMenu"));
  Tap("pointsTile");
  screen->Click("playButton");
  EXPECT_TRUE(AwaitMyTurn());
}

struct NoTableServerTest : PhoneTest {
  NoTableServerTest() : PhoneTest(Tables::Unserved) { Tap("guestButton"); }
};

TEST_F(NoTableServerTest, PlayWithoutATableServerEndsInAMessage) {
  Tap("pointsTile");
  screen->Click("playButton");
  ASSERT_TRUE(screen->WaitFor("alertMessage", 120));
  screen->Settle();
  screen->Shot("flow_no_table_server");
  EXPECT_NE(screen->Text("alertMessage"), "");
  Tap("alertPositive");
  EXPECT_FALSE(screen->Shows("loadingPage"));
}

}  // namespace
}  // namespace rummy::test
