/*
 * Drives the signed-in lobby through its named controls and checks what reaches the game
 * controller, the player's record, the page stack and the fake device. Joins go to the fixture's
 * `entry`, which only counts them, so pressing play here ends at a number and not at a table.
 * Tests use `Tap` when the page should come to rest first, and `Click` with an explicit `Wait`
 * when the moment in between is what matters. References taken from `scene` last until `Restart`,
 * which builds a new scene.
 */
#include <QQuickView>

#include "accounts/profile/profile_handler.h"
#include "app/phone_test.h"
#include "foundation/sound_player.h"
#include "foundation/window/game_window.h"
#include "lobby/home/main_menu_handler.h"
#include "lobby/tables/game_mode_selection.h"
#include "lobby/tables/practice_handler.h"
#include "lobby/tables/rummy_selection_handler.h"
#include "session/game_controller.h"

namespace rummy::test {
namespace {

// The base constructor runs first with its default, `Tables::Counted`, so the scene has started
// and settled before the guest button is tapped. `Restart` does not repeat that tap: a test that
// needs the lobby afterwards must tap `guestButton` itself.
struct LobbyTest : PhoneTest {
  LobbyTest() { Tap("guestButton"); }
};

TEST_F(LobbyTest, TheStakeShownIsTheStakePlayed) {
  screen->Shot("lobby");
  // The order matters: the arrow brings Pool to the centre, and only then does its tile open the
  // picker. `stake2` picks a stake by its place in the list, so it does not add to the
  // `addValueButton` step before it.
  for (const char* name : {"rightArrow", "poolTile", "pool1", "seats1", "addValueButton", "stake2"})
    Tap(name);
  screen->Shot("lobby_picker");
  EXPECT_EQ(screen->Text("entryAmount"), "80");
  screen->Click("playButton");

  const RummyGameData choice = scene->Get<GameController>().GetCurrentGameData();
  EXPECT_TRUE(choice.IsPool() && !choice.IsCash());
  EXPECT_EQ(choice.CurrentGamePlayerCount, 6);
  EXPECT_EQ(choice.poolPoint, 201);
  EXPECT_EQ(choice._GameModeModel.Name, "201 Pool");
  EXPECT_EQ(choice.Boot(), 80);
  // One press of play asks once about a previous game and joins once; a second count in either
  // would mean a doubled request.
  EXPECT_EQ(entry.checks, 1);
  EXPECT_EQ(entry.joins, 1);
  EXPECT_FALSE(screen->Shows("tablePicker"));
}

// A mode toggle names its amount and starts from the lowest stake; a mode panel keeps the chosen
// stake; either way the stake shown is one the lobby offers, and it is the stake played.
TEST_F(LobbyTest, TheModeHandlersShowAndPlayAStakeOnOffer) {
  auto& picker = scene->Get<GameModeSelection>();
  auto& controller = scene->Get<GameController>();
  Tap("pointsTile");
  // `caption` is the text before the stake, and `step` the `baseAmount` expected after the toggle.
  struct Case {
    const char* mode;
    QString caption;
    int step;
  };
  // The picker opens on Points, which is `mode0`, so that toggle comes last and every round really
  // changes the mode.
  for (const Case& c :
       {Case{"mode1", "Pool Amount : ", 5000}, Case{"mode2", "Game Amount : ", 5000},
        Case{"mode0", "Point Value : ", 1}}) {
    SCOPED_TRACE(c.mode);
    Tap("addValueButton");
    Tap("addValueButton");
    // The stake has to be away from the lowest first, or the return to position 0 below would
    // prove nothing.
    ASSERT_EQ(picker.currentPos(), 2);
    Tap(c.mode);
    EXPECT_EQ(picker.currentPos(), 0);
    EXPECT_EQ(screen->Text("stakeText"), c.caption + picker.stakes()[0]);
    EXPECT_EQ(picker.baseAmount, c.step);
    EXPECT_FALSE(picker.strip()->minusEnabled());
  }
  // Only the Pool toggle tells the controller its pool, and only while Pool is chosen.
  EXPECT_EQ(controller.poolPoint, 101);
  EXPECT_EQ(controller.CurrentGameModelTable.Name, "101 Pool");
  // The loop ended on Points, so this pair of calls must leave the controller at 101. The same
  // pair after `SetMode(Pool)` moves it to 201.
  picker.SetPoolPoint(201);
  picker.OnValueChangePool();
  EXPECT_EQ(controller.poolPoint, 101);
  picker.SetMode(GameModeSelection::Pool);
  picker.SetPoolPoint(201);
  picker.OnValueChangePool();
  EXPECT_EQ(controller.poolPoint, 201);
  EXPECT_EQ(controller.CurrentGameModelTable.Name, "201 Pool");

  Tap("mode2");
  Tap("addValueButton");
  Tap("addValueButton");
  // Copied while Deals is chosen, so the later panels are compared with this stake and not with
  // whatever the picker holds by then.
  const QString chosen = picker.stakes()[2];
  picker.DealRummyPanel();
  EXPECT_EQ(picker.baseAmount, 5000);
  EXPECT_EQ(screen->Text("stakeText"), "Game Amount : " + chosen);
  EXPECT_TRUE(picker.strip()->minusEnabled());
  // Only the caption changes with the panel: the amount chosen under Deals is carried over to
  // Points.
  picker.PointRummyPanel();
  EXPECT_EQ(screen->Text("stakeText"), "Point Value : " + chosen);
  picker.OnPlayButtonClick();
  EXPECT_EQ(entry.joins, 1);
  // The stake is shown as text and played as a number, so the entries of `stakes()` must parse as
  // whole numbers.
  EXPECT_EQ(controller.GetCurrentGameData().Boot(), chosen.toInt());
  EXPECT_EQ(controller.poolPoint, 201) << "a Deals table leaves the pool as it was";
}

// A shine crosses its tile again and again, without a rest, and stays still while another page
// covers the lobby.
TEST_F(LobbyTest, ShinesCrossWithoutEndButOnlyWhileTheLobbyIsInFront) {
  const auto crossing = [&] { return screen->Shows("dealsTileShine"); };
  ASSERT_TRUE(screen->WaitUntil(crossing, 5));
  // Each new pass starts again from the left: a pass of 3 s starts ten times in 30 s.
  int passes = 0;
  // `last` starts far above any real x, so the first sample counts as a pass; after that only a
  // drop in x does. Samples of 40, 80 and 10 give two passes. `step` is a double so that the
  // message can say 2.5 s for step 25.
  for (double last = 1e9, step = 0; step < 300; ++step) {
    screen->Wait(0.1);
    const double x = screen->Property("dealsTileShine", "x").toDouble();
    ASSERT_TRUE(crossing()) << "at " << step / 10 << " s";
    passes += x < last;
    last = x;
  }
  // One below the ten passes that fit in 30 s, because sampling may start part of the way through
  // a pass.
  EXPECT_GE(passes, 9);

  Tap("menuButton");
  // Forty seconds is many times the length of a pass, so a shine that was merely between two
  // passes would be caught.
  for (int second = 0; second < 40; ++second) {
    screen->Wait(1);
    ASSERT_FALSE(crossing()) << "A shine under another page moves " << second << " s after.";
  }
  screen->Back();
  EXPECT_TRUE(screen->WaitUntil(crossing, 5));

  // Nor does a minimized window draw them.
  QQuickView& window = scene->Get<GameWindow>().view();
  window.showMinimized();
  screen->Wait(1);
  EXPECT_FALSE(crossing());
  EXPECT_EQ(screen->FramesOver(10), 0);
  window.showNormal();
  EXPECT_TRUE(screen->WaitUntil(crossing, 5));
}

TEST_F(LobbyTest, ASwipeIsReadWhileTheTouchMovesOrOnlyWhereItEnds) {
  PlayerSelectionManager& modes = *scene->Get<MainMenuHandler>().modes();
  using Phase = PlayerSelectionManager::Phase;
  // With the flag off the turn comes on the move, and the release must not add a second one. With
  // it on, the move does nothing and the release turns.
  for (const bool after_release : {false, true}) {
    SCOPED_TRACE(after_release);
    modes.detectSwipeAfterRelease = after_release;
    const int start = modes.currentIndex();
    // The index wraps over three modes: the first round goes from 1 to 2, and the second from 2 to
    // 0.
    const int next = (start + 1) % 3;
    modes.OnTouch(Phase::Began, {500, 500});
    modes.OnTouch(Phase::Moved, {530, 505});
    EXPECT_EQ(modes.currentIndex(), after_release ? start : next);
    // Lets the first turn finish. A request made during a turn is ignored, so without the wait a
    // wrong second turn on release could go unseen.
    screen->Wait(1);
    modes.OnTouch(Phase::Ended, {531, 505});
    EXPECT_EQ(modes.currentIndex(), next);
    screen->Wait(1);
  }
}

TEST_F(LobbyTest, TheModeSelectorShownOnItsOwnComesOnThePageStackAndLeavesByTheBackKey) {
  PlayerSelectionManager& modes = *scene->Get<MainMenuHandler>().modes();
  const UIController& ui = scene->Get<UIController>();
  // `IsShown` speaks of the page stack, not of what is visible: drawn as a part of the lobby, the
  // selector is not a page of its own.
  EXPECT_FALSE(modes.IsShown()) << "the lobby draws it";
  modes.ShowMe();
  EXPECT_TRUE(modes.IsShown());
  EXPECT_EQ(ui.openedPages().back(), &modes);
  screen->Back();
  EXPECT_FALSE(modes.IsShown());
  EXPECT_NE(ui.openedPages().back(), &modes);
  Tap("rightArrow");
  EXPECT_EQ(modes.currentIndex(), 2) << "it turns as ever";
}

TEST_F(LobbyTest, TheModesTurnAndOnlyTheOneInTheCentrePlays) {
  PlayerSelectionManager& modes = *scene->Get<MainMenuHandler>().modes();
  // Points is in front at the start, so Deals stands at the side and a tap on it opens nothing.
  Tap("dealsTile");
  EXPECT_FALSE(screen->Shows("tablePicker"));

  // `Click` and not `Tap`, because settling would let the turn end before it can be looked at.
  screen->Click("leftArrow");
  screen->Wait(0.2);
  screen->Shot("lobby_turning");
  EXPECT_FALSE(screen->Shows("rightArrow"));
  // Called directly so that the request arrives in the middle of the turn. It must be dropped: the
  // index stays at 0, where a second step would have wrapped to 2.
  modes.OnclickLeftArrow();
  screen->Settle();
  EXPECT_EQ(modes.currentIndex(), 0);
  screen->Shot("lobby_deals_in_front");

  // Taken once, while Deals is in front, and used for the later drags too, since the tile itself
  // moves away as the modes turn.
  const QPointF middle = screen->Centre("dealsTile");
  screen->Drag(middle, middle + QPointF(25, 10));
  screen->Settle();
  EXPECT_EQ(modes.currentIndex(), 1);
  // Just as far across as the drag before, but 30 up against 25 across, so it is not read as a
  // sideways swipe.
  screen->Drag(middle, middle + QPointF(25, -30));
  screen->Settle();
  EXPECT_EQ(modes.currentIndex(), 1);

  Tap("settingsButton");
  // The settings page covers the lobby, so even a long swipe must not reach the modes beneath it.
  screen->Drag(middle, middle + QPointF(-200, 0));
  EXPECT_EQ(modes.currentIndex(), 1);
  screen->Back();
  screen->Settle();
  // Three steps go right round, 1 to 2 to 0 to 1, and so end where they began.
  for (int step = 0; step < 3; ++step) Tap("rightArrow");
  EXPECT_EQ(modes.currentIndex(), 1);
  screen->Press(Qt::Key_Left);
  screen->Settle();
  EXPECT_EQ(modes.currentIndex(), 0);
  screen->Press(Qt::Key_Right);
  screen->Settle();
  Tap("pointsTile");
  EXPECT_EQ(scene->Get<GameModeSelection>().mode(), int(GameMode::POINTRUMMY));
}

TEST_F(LobbyTest, TheGamePanelSlidesInAndLeavesHalfASecondAfterItSlidesOut) {
  auto& lobby = scene->Get<MainMenuHandler>();
  const auto left = [&] { return screen->Property("gameOption", "x").toDouble(); };
  const double hidden = lobby.gameOption().gameOptionStart.x(),
               shown = lobby.gameOption().gameOptionEnd.x();
  screen->Click("gameOptionButton");
  // `Click` does not settle, so the panel is still at its starting place here.
  EXPECT_EQ(left(), hidden);
  screen->Wait(0.25);
  EXPECT_GT(left(), hidden + (shown - hidden) / 2) << "eased out, more than half way in";
  EXPECT_LT(left(), shown);
  screen->Wait(0.25);
  EXPECT_EQ(left(), shown);
  EXPECT_EQ(screen->Property("gameOption", "y").toDouble(), lobby.gameOption().gameOptionEnd.y());
  EXPECT_TRUE(screen->Shows("gameOption"));
  screen->Shot("lobby_game_option");
  lobby.HideGameSelectPannel();
  screen->Wait(0.4);
  EXPECT_TRUE(lobby.gameOptionActive()) << "while it slides out";
  EXPECT_LT(left(), hidden + (shown - hidden) / 2);
  // Shown again 0.4 s into the slide out, before the hiding is complete. The one-second wait then
  // runs past the moment when the earlier hide would have taken the panel away, which must no
  // longer happen.
  lobby.ShowGameSelectPannel();
  screen->Wait(1);
  EXPECT_TRUE(screen->Shows("gameOption")) << "a panel shown again stays";
  EXPECT_EQ(left(), shown);
  lobby.HideGameSelectPannel();
  screen->Wait(0.6);
  EXPECT_FALSE(screen->Shows("gameOption"));

  Tap("gameOptionButton");
  screen->Click("poolOption");
  screen->Wait(1);
  // The bar is still there after 1 s and gone by 2.1 s, and only then is the picker expected.
  EXPECT_TRUE(screen->Shows("loadingBar")) << "while it grows";
  screen->Shot("lobby_picker_loading");
  screen->Wait(1.1);
  EXPECT_FALSE(screen->Shows("loadingBar"));
  EXPECT_TRUE(screen->Shows("tablePicker"));
  EXPECT_FALSE(lobby.gameOptionActive());
  EXPECT_EQ(screen->Text("stakeText"), "Pool Amount : 25");
  Tap("nextStakePage");
  // The caption alone does not tell the mode: the picker was opened for Pool, yet moving the stake
  // this way changes the caption from "Pool Amount".
  EXPECT_EQ(screen->Text("stakeText"), "Game Amount : 50") << "once the stake is moved";
  EXPECT_EQ(screen->Text("entryAmount"), "50");
}

TEST_F(LobbyTest, TheSliderAndTheStripMoveOneStake) {
  Tap("leftArrow");
  Tap("dealsTile");
  QQuickItem* slider = screen->Find("amountSelectorSlider");
  // An assertion that ends the test, because the next line dereferences the pointer.
  ASSERT_TRUE(slider);
  screen->Click(Screen::PointOf(*slider, 0.99));
  screen->Settle();
  EXPECT_EQ(screen->Text("stakeText"), "Game Amount : 1000");
  EXPECT_FALSE(screen->IsEnabled("addValueButton"));
  Tap("reduceValueButton");
  EXPECT_EQ(screen->Text("entryAmount"), "500");
  // The slider holds a place in the list of stakes and not an amount: 500 is at place 5.
  EXPECT_EQ(screen->Property("amountSelectorSlider", "value").toInt(), 5);
}

TEST_F(LobbyTest, PracticeTablesPlayForChipsAndCloseEveryModePage) {
  Tap("practiceButton");
  Tap("mode2");
  Tap("addValueButton");
  EXPECT_EQ(screen->Text("stakeText"), "Game Amount : 50");
  // Deals was left one step up. Opening practice again must show Points at its lowest stake and
  // also put the hidden Deals page back to position 0.
  screen->Back();
  Tap("practiceButton");
  EXPECT_EQ(screen->Text("stakeText"), "Point Value : 1");
  EXPECT_EQ(scene->Get<PracticeHandler>().dealRummy()->currentPos(), 0)
      << "a mode not in view starts over too";
  EXPECT_EQ(screen->Text("chip"), "10000");
  screen->Shot("lobby_practice");

  for (const char* name : {"mode1", "pool1", "seats1", "addValueButton", "addValueButton"}) {
    Tap(name);
  }
  EXPECT_EQ(screen->Text("entryAmount"), "80");
  screen->Click("playButton");

  const RummyGameData choice = scene->Get<GameController>().GetCurrentGameData();
  EXPECT_TRUE(choice.IsPool() && !choice.IsCash());
  EXPECT_EQ(choice.CurrentGamePlayerCount, 6);
  EXPECT_EQ(choice._GameModeModel.Name, "201 Pool");
  EXPECT_EQ(choice.Boot(), 80);
  EXPECT_EQ(entry.joins, 1);
  const auto& practice = scene->Get<PracticeHandler>();
  EXPECT_FALSE(practice.IsShown());
  // The three mode pages are pages in their own right, so closing the practice page alone would
  // not be enough.
  for (const UIHandler* page :
       {practice.pointRummy(), practice.poolRummy(), practice.dealRummy()}) {
    EXPECT_FALSE(page->IsShown());
  }
}

TEST_F(LobbyTest, APickerThatIsPartOfALargerScreenStaysOnItAfterPlay) {
  auto& practice = scene->Get<PracticeHandler>();
  auto& picker = scene->Get<GameModeSelection>();
  const UIController& ui = scene->Get<UIController>();
  // Lets one loop drive pages whose play methods have different names. `events` is how often play
  // raises `onLoadingEnabled`: once on a practice page, not at all on the lobby's picker.
  struct Case {
    TablePickerPage* page;
    std::function<void()> play;
    int events;
  };
  const Case cases[] = {
      {practice.pointRummy(), [&] { practice.pointRummy()->OnClickPlayButton(); }, 1},
      {practice.poolRummy(), [&] { practice.poolRummy()->OnClickPlayButton(); }, 1},
      {practice.dealRummy(), [&] { practice.dealRummy()->OnClickPlayButton(); }, 1},
      {&picker, [&] { picker.OnPlayButtonClick(); }, 0},
  };
  for (const bool fixed : {true, false}) {
    for (const Case& c : cases) {
      // Puts mode and flag into one number: mode 1 is traced as 11 when fixed and as 1 when not.
      SCOPED_TRACE(c.page->mode() + 10 * fixed);
      c.page->isStaticObject = fixed;
      // The lobby's picker opens by itself, while a practice mode needs its parent page shown
      // before the mode is chosen.
      c.page == &picker ? picker.EnterPraticeGame()
                        : (practice.ShowMe(), practice.ShowMode(c.page->mode()));
      int events = 0;
      bool loading_before = false;
      // The handler writes to locals of this round, so it has to be disconnected before they go
      // out of scope. It reads the loading page's state at the moment of the event, because once
      // play returns the order can no longer be told.
      const auto watch = QObject::connect(c.page, &TablePickerPage::onLoadingEnabled, [&] {
        ++events;
        loading_before = UIController::IsShown(ui.loading);
      });
      // `entry` counts through the whole test, so each round compares with the count just before
      // it.
      const int joins = entry.joins;
      c.play();
      QObject::disconnect(watch);
      EXPECT_EQ(entry.joins, joins + 1);
      EXPECT_EQ(events, c.events);
      EXPECT_FALSE(loading_before) << "the event comes before the loading page";
      EXPECT_EQ(c.page->IsShown(), fixed);
      // The same page objects serve every round, so the loading page, the flag and the open pages
      // are all put back before the next.
      scene->Get<UIController>().HideLoading();
      c.page->isStaticObject = false;
      c.page->HideMe();
      practice.HideMe();
    }
  }
}

TEST_F(LobbyTest, TheTabBarGoesBackHomeWhenItsPageCloses) {
  const MenuTab& tabs = *scene->Get<MainMenuHandler>().tabs();
  Tap("tab3");
  EXPECT_TRUE(screen->Shows("profilePage"));
  EXPECT_EQ(tabs.current(), MenuTab::Profile);
  screen->Back();
  screen->Settle();
  EXPECT_EQ(tabs.current(), MenuTab::Home);

  Tap("tab2");
  EXPECT_EQ(tabs.current(), MenuTab::Withdraw);
  // The Withdraw tab brings up an alert here and not a page, and it is closing the alert that
  // sends the bar back to Home.
  Tap("alertPositive");
  EXPECT_EQ(tabs.current(), MenuTab::Home);

  Tap("tab1");
  EXPECT_TRUE(screen->Shows("depositPage"));
  EXPECT_EQ(tabs.current(), MenuTab::AddCash);
  screen->Shot("lobby_tabs");
  screen->Back();
  screen->Settle();
  EXPECT_EQ(tabs.current(), MenuTab::Home);
}

// The pickers show, and play, the stakes that the lobby's mode entries hold for each money.
TEST_F(LobbyTest, ThePickersOfferTheStakesOfTheModeEntries) {
  // Makes one enabled table entry for each amount, in the order given, which is the order the
  // picker numbers its stakes.
  const auto stakes = [](std::initializer_list<int> boots) {
    std::vector<GameTableModel> entries;
    for (const int boot : boots) entries.push_back({.IsEnable = true, .BootAmount = boot});
    return entries;
  };
  auto& controller = scene->Get<GameController>();
  // Set before the picker opens. Points has two gold stakes and one silver, Deals has a stake but
  // is not enabled, and Pool has no entry at all.
  controller.SetGameModeModels(
      {{.Name = "Point Rummy",
        .Id = GameMode::POINTRUMMY,
        .IsEnable = true,
        .GoldGames = stakes({3, 7}),
        .SilverGames = stakes({4})},
       {.Name = "Deal Rummy", .Id = GameMode::DEALRUMMY, .GoldGames = stakes({30})}});
  Tap("pointsTile");
  EXPECT_EQ(screen->Text("stakeText"), "Point Value : 4");
  // The picker opens on the silver list, whose only stake is both the lowest and the highest, so
  // there is nothing to step up to.
  EXPECT_FALSE(screen->IsEnabled("addValueButton"));
  Tap("money1");
  Tap("stake1");
  EXPECT_EQ(screen->Text("stakeText"), "Point Value : 7");
  // A Points table asks for 80 times its point value on entry: 7 × 80 = 560.
  EXPECT_EQ(screen->Text("entryAmount"), "560");
  EXPECT_EQ(screen->Find("stake2"), nullptr);

  // A mode whose entry is off, or that has none, offers no table.
  for (const char* mode : {"mode1", "mode2"}) {
    Tap(mode);
    EXPECT_EQ(screen->Find("stake0"), nullptr) << mode;
    EXPECT_FALSE(screen->IsEnabled("addValueButton")) << mode;
    EXPECT_FALSE(screen->IsEnabled("playButton")) << mode;
    // The button is disabled, so the handler is called directly: it must refuse by itself and
    // leave both the mode and the join count untouched.
    scene->Get<GameModeSelection>().OnPlayButtonClick();
    EXPECT_EQ(controller.CurrentGameMode, GameMode::NONE) << mode;
    EXPECT_EQ(entry.joins, 0) << mode;
  }
}

TEST_F(LobbyTest, ATableThePlayerCannotAffordIsRefused) {
  for (const char* name : {"pointsTile", "money1", "stake1", "stake2", "playButton"}) Tap(name);
  EXPECT_EQ(screen->Text("alertMessage"), "You need a minimum of 400 cash to play this game.");
  EXPECT_EQ(scene->Get<GameController>().CurrentGameMode, GameMode::NONE);
  // The first step back closes the alert and the second the picker, which brings the tabs within
  // reach again.
  screen->Back();
  screen->Back();
  Tap("tab2");
  EXPECT_EQ(screen->Text("alertMessage"), "KYC details required to proceed further");
}

// The open picker is watched once a second from its opening; a refused date is not kept.
TEST_F(LobbyTest, APickedDateIsJudgedAtTheWatchersNextSecond) {
  // 6570 days is the youngest age accepted; the next test shows 6569 refused. The date is taken in
  // local time, since near midnight it can differ from the UTC one.
  const QDate adult = clock.UtcNow().toLocalTime().date().addDays(-6570);
  Tap("tab3");
  Tap("dobButton");
  // Moves the entry away from the watcher's own tick, so that there is time between the click and
  // its next look.
  screen->Wait(0.25);
  screen->Type("dateDay", QString::number(adult.day()));
  screen->Type("dateMonth", QString::number(adult.month()));
  screen->Type("dateYear", QString::number(adult.year()));
  // `Click` leaves the clock before the watcher's next look, whereas `Tap` would settle and could
  // run past it.
  screen->Click("datePositive");
  EXPECT_TRUE(player().DateOfBirth.isEmpty()) << "not before the watcher looks";
  screen->Wait(1);
  EXPECT_EQ(player().DateOfBirth, adult.toString("dd/MM/yyyy"));
}

TEST_F(LobbyTest, TheProfileKeepsNamePictureAndAnAdultsDateOfBirth) {
  const auto pick = [&](int days_ago) {
    Tap("dobButton");
    PickDate(clock.UtcNow().toLocalTime().date().addDays(-days_ago));
  };
  Tap("tab3");
  Tap("dobButton");
  EXPECT_EQ(screen->Text("dateShown"), "31 December 1990");
  screen->Shot("profile_date_picker");
  // Stepped round past the ends of the day and the month; a date the calendar lacks is refused.
  Tap("dateDayUp");
  Tap("dateMonthUp");
  // Each part wraps by itself without carrying: 31 goes to 1 and December to January, while the
  // year stays 1990.
  EXPECT_EQ(screen->Text("dateShown"), "1 January 1990");
  screen->Type("dateDay", "30");
  screen->Type("dateMonth", "2");
  Tap("datePositive");
  EXPECT_EQ(screen->Text("dateShown"), "There is no such date.");
  Tap("dateNegative");
  EXPECT_FALSE(screen->Shows("datePicker"));
  EXPECT_EQ(screen->Text("dob"), "--/--/----");
  EXPECT_FALSE(device.dialogs.pick_date) << "no window apart from the game's";
  pick(6569);
  EXPECT_EQ(screen->Text("dob"), "--/--/----");
  // The refusal of 6569 days leaves an alert open, which has to be closed before the date button
  // is tapped again.
  Tap("alertPositive");
  pick(6570);
  // Once a date has been accepted it can't be changed, so the button goes off.
  EXPECT_FALSE(screen->IsEnabled("dobButton"));

  Tap("editButton");
  Tap("avatar7");
  screen->Type("nameField", "Meera");
  screen->Shot("profile_avatars");
  Tap("avatarPositive");
  screen->Shot("profile");

  // Builds a new scene and screen but keeps the services, settings and device, so what is read
  // below has to come from those.
  Restart();
  Tap("guestButton");
  EXPECT_EQ(screen->Text("playerName"), "Meera");
  EXPECT_EQ(player().AvatarUrl, "7");
  EXPECT_NE(player().DateOfBirth, "");
}

// The record takes the new name at once; the pages behind the picker show it once it closes,
// whether or not the services have answered yet.
TEST_F(LobbyTest, APickerThatClosesLeavesTheProfileAndTheLobbyShowingTheRecord) {
  Tap("profileButton");
  Tap("editButton");
  screen->Type("nameField", "Meera");
  // Set only after sign-in, and before the name is confirmed, so the new name can't have come back
  // from a service.
  client.SetFault(http::MemoryClient::Fault::Unreachable);
  Tap("avatarPositive");
  EXPECT_EQ(player().NickName, "Meera");
  EXPECT_EQ(screen->Text("profileName"), "Meera");
  screen->Back();
  EXPECT_EQ(screen->Text("playerName"), "Meera");
}

TEST_F(LobbyTest, ANameIsKeptAsTypedInAnyScriptWithinItsCharacterLimit) {
  // One character to the reader but two UTF-16 units in a `QString`. Twenty-five of them have a
  // `size()` of 50 and are kept whole, so the limit must count characters and not units; the 26th
  // is cut off.
  const QString emoji = "😀";
  const std::pair<QString, QString> kTyped[] = {
      {"राहुल 😀", "राहुल 😀"},
      {"Asha  Rao", "Asha  Rao"},
      {emoji.repeated(25), emoji.repeated(25)},
      {emoji.repeated(26), emoji.repeated(25)},
  };
  for (const auto& [typed, kept] : kTyped) {
    SCOPED_TRACE(typed.toStdString());
    Tap("profileButton");
    Tap("editButton");
    screen->Type("nameField", typed);
    EXPECT_EQ(screen->Text("nameField"), kept);
    Tap("avatarPositive");
    screen->Settle();
    EXPECT_EQ(player().NickName, kept);
    // The services must hold the same text as the phone's record, including the double space and
    // the cut at the limit.
    EXPECT_EQ(services.domain().accounts.Get(player().BackendID).display_name, kept);
    screen->Back();
  }
}

TEST_F(LobbyTest, TheKycLineSaysWhereTheCheckStands) {
  const struct {
    KYCStatusState status;
    const char* text;
    const char* tint;
    // The button is open only where the player has something to send: nothing uploaded yet, or an
    // upload asked for again.
    bool can_open;
  } cases[] = {{KYCStatusState::NOT_UPLOADED, "Incomplete", "#ff6369", true},
               {KYCStatusState::PENDING_FOR_APPROVAL, "Pending", "#ffb224", false},
               {KYCStatusState::APPROVED, "Approved", "#3dd68c", false},
               {KYCStatusState::REUPLOAD, "ReUpload", "#ff6369", true}};
  Tap("tab3");
  for (const auto& [status, text, tint, can_open] : cases) {
    scene->Get<CurrentPlayer>().CurrentPlayerData.KYCStatus = status;
    // Writing to the record does not redraw the page, so the handler is told to read it again.
    scene->Get<ProfileHandeler>().RefreshData();
    screen->Settle();
    // `QColor::name()` gives lower-case #rrggbb, so the expected tints have to be written that
    // way.
    EXPECT_EQ(screen->Property("kycIcon", "color").value<QColor>().name(), tint) << text;
    EXPECT_EQ(screen->IsEnabled("kycButton"), can_open) << text;
    EXPECT_EQ(screen->Text("kycFact"), text);
  }
  screen->Shot("profile_kyc_reupload");
}

// The settings button turns once forward in half a second as the settings open, and once back as
// they close.
TEST_F(LobbyTest, TheSettingsButtonTurnsForwardAsTheSettingsOpenAndBackAsTheyClose) {
  const auto angle = [&] { return screen->Property("settingsButton", "rotation").toDouble(); };
  screen->Click("settingsButton");
  screen->Wait(0.25);
  EXPECT_GT(angle(), 0);
  EXPECT_LT(angle(), 360);
  // With the wait before, this makes 0.55 s, just past the half second of the turn.
  screen->Wait(0.3);
  EXPECT_EQ(angle(), 360);
  screen->Back();
  screen->Wait(0.25);
  // The way back starts afresh from 0 and runs to -360; it does not unwind from 360, so the angle
  // is already negative.
  EXPECT_LT(angle(), 0);
  EXPECT_GT(angle(), -360);
  screen->Wait(0.3);
  EXPECT_EQ(angle(), -360);
}

TEST_F(LobbyTest, SettingsOutlastARestart) {
  Tap("settingsButton");
  screen->Shot("lobby_settings");
  Tap("soundToggle");
  Tap("link0");
  // `value(0)` gives an empty string when nothing was opened, so the check fails cleanly and does
  // not read past the list.
  EXPECT_TRUE(device.system.opened_urls.value(0).endsWith("/how-to-play"));
  EXPECT_FALSE(screen->Shows("alertPopup"));
  device.system.browser = false;
  Tap("link2");
  EXPECT_EQ(screen->Text("alertMessage"),
            "No browser could open the page. Its address is " + player().TermsUrl);
  screen->Shot("lobby_settings_no_browser");
  Tap("alertPositive");
  // The guest button is not tapped again: the switches must be back as soon as the scene starts,
  // before sign-in.
  Restart();
  EXPECT_FALSE(scene->Get<GameController>().isSound);
  EXPECT_TRUE(scene->Get<GameController>().isVibrate);
}

TEST_F(LobbyTest, EachLinkOpensItsOwnPage) {
  Tap("settingsButton");
  const std::pair<const char*, QString> links[] = {
      {"link1", player().ContactUs},
      {"link2", player().TermsUrl},
      {"link3", player().PrivacyPolicyUrl},
      {"link4", player().RefundPolicy},
  };
  for (const auto& [button, address] : links) {
    // An empty address would equal the empty string that `value` returns when no page was opened,
    // and the check below would pass for nothing.
    ASSERT_FALSE(address.isEmpty()) << button;
    Tap(button);
    EXPECT_EQ(device.system.opened_urls.value(device.system.opened_urls.size() - 1), address)
        << button;
  }
  EXPECT_EQ(device.system.opened_urls.size(), 4);
}

TEST_F(LobbyTest, SoundSwitchedBackOnPlaysAtTheStoredVolume) {
  // Keeps the last volume it was given; -1 means none has been set yet.
  struct Recorder : SoundPlayer {
    void PlayAudio(Audio, bool) override {}
    void SetVolume(float now) override { volume = now; }
    float volume = -1;
  } sound;
  scene->Provide<SoundPlayer>(sound);
  Tap("settingsButton");
  QQuickItem* slider = screen->Find("volumeSlider");
  ASSERT_TRUE(slider);
  screen->Click(Screen::PointOf(*slider, 0.3));
  screen->Settle();
  const float stored = sound.volume;
  // A wide range, because the click only lands near 0.3 of the slider and the exact value is not
  // the point.
  EXPECT_GT(stored, 0.1);
  EXPECT_LT(stored, 0.5);
  screen->Shot("lobby_settings_volume");

  Tap("soundToggle");
  // Switching off sends a volume of 0 to the player. The stored volume must survive that, so
  // switching on again brings back exactly the same value.
  EXPECT_EQ(sound.volume, 0);
  Tap("soundToggle");
  EXPECT_EQ(sound.volume, stored);
}

}  // namespace
}  // namespace rummy::test
