// A player who closes the window in the middle of a round and opens the game again.
#include <gmock/gmock.h>

#include "foundation/pages/ui_controller.h"
#include "session/game_controller.h"
#include "session/phone/table_session.h"
#include "support/screen_phone.h"
#include "table_core/game_manager.h"

namespace rummy::test {
namespace {

TEST(ClosedWindow, AGuestWhoClosesTheWindowOnItsTurnSignsInAgainToItsSeatAndHand) {
  World world({.bots = true});
  ScreenPhone phone(world);
  for (const char* name : {"guestButton", "pointsTile", "playButton"}) phone.Tap(name);
  // The round must have reached this player's own turn, so that the window closes while the table
  // is waiting for a move.
  ASSERT_TRUE(phone.screen().WaitUntil(
      [&] { return world.state().GetCurrentPlayingPlayerID() == phone.id(); }, 90));
  // The identity and the hand are copied before closing, to compare with what the player finds on
  // return.
  const QString id = phone.id();
  const CardList hand = world.state().GetPlayerState(id).Hand();
  ASSERT_EQ(hand.size(), kCardCount);

  phone.CloseAndOpenAgain();
  // Looked up after the reopening, so that it belongs to the scene now running.
  const UIController* ui = &phone.scene().Get<UIController>();
  ASSERT_TRUE(UIController::IsShown(ui->login));
  EXPECT_TRUE(world.state().FindPlayer(id)) << "the seat is held while the player is away";
  phone.Tap("guestButton");
  // The seat is found by this identity, so a guest given a new one could not return to it.
  ASSERT_EQ(phone.id(), id);

  ASSERT_TRUE(phone.screen().WaitUntil([&] { return UIController::IsShown(ui->rummygame); }, 30))
      << "left in the lobby";
  EXPECT_FALSE(UIController::IsShown(ui->mainmenu));
  const PlayerState* seat = world.state().FindPlayer(id);
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->currentState, SeatState::Playing);
  EXPECT_EQ(seat->disconnectTime, kNever) << "the other players see it back";
  EXPECT_EQ(seat->Hand().size(), kCardCount);
  // The turn may have passed on during the absence and changed a card, so the exact hand is
  // compared only while the turn is still this player's. Otherwise just its size is certain.
  if (world.state().GetCurrentPlayingPlayerID() == id) {
    EXPECT_EQ(seat->Hand(), hand);
  }
  // The phone may have no table or seat yet, hence the null checks. Its hand is compared with the
  // world's current one, not the saved copy, because play may have gone on.
  ASSERT_TRUE(phone.screen().WaitUntil([&] {
    const GameManager* table = phone.scene().Get<TableSession>().table();
    const PlayerState* shown = table ? table->gameState.FindSeat(id) : nullptr;
    return shown && shown->Hand() == world.state().FindPlayer(id)->Hand();
  })) << "the phone holds its own hand again";
}

}  // namespace
}  // namespace rummy::test
