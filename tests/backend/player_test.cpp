/*
 * Plays the phone's side of the backend against services that live in the same process, on a
 * simulated clock. A test changes something at the services, through Operate, Fund or domain(), or
 * feeds the phone's record directly, then lets time pass and reads what the phone made of it: an
 * alert, a page, quit or a field of record(). Run turns a call with success and failure callbacks
 * into one number, 0 for success. Replies need time, so a check made before the clock moves would
 * see the state from before the call.
 */
#include "backend/backend_world.h"
#include "backend/gates/multiple_login_page.h"
#include "backend/gates/player_refresh.h"
#include "backend/gates/withdraw_gate.h"
#include "foundation/pages/update_version_popup.h"
#include "support/screen.h"

namespace rummy::test {
namespace {

using Gates = BackendWorld;
using Player = BackendWorld;

TEST_F(Gates, ABanIsNoticedWithinFifteenSecondsAndAtTheNextSignIn) {
  // The guest signs in while the argument is being built, so the ban falls on a player who is
  // already in.
  services.Operate({"ban", EnterAsGuest()});
  clock.Advance(15);
  EXPECT_EQ(Alert(), "You have been banned.");
  // Loading the player anew meets the ban a second time, now with the coloured text; the answer to
  // this alert ends the app.
  LoadPlayer();
  EXPECT_EQ(Alert(), "<color=red>You have been banned.</color>");
  scene.Get<AlertPopuphandler>().AlertResponse();
  EXPECT_TRUE(quit);
}

TEST_F(Gates, ASecondDeviceEndsTheAppUnlessThePlayerHasLoggedOut) {
  // A foreign DeviceID in the player's data stands for the second phone. The argument is evaluated
  // first, so this write follows the guest's own sign-in.
  const auto signInElsewhere = [&](const QString& id) {
    services.domain().data.Set(id, services::Store::User, "DeviceID", "other");
  };
  signInElsewhere(EnterAsGuest());
  gates().LogOut();
  clock.Advance(60);
  EXPECT_FALSE(quit);

  signInElsewhere(EnterAsGuest());
  // The app must still run 18 seconds after the foreign id was written and have ended at 19, which
  // pins the delay from both sides.
  clock.Advance(18);
  EXPECT_FALSE(quit);
  clock.Advance(1);
  EXPECT_TRUE(quit);
}

TEST_F(Gates, AnOldAppMustUpdate) {
  services.Operate({"minimum-version", "1.1"});
  EnterAsGuest();
  EXPECT_TRUE(scene.Get<UpdateVersionPopup>().IsShown());
}

TEST_F(Gates, MaintenanceCanOnlyBeQuit) {
  Screen screen(scene, clock);
  services.Operate({"maintenance", "on"});
  EnterAsGuest();
  screen.Back();
  screen.Settle();
  screen.Shot("maintenance");
  screen.Click("okButton");
  EXPECT_TRUE(quit);
}

TEST_F(Gates, TheCountdownPageClosesAfterFiveSeconds) {
  Screen screen(scene, clock);
  scene.Get<MultipleLoginDetectionHandler>().ShowMe();
  screen.Wait(2.5);
  screen.Shot("signed_in_elsewhere");
  // After 2.5 of the 5 seconds the text reads 3, so a second that has begun still counts. The next
  // wait ends at 5.1, just past the close.
  EXPECT_TRUE(screen.Text("countDownText").endsWith("3"));
  screen.Wait(2.6);
  EXPECT_FALSE(screen.Shows("multipleLoginPage"));
}

TEST_F(Player, TheRecordTakesWhatTheTextsSpell) {
  record().NickName = "kept";
  record().GamesWon = 3;
  scene.Get<CurrentPlayer>().SetPlayerDetailsData(*json::Node::Parse(R"({
      "GoldWinningVal": "100.5", "GoldDepositVal": "50", "GoldVal": "999", "KYCStatus": "2",
      "GamesWon": "many", "NetWinning": "12.7", "IsServerUnderMaintenance": "true",
      "BankDetails": "{\"Data\":[{\"AccNumber\":\"123456789\"}]}"})"));
  // Gold is the sum of its two parts, 100.5 + 50, and the 999 sent as GoldVal is passed over.
  // NickName is absent and GamesWon is no number, so both keep their earlier values; 12.7 loses
  // its fraction.
  EXPECT_EQ(record().GoldVal, 150.5);
  EXPECT_EQ(record().NickName, "kept");
  EXPECT_EQ(record().GamesWon, 3);
  EXPECT_EQ(record().NetWinning, 12);
  // The text was "true" in small letters, which does not count; the next test sends "True", which
  // does.
  EXPECT_FALSE(record().IsServerUnderMaintenance);
  EXPECT_FALSE(OnWithDrawValidate(scene));
  EXPECT_EQ(Alert(), "Bank details must get approved to proceed further");
}

TEST_F(Player, TheGettersWhoseNamesDifferFromTheirFieldsReadTheRightOnes) {
  scene.Get<CurrentPlayer>().SetPlayerDetailsData(*json::Node::Parse(R"({
      "MobileNo": "9876543210", "EmailId": "asha@example.org", "IsServerUnderMaintenance": "True",
      "WinCommissionPercentage": "12.5", "GoldWinningVal": "40", "GoldDepositVal": "2"})"));
  const BackendPlayerData& data = record();
  EXPECT_EQ(data.GetMobileNumber(), "9876543210");
  EXPECT_EQ(data.GetEmailID(), "asha@example.org");
  EXPECT_TRUE(data.GetIsServerMaintenance());
  EXPECT_EQ(data.GetCommissionPercentage(), 12.5f);
  EXPECT_EQ(data.GetGoldVal(), 42);
}

TEST_F(Player, TheRefreshFollowsTheWalletForSixteenSecondsAndNeverAfterLogout) {
  const QString id = EnterAsGuest();
  scene.Get<PlayerRefresh>().FetchPlayerData();
  clock.Advance(15);
  services.Fund(id, 40);
  clock.Advance(2);
  services.Fund(id, 5);
  // The 40 arrives at second 15, inside the sixteen, and the 5 at second 17, outside them, so the
  // record stays at 40 however long the test waits.
  clock.Advance(20);
  EXPECT_EQ(record().GoldVal, 40);

  backend().data.FetchPlayerReadOnlyData();
  clock.Advance(0.015);  // The reply is on its way.
  gates().LogOut();
  clock.Advance(1);
  // The reply lands after the logout; were it still written, the signed-out record would show the
  // wallet's gold again.
  EXPECT_EQ(record().GoldVal, 0);
}

TEST_F(Player, ARewardIsGivenOnceAndAnsweredOnce) {
  const QString other = services.domain().sign_in.CreatePlayer();
  EnterAsGuest();
  Rewards& rewards = backend().rewards;
  for (const bool first : {true, false}) {
    EXPECT_EQ(
        Run([&](auto ok, auto fail) { rewards.ValidateDailyBonusRewardsECS(false, ok, fail); }),
        first ? 0 : -1);
    // Another player's id serves as the referral code. A repeat is refused with 400 here and with
    // -1 for the bonus.
    EXPECT_EQ(Run([&](auto ok, auto fail) { rewards.ValidateReferralCode(other, ok, fail); }),
              first ? 0 : 400);
  }
  EXPECT_EQ(Run([&](auto ok, auto fail) { rewards.UpdateRewardStaticsECS(ok, fail); }), 0);
  // The guest's opening 10000 and the 1500 that the calls above add between them.
  EXPECT_EQ(record().SilverVal, 11500);
}

TEST_F(Player, TheFriendsLeaderboardLeavesStrangersOut) {
  services::Domain& domain = services.domain();
  const QString known = domain.sign_in.CreatePlayer();
  // Both players get a counted game, so the stranger is left out for being a stranger and not for
  // want of a score.
  domain.table_money.CountGame(known, true);
  domain.table_money.CountGame(domain.sign_in.CreatePlayer(), true);
  EnterAsGuest();
  backend().friends.AddPlayerToFriendsList(known, {}, {});
  json::Node::Items entries;
  const auto read = [&] {
    // One blank entry goes in first, so that an empty list can only come from a reply.
    entries = {{}};
    backend().friends.GetFriendLeaderboardData("PlayerXP", 10, [&](auto list) { entries = list; },
                                               {});
    clock.Advance(1);
  };
  read();
  EXPECT_THAT(entries, testing::IsEmpty()) << "a friend is one who has accepted";
  domain.friends.Answer(known, backend().link.session().PlayerId, true);
  read();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["PlayerId"].Text(), known);
}

// The phone's own list shows who asks, by the id that its answer needs; its answer and its removal
// hold for both sides.
TEST_F(Player, AFriendRequestIsSeenAnsweredAndEndedThroughThePhonesOwnCalls) {
  services::Domain& domain = services.domain();
  const QString asker = domain.sign_in.CreatePlayer();
  const QString me = EnterAsGuest();
  domain.friends.Request(asker, me);
  Friends& friends = backend().friends;
  const auto list = [&] {
    json::Node::Items entries = {{}};
    friends.GetFriendsList(false, [&](auto items) { entries = items; }, {});
    clock.Advance(1);
    return entries;
  };
  const json::Node::Items asked = list();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0]["Request"].Bool());

  friends.ResponseOnFriendRequestECS(asked[0]["PlayerId"].Text(), true);
  clock.Advance(1);
  const json::Node::Items known = list();
  ASSERT_EQ(known.size(), 1u);
  EXPECT_EQ(known[0]["PlayerId"].Text(), asker);
  EXPECT_FALSE(known[0]["Request"].Bool());
  EXPECT_EQ(domain.friends.Of(asker), QStringList{me});

  EXPECT_EQ(Run([&](auto ok, auto fail) { friends.RemovePlayerFromFriendsList(asker, ok, fail); }),
            0);
  EXPECT_THAT(list(), testing::IsEmpty());
  EXPECT_THAT(domain.friends.Of(asker), testing::IsEmpty());
}

}  // namespace
}  // namespace rummy::test
