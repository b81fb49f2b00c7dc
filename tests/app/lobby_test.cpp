#include "app/phone_test.h"
#include "session/game_controller.h"

namespace rummy::test {
namespace {

struct LobbyTest : PhoneTest {
  LobbyTest() { Tap("guestButton"); }
};

TEST_F(LobbyTest, TheStakeShownIsTheStakePlayed) {
  screen->Shot("lobby");
  for (const char* name : {"poolTile", "pool1", "seats1", "addValueButton", "stake2"}) Tap(name);
  screen->Shot("lobby_picker");
  EXPECT_EQ(screen->Text("entryAmount"), "80");
  screen->Click("playButton");

  const RummyGameData choice = scene->Get<GameController>().GetCurrentGameData();
  EXPECT_TRUE(choice.IsPool() && !choice.IsCash());
  EXPECT_EQ(choice.CurrentGamePlayerCount, 6);
  EXPECT_EQ(choice.poolPoint, 201);
  EXPECT_EQ(choice._GameModeModel.Name, "201 Pool");
  EXPECT_EQ(choice.Boot(), 80);
  EXPECT_EQ(entry.checks, 1);
  EXPECT_EQ(entry.joins, 1);
  EXPECT_FALSE(screen->Shows("tablePicker"));
}

TEST_F(LobbyTest, ATableThePlayerCannotAffordIsRefused) {
  for (const char* name : {"pointsTile", "money1", "stake1", "stake2", "playButton"}) Tap(name);
  EXPECT_EQ(screen->Text("alertMessage"), "You need a minimum of 400 cash to play this game.");
  EXPECT_EQ(scene->Get<GameController>().CurrentGameMode, GameMode::NONE);
  screen->Back();
  screen->Back();
  Tap("withdrawTab");
  EXPECT_EQ(screen->Text("alertMessage"), "KYC details required to proceed further");
}

TEST_F(LobbyTest, TheProfileKeepsNamePictureAndAnAdultsDateOfBirth) {
  const auto pick = [&](int days_ago) {
    screen->Click("dobButton");
    device.dialogs.pick_date(clock.UtcNow().toLocalTime().date().addDays(-days_ago));
    screen->Settle();
  };
  Tap("profileTab");
  pick(6569);
  EXPECT_EQ(screen->Text("dob"), "--/--/----");
  Tap("alertPositive");
  pick(6570);
  EXPECT_FALSE(screen->IsEnabled("dobButton"));

  Tap("editButton");
  Tap("avatar7");
  screen->Type("nameField", "Meera");
  screen->Shot("profile_avatars");
  Tap("avatarPositive");
  screen->Shot("profile");

  Restart();
  Tap("guestButton");
  EXPECT_EQ(screen->Text("playerName"), "Meera");
  EXPECT_EQ(player().AvatarUrl, "7");
  EXPECT_NE(player().DateOfBirth, "");
}

TEST_F(LobbyTest, SettingsOutlastARestart) {
  Tap("settingsButton");
  screen->Shot("lobby_settings");
  Tap("soundToggle");
  Tap("link0");
  EXPECT_TRUE(device.system.opened_urls.value(0).endsWith("/how-to-play"));
  Restart();
  EXPECT_FALSE(scene->Get<GameController>().isSound);
  EXPECT_TRUE(scene->Get<GameController>().isVibrate);
}

}  // namespace
}  // namespace rummy::test
