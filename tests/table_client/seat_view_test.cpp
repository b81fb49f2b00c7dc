// One seat of the table screen: its status line, its turn ring and its markers.
#include <gtest/gtest.h>

#include "support/test_scene.h"
#include "table_client/round/table_snapshot.h"
#include "table_client/seats/player_ui.h"

namespace rummy::test {
namespace {

// Each rule that holds overrides the ones before it: waiting only while the table waits, then a
// drop or a wrong show, then a cut link.
TEST(SeatViewTest, TheStatusLineShowsTheLastOfItsRulesThatHolds) {
  const struct {
    TablePhase phase;
    bool waiting;
    SeatState state;
    bool has_drop;
    double disconnect_time;
    const char* status;
  } cases[] = {
      {TablePhase::Waiting, true, SeatState::Playing, false, 0, "Waiting"},
      {TablePhase::Countdown, true, SeatState::Playing, false, 0, ""},
      {TablePhase::Waiting, false, SeatState::Playing, false, 0, ""},
      {TablePhase::Turns, false, SeatState::FirstDrop, true, 0, "Dropped"},
      {TablePhase::Result, false, SeatState::MiddleDrop, true, 0, "Dropped"},
      {TablePhase::Turns, false, SeatState::WrongShow, true, 0, "Wrong Declare"},
      {TablePhase::Turns, false, SeatState::FirstDrop, false, 0, ""},
      {TablePhase::Turns, false, SeatState::FirstDrop, true, 12, "OFFLINE"},
      {TablePhase::Waiting, true, SeatState::Playing, false, 12, "OFFLINE"},
  };
  for (const auto& c : cases) {
    TableSnapshot table;
    table.state.currentState = c.phase;
    PlayerState& seat =
        (c.waiting ? table.state.waitingPlayers : table.state.players).emplace_back();
    seat.playerData.playerID = "p";
    seat.currentState = c.state;
    seat.hasDrop = c.has_drop;
    seat.disconnectTime = c.disconnect_time;
    EXPECT_EQ(table.SetInfoText(seat), c.status)
        << int(c.phase) << " " << c.waiting << " " << int(c.state) << " " << c.has_drop;
  }
}

// A ring that ran out by itself keeps the turn until the turn ends, and one whose start is unset
// waits for a start that counts; in the result it stands as it is until it is ended by force.
TEST(SeatViewTest, ATurnRingStartsOncePerTurnAndStandsInTheResultUntilForced) {
  TestScene world;
  PlayerUI seat(world.scene, 2);
  seat.UpdateStatus({.player = {.id = "p"}});
  EXPECT_FALSE(seat.StartTurn(1.8e9, 40, TurnRing::Warning::Silent)) << "an unset start";
  EXPECT_FALSE(seat.ring()->IsRunning());
  EXPECT_TRUE(seat.StartTurn(0, 40, TurnRing::Warning::Silent));
  EXPECT_FALSE(seat.StartTurn(1, 40, TurnRing::Warning::Silent)) << "running: corrected only";
  world.clock.Advance(41);
  EXPECT_FALSE(seat.ring()->IsRunning());
  EXPECT_FALSE(seat.StartTurn(5, 40, TurnRing::Warning::Silent));
  world.clock.Advance(0.3);
  EXPECT_FALSE(seat.ring()->IsRunning()) << "the turn that ran out is still held";

  seat.EndTurn(false);
  EXPECT_TRUE(seat.StartTurn(10, 40, TurnRing::Warning::Silent));
  world.clock.Advance(0.3);
  EXPECT_NEAR(seat.ring()->fill(), 0.75, 0.01);

  seat.UpdateStatus({.player = {.id = "p"}, .result = true});
  seat.EndTurn(false);
  EXPECT_TRUE(seat.ring()->IsRunning()) << "the result leaves it standing";
  seat.EndTurn(true);
  EXPECT_FALSE(seat.ring()->IsRunning());
}

// Only the player's own seat keeps the invite marker once somebody sits at a seat; a seat that
// is cleared is no longer initialised, and loses its gift marker.
TEST(SeatViewTest, ASeatIsInitialisedOncePerPlayerAndOnlyTheOwnKeepsItsInvite) {
  TestScene world;
  PlayerUI mine(world.scene, 0);
  PlayerUI other(world.scene, 3);
  for (PlayerUI* seat : {&mine, &other}) {
    EXPECT_FALSE(seat->IsInitialized());
    seat->InitUI();
    EXPECT_FALSE(seat->IsInitialized()) << "nobody sits there";
    seat->UpdateStatus({.player = {.id = "p"}});
    EXPECT_TRUE(seat->IsInitialized());
  }
  EXPECT_TRUE(mine.property("invite").toBool());
  EXPECT_FALSE(other.property("invite").toBool());
  EXPECT_TRUE(other.property("giftIcon").toBool());

  other.ClearUI();
  EXPECT_FALSE(other.IsInitialized());
  EXPECT_FALSE(other.property("giftIcon").toBool());
}

}  // namespace
}  // namespace rummy::test
