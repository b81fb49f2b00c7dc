// A phone that vanishes on its turn, without a word to the table server, and comes back.

#include <gmock/gmock.h>

#include <QElapsedTimer>

#include "session/programs.h"
#include "session/relay.h"

namespace rummy::test {
namespace {

class PhoneLost : public Programs, public testing::Test {};

TEST_F(PhoneLost, OnItsTurnAndComingBackOnTheSameDeviceItReturnsToItsSeatAndHand) {
  ASSERT_TRUE(StartServices().isValid());
  ASSERT_TRUE(StartServer().isValid());
  // Asha's phone reaches the table through a relay, which plays a link that goes dead.
  Relay relay(server_url.port());
  net::SocketDialer through_relay(relay.Url("ws"));
  auto asha = std::make_unique<RemotePhone>(services_url, through_relay, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha->signed_in && bala.signed_in);
  const QString id = asha->record.BackendID;
  ASSERT_TRUE(SitDownForTurns({asha.get(), &bala}, TableOf(GameMode::POINTRUMMY, 2)));
  ASSERT_TRUE(Until([&] { return asha->State()->GetCurrentPlayingPlayerID() == id; }));
  const CardList hand = asha->Seat()->Hand();
  ASSERT_EQ(hand.size(), 13);

  // The link goes dead and the phone's process ends: nothing it says reaches the server.
  QElapsedTimer gone;
  gone.start();
  relay.Freeze();
  const QVariantMap kept = asha->device.preferences.values;
  asha.reset();

  RemotePhone again(services_url, server_url, "asha", kept);
  ASSERT_TRUE(again.signed_in);
  EXPECT_EQ(again.record.BackendID, id);
  again.scene.Get<TableEntry>().CheckPreviousGame();
  ASSERT_TRUE(again.Seated());
  ASSERT_TRUE(Until([&] { return again.Seat() != nullptr; }));
  EXPECT_EQ(again.Seat()->currentState, SeatState::Playing);
  RecordProperty("back_at_the_table_ms", std::to_string(gone.elapsed()));
  // Unless its turn ran out meanwhile, it holds the very cards it was dealt; either way it holds
  // a whole hand, which the other phone never sees.
  ASSERT_TRUE(Until([&] { return again.Seat()->Hand().size() == hand.size(); }));
  if (bala.State()->GetCurrentPlayingPlayerID() == id) {
    EXPECT_EQ(again.Seat()->Hand(), hand);
  }
  EXPECT_TRUE(bala.State()->GetPlayerState(id).Hand().empty());

  // And it plays on from there: whoever is on turn drops, and the round ends for both.
  DropOnTurn(again, bala);
  EXPECT_TRUE(RoundOver(again) && RoundOver(bala));
  EXPECT_TRUE(StopBoth());
}

}  // namespace
}  // namespace rummy::test
