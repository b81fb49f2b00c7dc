/*
 * Drives whole phones in several editions through their screens, by object name, and checks both
 * what is drawn and the state behind it. The first group signs in as a guest and works through the
 * standard lobby's wheel, pages, menu and history card. The later tests restart the phone in each
 * upright edition, since an edition is picked before the phone comes up, and measure where
 * controls lie and how often frames are drawn. The last one tries a movement helper by itself in a
 * small scene.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/phone_test.h"
#include "backend/player/current_player.h"
#include "lobby/editions/ferrolin/menu_panel_ferrolin.h"
#include "lobby/spin/spinner.h"
#include "lobby/tables/game_mode_selection.h"
#include "session/game_controller.h"

namespace rummy::test {
namespace {

struct StandardEditionTest : PhoneTest {
  // Signing in here puts each test of this group in the lobby from its first line.
  StandardEditionTest() { Tap("guestButton"); }

  // Opens a page from the lobby, shoots it and leaves it by the back key.
  void Visit(const QString& button, const QString& page) {
    Tap(button);
    // A failed assertion leaves this helper but not the test that called it, so the next visit
    // still runs.
    ASSERT_TRUE(screen->Shows(page)) << page.toStdString();
    screen->Shot("standard_" + page);
    screen->Back();
    screen->Settle();
    EXPECT_FALSE(screen->Shows(page)) << page.toStdString();
    EXPECT_TRUE(screen->Shows("mainMenu"));
  }
};

TEST_F(StandardEditionTest, TheWheelTurnsOnItsPageAndRestsOnTheSectorThatItPays) {
  ASSERT_TRUE(screen->Shows("mainMenu"));
  Tap("spinWheelButton");
  EXPECT_FALSE(screen->Shows("spinWheelPage")) << "the button rests as the lobby comes up";
  screen->Wait(1.5);
  Tap("spinWheelButton");
  ASSERT_TRUE(screen->Shows("spinWheelPage"));
  screen->Shot("standard_spin_wheel");
  const Spinner& wheel = scene->Get<Spinner>();
  // Kept to show at the end that a spin leaves the player's own balance alone.
  const double cash = player().GoldVal;

  EXPECT_EQ(screen->Text("spinCoins"), "1,000");
  Tap("spinButton");
  // A spin costs 100 of the page's coins, taken at the press and not when the wheel rests.
  EXPECT_EQ(screen->Text("spinCoins"), "900");
  EXPECT_FALSE(screen->Shows("spinButton"));
  EXPECT_FALSE(screen->IsEnabled("closeButton"));
  screen->Wait(1);
  const double turned = screen->Property("wheel", "rotation").toDouble();
  // A negative rotation is anticlockwise in QML, and below -360 means more than one whole turn in
  // the first second.
  EXPECT_LT(turned, -360) << "the wheel turns";
  screen->Shot("standard_spin_turning");
  screen->Wait(Spinner::kTurnSeconds);
  screen->Settle();
  const double rest = screen->Property("wheel", "rotation").toDouble();
  // The wheel may have made whole turns on top of its resting angle. A rest of -1890 against an
  // angle of -90 differs by -1800, five turns, which leaves 0.
  EXPECT_NEAR(std::fmod(rest - wheel.restingAngle(), 360.0), 0, 1e-6);
  EXPECT_TRUE(screen->Shows("spinResult"));
  // There are eight sectors of 45 degrees. An angle of -90 puts sector 2 under the pointer, and
  // -360 gives 8, which wraps to sector 0.
  const int under_pointer = int(std::lround(-wheel.restingAngle() / 45)) % 8;
  // The test takes the prize as it falls: a coin sector must show the prize and can be claimed,
  // and another must show the turn's result.
  const bool coins = SpinAward::At(wheel.restingAngle()).kind == SpinAward::Kind::Coins;
  EXPECT_EQ(screen->Text("sector" + QString::number(under_pointer)),
            coins ? wheel.prize() : wheel.turnResult());
  screen->Shot("standard_spin_result");
  EXPECT_EQ(screen->Text("spinCoins"),
            QLocale(QLocale::English).toString(wheel.CurrentCoinsAmount));

  if (coins) {
    Tap("claimButton");
    EXPECT_TRUE(screen->Shows("spinUsed"));
    screen->Shot("standard_spin_claimed");
  }
  screen->Back();
  EXPECT_TRUE(screen->Shows("spinWheelPage")) << "only the close button leaves the wheel";
  Tap("closeButton");
  EXPECT_FALSE(screen->Shows("spinWheelPage"));
  EXPECT_EQ(player().GoldVal, cash) << "the wheel's coins stay on its page";
}

TEST_F(StandardEditionTest, EveryPageComesBackByTheBackKeyAndTheTableIsPlayedAtTheStakeShown) {
  screen->Wait(4.2);
  screen->Shot("standard_lobby");
  // Each visit ends back in the lobby, where the next button is found.
  Visit("settingsButton", "settingsPage");
  Visit("walletTab", "walletPage");
  Visit("practiceButton", "practicePage");
  Visit("tab1", "depositPage");
  Visit("tab3", "profilePage");
  Visit("menuButton", "menuPage");

  Tap("pointsTile");
  ASSERT_TRUE(screen->Shows("tablePicker"));
  Tap("addValueButton");
  EXPECT_EQ(screen->Text("stakeText"), "Point Value : 2");
  screen->Shot("standard_table_picker");
  screen->Click("playButton");
  // The stake that the game received must be the one the picker showed, and one press must join
  // one table.
  EXPECT_EQ(scene->Get<GameController>().GetCurrentGameData().Boot(), 2);
  EXPECT_EQ(entry.joins, 1);
}

TEST_F(StandardEditionTest, TheMenuGlidesOntoAnEntryBeforeItOpensIt) {
  Tap("menuButton");
  const ScrollFerrolin& scroll = *scene->Get<MenuPanelFerrolin>().scroll();
  EXPECT_EQ(scroll.current(), 0);
  screen->Shot("standard_menu");
  // From the top, every entry whole on the page.
  const QQuickItem& list = *screen->Find("menuList");
  for (int entry = 0; entry < MenuPanelFerrolin::kEntries; ++entry) {
    const QQuickItem& item = *screen->Find(QString("menuEntry%1").arg(entry));
    // The entry's rectangle is carried into the list's coordinates, so an entry cut off at an edge
    // fails here.
    EXPECT_TRUE(QRectF(0, 0, list.width(), list.height())
                    .contains(item.mapRectToItem(&list, item.boundingRect())))
        << entry;
  }
  EXPECT_LT(screen->Find("menuEntry0")->mapToItem(&list, {0, 0}).y(), 1);
  screen->Wheel(screen->Centre("menuList"), 2);
  screen->Settle();
  EXPECT_EQ(scroll.current(), 2) << "a notch of the wheel for each entry";
  screen->Wheel(screen->Centre("menuList"), -2);
  screen->Settle();
  EXPECT_EQ(scroll.current(), 0);

  Tap("menuEntry1");
  EXPECT_FALSE(screen->Shows("practicePage")) << "a side entry only comes to the middle";
  EXPECT_EQ(scroll.current(), 1);
  // Each step between entries is 0.2 of the scroll's range, so entry 1 rests at 0.2 and entry 2,
  // below, at 0.4.
  EXPECT_NEAR(scroll.value(), 0.2, 1e-3);
  screen->Shot("standard_menu_practice");

  const QPointF middle = screen->Centre("menuList");
  // Dragging the list up by 200 moves it on by one entry, from 1 to 2.
  screen->Drag(middle, middle + QPointF(0, -200));
  screen->Settle();
  EXPECT_EQ(scroll.current(), 2);
  EXPECT_NEAR(scroll.value(), 0.4, 1e-3);
  // The entry in the middle is drawn at full size and its neighbour at the side scale.
  EXPECT_NEAR(scroll.scales()[2], 1, 1e-3);
  EXPECT_NEAR(scroll.scales()[1], ScrollFerrolin::kSideScale, 1e-3);
  screen->Shot("standard_menu_dragged");

  // Entry 2 is already in the middle after the drag, so this tap opens its page.
  Tap("menuEntry2");
  EXPECT_TRUE(screen->Shows("walletPage"));
  // The wallet was opened over the menu, so the back key uncovers the menu first and the lobby
  // next.
  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("menuPage"));
  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("mainMenu"));
  EXPECT_FALSE(screen->Shows("menuPage"));
}

TEST_F(StandardEditionTest, TheHistoryCardOpensFromTheNewestTransactionToThreeAndCloses) {
  QStringList rows;
  for (int row = 0; row < 4; ++row) {
    // One call fills every %3, so row 0 gets the date 2026-12-01 10:11 and an id ending in 1. Row
    // 1 alone carries a type; the others leave it empty.
    rows << QString(R"({"transaction_amount": "%1", "trans_type": "%2", "transaction_date": )"
                    R"("2026-12-0%3 10:1%3", "transaction_id": "DEP4K7Q2M9XJ3P%3", )"
                    R"("transaction_status": "Success"})")
                .arg(100 * (row + 1))
                .arg(row == 1 ? "Withdraw" : "")
                .arg(row + 1);
  }
  const QByteArray body = QString(R"({"code": 200, "success": {"data": [%1], "current_page": 1, )"
                                  R"("last_page": 1, "total": 4}})")
                              .arg(rows.join(','))
                              .toUtf8();
  // The handler keeps its own copy of the body, as it answers later, when the page asks.
  web.Serve(QUrl("http://elsewhere.test"), [body](const http::Request&) {
    return http::Response{http::kOk, {}, body};
  });
  // Must be set before the history opens, so that its request goes to the address served above.
  scene->Get<CurrentPlayer>().CurrentPlayerData.PaymentTransactionUrl = "http://elsewhere.test/";

  Tap("walletTab");
  Tap("walletHistory");
  ASSERT_TRUE(screen->WaitFor("recentRow0"));
  screen->Settle();
  EXPECT_EQ(screen->Text("recentExpand"), "More");
  EXPECT_EQ(screen->Property("recentCard", "height").toInt(), 200);
  EXPECT_EQ(screen->Text("recentRow0/olvaneId"), "#DEP4K7Q2M9XJ3P1");
  const QQuickItem& newest = *screen->Find("recentRow0");
  const QQuickItem& id = *screen->Find("recentRow0/olvaneId");
  // The implicit width is what the whole text needs, so its right end is measured even if the item
  // itself were narrower.
  EXPECT_FALSE(id.property("truncated").toBool());
  EXPECT_LE(id.mapToItem(&newest, {id.implicitWidth(), 0}).x(), newest.width())
      << "the id ends within its row";
  screen->Shot("standard_history");

  screen->Click("recentExpand");
  screen->Wait(0.25);
  EXPECT_FALSE(screen->IsEnabled("recentExpand")) << "the button rests while the card grows";
  // Were this second press to count, the card would be closing and would not rest at 500.
  screen->Click("recentExpand");
  screen->Settle();
  EXPECT_EQ(screen->Property("recentCard", "height").toInt(), 500);
  EXPECT_EQ(screen->Text("recentExpand"), "Less");
  EXPECT_TRUE(screen->Shows("recentRow2"));
  // Four transactions were served, but the open card holds three.
  EXPECT_FALSE(screen->Shows("recentRow3"));
  screen->Shot("standard_history_open");

  Tap("recentExpand");
  EXPECT_EQ(screen->Property("recentCard", "height").toInt(), 200);
  EXPECT_EQ(screen->Text("recentExpand"), "More");
  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("walletPage"));
}

// The object names of one edition's controls, so that the same test body can run on both upright
// lobbies.
struct UprightLobby {
  Edition edition;
  // The control highest up, the tab at the foot, the ground of the bar of tabs, and the control
  // lowest down above that bar.
  const char* top;
  const char* tab;
  const char* bar;
  const char* lowest;
};
constexpr UprightLobby kUprightLobbies[] = {
    {Edition::Gavrinel, "logoutButton", "portraitTab0", "portraitBar", "playButton"},
    {Edition::Hesteray, "logoutButton", "hesterayTab0", "hesterayBar", "practiceTablesButton"}};

// Where a notch or the system's bars cover the top and the foot of a phone's screen, no control of
// an upright lobby lies under them or under another, and the bar's ground still reaches the foot.
TEST_F(PhoneTest, TheUprightLobbiesKeepTheirControlsWithinTheSafeArea) {
  for (const UprightLobby& lobby : kUprightLobbies) {
    SCOPED_TRACE(lobby.top + std::string(" ") + lobby.tab);
    settings.edition = lobby.edition;
    // The window's row at `down` of the item, from 0 at its top to 1 at its foot.
    const auto row = [&](const char* name, double down) {
      const QQuickItem* item = screen->Find(name);
      // A control that is not found gives a row far off the window. Were the top control missing
      // from both runs, its shift would be 0 and not the 60 expected.
      return item ? Screen::PointOf(*item, 0.5, down).y() : -1000;
    };
    struct Rows {
      double top, tab_top, tab_foot, ground_foot, lowest_foot;
    };
    const auto rows = [&](QMargins inset) {
      // The inset is set before the restart, so the lobby is laid out with it from the start.
      device.system.safe_inset = inset;
      Restart();
      if (screen->Shows("guestButton")) Tap("guestButton");
      return Rows{row(lobby.top, 0), row(lobby.tab, 0), row(lobby.tab, 1), row(lobby.bar, 1),
                  row(lobby.lowest, 1)};
    };
    const Rows open = rows({});
    // The margins run left, top, right, foot: 60 are covered at the top and 40 at the foot. The
    // top control must come down by 60 and the tabs go up by 40.
    const Rows covered = rows({0, 60, 0, 40});
    screen->Shot("safe_area_" + QString::number(static_cast<int>(lobby.edition)));
    const double window_foot = screen->Find("stage")->window()->height();
    EXPECT_NEAR(covered.top - open.top, 60, 1);
    EXPECT_NEAR(open.tab_foot - covered.tab_foot, 40, 1);
    for (const Rows& at : {open, covered}) {
      EXPECT_LT(at.lowest_foot, at.tab_top) << "the bar covers the lowest control";
      // The ground is measured against the window and not the safe area, or a strip would stay
      // bare below the bar.
      EXPECT_NEAR(at.ground_foot, window_foot, 1);
    }
  }
}

// At rest an upright lobby's decorations move without end, but on a clock of their own, slower
// than the table's frames; under a page of its tabs it draws nothing, and back in front they move
// again.
TEST_F(PhoneTest, AnUprightLobbyAtRestDrawsItsDecorationsAtTheirOwnLowRate) {
  // The rate at which the decorations step, and a margin for the few frames of anything else.
  constexpr double kDecorationFramesPerSecond = 20;
  constexpr double kSeconds = 120;
  const struct {
    Edition edition;
    const char* centre;
    const char* tab;
  } lobbies[] = {{Edition::Gavrinel, "modeCard1", "portraitTab2"},
                 {Edition::Hesteray, nullptr, "hesterayTab1"}};
  for (const auto& lobby : lobbies) {
    SCOPED_TRACE(lobby.tab);
    settings.edition = lobby.edition;
    Restart();
    if (screen->Shows("guestButton")) Tap("guestButton");
    // Gavrinel has a card to bring to the centre first; Hesteray has none, and its null skips the
    // step.
    if (lobby.centre) Tap(lobby.centre);
    // The count of these first seconds is thrown away, so that movements from opening the lobby do
    // not add to the one below.
    screen->FramesOver(30);

    // 120 seconds at 20 frames make 2400, so between 2160 and 2640 frames pass.
    const int frames = screen->FramesOver(kSeconds);
    EXPECT_GE(frames, kSeconds * kDecorationFramesPerSecond * 0.9) << "its decorations rest";
    EXPECT_LE(frames, kSeconds * kDecorationFramesPerSecond * 1.1) << "they step with the table";

    Tap(lobby.tab);
    // Gives the change of page time to finish, since the count that follows allows no frame at
    // all.
    screen->Wait(1);
    EXPECT_EQ(screen->FramesOver(60), 0);
    screen->Back();
    screen->Settle();
    EXPECT_GT(screen->FramesOver(35), 0);
  }
}

// The games rise from the foot of an upright lobby while the foot's control goes down out of their
// way; a tap beside them sends them back with the control back first, and a game chosen opens its
// tables.
TEST_F(PhoneTest, AnUprightLobbysGamesRiseFromTheFootAndOpenTheChosenTables) {
  for (const UprightLobby& lobby : kUprightLobbies) {
    SCOPED_TRACE(lobby.lowest);
    settings.edition = lobby.edition;
    Restart();
    if (screen->Shows("guestButton")) Tap("guestButton");
    // The foot's control: the bar itself, or the control above the bar that lies over the lobby.
    const char* foot = lobby.edition == Edition::Gavrinel ? lobby.bar : lobby.lowest;
    const auto top = [&](const char* name) {
      return Screen::PointOf(*screen->Find(name), 0.5, 0).y();
    };
    // Taken before anything moves, as the rest positions that the controls must come back to.
    const double foot_top = top(foot);
    const double tab_top = top(lobby.tab);
    EXPECT_FALSE(screen->Shows("gameOption"));

    screen->Click("gameOptionButton");
    screen->Wait(0.2);
    const double rising = top("gameOption");
    // Rows grow downwards, so a greater value means lower on the screen.
    EXPECT_GT(top(foot), foot_top) << "on its way down";
    screen->Wait(0.6);
    const double risen = top("gameOption");
    EXPECT_LT(risen, rising);
    // Both bars go out of sight: Gavrinel's with the foot, Hesteray's, which lies over the lobby,
    // of its own.
    const double window_foot = screen->Find("stage")->window()->height();
    // The foot of the games stays within the window on Gavrinel; on Hesteray it must also end
    // above the row where the tabs stood at rest.
    EXPECT_LT(Screen::PointOf(*screen->Find("gameOption"), 0.5, 1).y(),
              lobby.edition == Edition::Gavrinel ? window_foot : tab_top);
    EXPECT_GE(top(foot), window_foot) << "out of sight";
    EXPECT_GE(top(lobby.bar), window_foot) << "out of sight";
    screen->Shot("games_" + QString::number(static_cast<int>(lobby.edition)));

    // A point near the window's corner, beside the risen games.
    screen->Click(QPointF(20, 20));
    // Long enough for the foot's control to be home, yet short enough to catch the games still on
    // their way down.
    screen->Wait(0.28);
    EXPECT_NEAR(top(foot), foot_top, 1) << "back first";
    EXPECT_GT(top("gameOption"), risen) << "while the games go down";
    screen->Wait(0.5);
    EXPECT_NEAR(top(lobby.tab), tab_top, 1);
    EXPECT_FALSE(screen->Shows("gameOption"));

    Tap("gameOptionButton");
    Tap("poolOption");
    EXPECT_FALSE(screen->Shows("gameOption"));
    ASSERT_TRUE(screen->Shows("tablePicker"));
    // The picker must have been told which game was chosen, not merely have opened.
    EXPECT_EQ(scene->Get<GameModeSelection>().mode(), GameModeSelection::Pool);
  }
}

// An item and its pop-up go out together in the time set; the item comes back in a third of it,
// ahead of its pop-up.
TEST_F(PhoneTest, MoveTransformTakesAnItemAndItsPopUpOutTogetherAndTheItemBackFirst) {
  QQuickItem* stage = screen->Find("stage");
  // Uses the engine of the running screen, so that the import of the theme is resolved as it is
  // for the app's own pages.
  QQmlComponent component(qmlEngine(stage));
  component.setData(R"(
    import QtQuick
    import Rummy.Theme
    Item {
        readonly property real itemY: item.y
        readonly property real popUpY: popUp.y
        function out() { move.startMoving(); }
        function back() { move.moveToOrigin(); }
        Rectangle { id: item; y: 100; width: 50; height: 50 }
        Rectangle { id: popUp; y: 2000; width: 50; height: 50 }
        MoveTransform {
            id: move
            targetToMove: item
            popupTransform: popUp
            startPoint: 100
            endPoint: 400
            popUpStartPoint: 2000
            popUpEndPoint: 1200
            time: 0.6
        }
    })",
                    QUrl());
  // The caller owns what `create` returns. Setting the parent item below places it in the scene
  // but does not hand over that ownership.
  std::unique_ptr<QObject> moved(component.create());
  ASSERT_TRUE(moved) << component.errorString().toStdString();
  qobject_cast<QQuickItem*>(moved.get())->setParentItem(stage);
  const auto at = [&] {
    return std::pair(moved->property("itemY").toDouble(), moved->property("popUpY").toDouble());
  };
  const auto run = [&](const char* move) { QMetaObject::invokeMethod(moved.get(), move); };

  run("out");
  // Half of the 0.6 seconds: both must be strictly between their ends, which shows that they set
  // out together.
  screen->Wait(0.3);
  const auto [item_half_out, pop_up_half_out] = at();
  EXPECT_GT(item_half_out, 100);
  EXPECT_LT(item_half_out, 400);
  EXPECT_LT(pop_up_half_out, 2000);
  EXPECT_GT(pop_up_half_out, 1200);
  // 0.7 seconds in all, past the set time, so the end points are compared exactly.
  screen->Wait(0.4);
  EXPECT_EQ(at(), std::pair(400.0, 1200.0));

  run("back");
  // The item's way back takes 0.2 seconds, a third of 0.6, so at 0.25 it is home while the pop-up
  // is still moving. At 0.65 both are.
  screen->Wait(0.25);
  const auto [item_back, pop_up_on_its_way] = at();
  EXPECT_EQ(item_back, 100);
  EXPECT_GT(pop_up_on_its_way, 1200);
  EXPECT_LT(pop_up_on_its_way, 2000);
  screen->Wait(0.4);
  EXPECT_EQ(at(), std::pair(100.0, 2000.0));
}

}  // namespace
}  // namespace rummy::test
