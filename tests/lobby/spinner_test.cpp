/*
 * Plays the prize wheel on a virtual clock and checks what a turn costs, when it pays and which
 * controls are shown afterwards. TurnWheel takes the price at once, and the prize is added when
 * the wheel comes to rest or when the page is hidden before that. Where the wheel rests varies, so
 * tests either work out the expected coins from SpinAward::At or use SpinUntil to get the sector
 * they need. SpinAward::At is also checked alone against a table of angles.
 */
#include "lobby/spin/spinner.h"

#include <gmock/gmock.h>

#include "foundation/foundation.h"
#include "platform/http/memory_web.h"
#include "support/fake_device.h"
#include "support/test_scene.h"

namespace rummy::test {
namespace {

struct SpinnerTest : TestScene, testing::Test {
  SpinnerTest() {
    AddFoundation(scene, device, client);
    // The argument is the price of a turn: the tests see 1000 coins fall to 900.
    wheel = &scene.Add<Spinner>(100);
    scene.Start();
    wheel->ShowMe();
  }

  // Spins fresh wheels until one rests on `wanted`.
  void SpinUntil(SpinAward::Kind wanted) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      // A new wheel for each attempt has paid for one turn only, so callers can count on 900 coins
      // plus the prize. It also replaces the fixture's wheel, and connections made to the earlier
      // one do not follow.
      wheel = &scene.Add<Spinner>(100);
      wheel->TurnWheel();
      // Stops at the moment of rest, which leaves the whole result time for the caller to run.
      clock.Advance(Spinner::kTurnSeconds);
      if (SpinAward::At(wheel->restingAngle()).kind == wanted) return;
    }
    FAIL() << "the wheel never rested on the wanted sector";
  }

  device::FakeDevice device;
  http::MemoryWeb web{clock};
  http::MemoryClient client{web};
  Spinner* wheel = nullptr;
};

TEST(SpinAwardTest, EachRestingAngleOfTheWheelPaysItsSector) {
  struct Case {
    double angle;
    SpinAward::Kind kind;
    int coins;
    int picture;
  };
  using enum SpinAward::Kind;
  // Sectors lie 45 degrees apart, from 0 down to -315. An angle slightly off, such as -315.7,
  // still counts, but one between sectors, a positive one or -360 is Unknown.
  for (const Case& c : std::vector<Case>{{0, Coins, 5000, 1},
                                         {-45, Coins, 15000, 2},
                                         {-90, Coins, 30000, 3},
                                         {-135, ExtraSpin, 0, 4},
                                         {-180, Coins, 50000, 5},
                                         {-225, Coins, 75000, 6},
                                         {-270, Coins, 100000, 7},
                                         {-315, Nothing, 0, 0},
                                         {-315.7, Nothing, 0, 0},
                                         {-30, Unknown, 0, 0},
                                         {45, Unknown, 0, 0},
                                         {-360, Unknown, 0, 0}}) {
    const SpinAward award = SpinAward::At(c.angle);
    EXPECT_EQ(award.kind, c.kind) << c.angle;
    EXPECT_EQ(award.coins, c.coins) << c.angle;
    EXPECT_EQ(award.picture, c.picture) << c.angle;
  }
}

TEST_F(SpinnerTest, ASpinCostsItsPriceTurnsForFourSecondsAndPaysWhereItRests) {
  std::vector<std::pair<double, double>> turns;
  QObject::connect(wheel, &Spinner::turned,
                   [&](double from, double to) { turns.emplace_back(from, to); });
  wheel->TurnWheel();
  EXPECT_EQ(wheel->CurrentCoinsAmount, 900);
  EXPECT_EQ(wheel->PreviousCoinsAmount, 1000);
  EXPECT_FALSE(wheel->turnButtonShown());
  EXPECT_FALSE(wheel->closeEnabled());
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].first, 0);
  // Five whole turns are 1800 degrees, and one to eight sectors of 45 come on top, which gives
  // -1845 to -2160.
  EXPECT_LE(turns[0].second, -1845);
  EXPECT_GE(turns[0].second, -2160);

  // Pressed while turning, it must neither take the price again nor start another turn; the coins
  // are still 900 below.
  wheel->TurnWheel();
  clock.Advance(Spinner::kTurnSeconds - 0.1);
  EXPECT_TRUE(wheel->turning());
  EXPECT_EQ(wheel->CurrentCoinsAmount, 900);
  EXPECT_FALSE(wheel->turnsShown());
  clock.Advance(0.2);
  EXPECT_FALSE(wheel->turning());
  EXPECT_TRUE(wheel->closeEnabled());
  // The resting angle is the target without its five turns: -1935 rests at -135, a difference of
  // 1800. A target of -2160 would leave -360, which SpinAward::At does not know, so it rests at 0
  // and the difference is 2160.
  EXPECT_DOUBLE_EQ(wheel->restingAngle() - turns[0].second,
                   1800 + 360 * (wheel->restingAngle() == 0));
  const SpinAward award = SpinAward::At(wheel->restingAngle());
  EXPECT_NE(award.kind, SpinAward::Kind::Unknown);
  EXPECT_EQ(wheel->CurrentCoinsAmount, 900 + award.coins);
  EXPECT_TRUE(wheel->turnsShown());
}

TEST_F(SpinnerTest, ACoinPrizeIsClaimedAndStaysOnTheWheel) {
  SpinUntil(SpinAward::Kind::Coins);
  const int coins = 900 + SpinAward::At(wheel->restingAngle()).coins;
  EXPECT_EQ(wheel->CurrentCoinsAmount, coins);
  // Commas are taken out first so that the shown prize can be compared with a plain number.
  EXPECT_EQ(wheel->prize().remove(','), QString::number(coins - 900));
  EXPECT_TRUE(wheel->claimShown() && wheel->amountShown() && wheel->wonShown());
  wheel->ClaimButton();
  EXPECT_FALSE(wheel->turnsShown());
  EXPECT_TRUE(wheel->infoShown());
  EXPECT_EQ(wheel->glow(), "Glow1");
  // The prize was added when the wheel stopped, so neither the claim nor the time after it may
  // change the coins.
  clock.Advance(5);
  EXPECT_EQ(wheel->CurrentCoinsAmount, coins);
}

TEST_F(SpinnerTest, AnExtraSpinOffersTheButtonAgainAfterTwoSecondsButNoPrizeDoesNot) {
  SpinUntil(SpinAward::Kind::ExtraSpin);
  EXPECT_EQ(wheel->CurrentCoinsAmount, 900);
  EXPECT_TRUE(wheel->turnDisplayShown() && wheel->turnsShown());
  EXPECT_FALSE(wheel->claimShown() || wheel->amountShown() || wheel->turnButtonShown());
  EXPECT_EQ(wheel->turnResult(), "Extra spin");
  clock.Advance(Spinner::kResultSeconds);
  EXPECT_FALSE(wheel->turnDisplayShown() || wheel->turnsShown());
  EXPECT_TRUE(wheel->turnButtonShown());
  wheel->TurnWheel();
  // The extra spin is another chance to turn, not a free one: 900 falls to 800.
  EXPECT_EQ(wheel->CurrentCoinsAmount, 800);

  SpinUntil(SpinAward::Kind::Nothing);
  // SpinUntil has put in a new wheel, so the count is again 1000 less one price.
  EXPECT_EQ(wheel->CurrentCoinsAmount, 900);
  EXPECT_EQ(wheel->turnResult(), "No prize");
  clock.Advance(Spinner::kResultSeconds);
  EXPECT_FALSE(wheel->turnsShown() || wheel->turnButtonShown());
  EXPECT_TRUE(wheel->infoShown());
}

TEST_F(SpinnerTest, APageHiddenMidTurnPaysWhereTheWheelWasGoingAndSpinsAgainWhenShown) {
  // Eight turns cost 800 of the 1000 coins, so each can be paid for even if none wins.
  for (int spin = 0; spin < 8; ++spin) {
    SCOPED_TRACE(spin);
    const int before = wheel->CurrentCoinsAmount;
    wheel->TurnWheel();
    ASSERT_TRUE(wheel->turning());
    clock.Advance(Spinner::kTurnSeconds / 2);
    wheel->HideMe();
    // Hiding ends the turn at once, halfway through its time, and the prize is settled without
    // waiting for the clock.
    EXPECT_FALSE(wheel->turning());
    EXPECT_TRUE(wheel->closeEnabled());
    EXPECT_FALSE(wheel->popupShown());
    const SpinAward award = SpinAward::At(wheel->restingAngle());
    EXPECT_NE(award.kind, SpinAward::Kind::Unknown);
    EXPECT_EQ(wheel->CurrentCoinsAmount, before - 100 + award.coins);
    EXPECT_EQ(wheel->turnButtonShown(), award.kind == SpinAward::Kind::ExtraSpin);
    // Runs past the time at which the turn would have ended, to show that the prize is not added a
    // second time.
    clock.Advance(Spinner::kTurnSeconds);
    EXPECT_EQ(wheel->CurrentCoinsAmount, before - 100 + award.coins) << "paid once";
    wheel->ShowMe();
  }
}

TEST_F(SpinnerTest, TooFewCoinsChangeNothingAndTheBackKeyStaysOnThePage) {
  // One coin short of the price.
  wheel->CurrentCoinsAmount = 99;
  wheel->TurnWheel();
  EXPECT_EQ(wheel->CurrentCoinsAmount, 99);
  EXPECT_TRUE(wheel->turnButtonShown());
  EXPECT_FALSE(wheel->turning());
  wheel->OnBack();
  EXPECT_TRUE(wheel->IsShown());
}

}  // namespace
}  // namespace rummy::test
