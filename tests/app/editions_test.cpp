#include "app/phone_test.h"
#include "backend/player/current_player.h"
#include "lobby/editions/ferrolin/menu_panel_ferrolin.h"
#include "lobby/spin/spinner.h"
#include "session/game_controller.h"

namespace rummy::test {
namespace {

struct StandardEditionTest : PhoneTest {
  StandardEditionTest() { Tap("guestButton"); }

  // Opens a page from the lobby, shoots it and leaves it by the back key.
  void Visit(const QString& button, const QString& page) {
    Tap(button);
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
  const double cash = player().GoldVal;

  EXPECT_EQ(screen->Text("spinCoins"), "1,000");
  Tap("spinButton");
  EXPECT_EQ(screen->Text("spinCoins"), "900");
  EXPECT_FALSE(screen->Shows("spinButton"));
  EXPECT_FALSE(screen->IsEnabled("closeButton"));
  screen->Wait(1);
  const double turned = screen->Property("wheel", "rotation").toDouble();
  EXPECT_LT(turned, -360) << "the wheel turns";
  screen->Shot("standard_spin_turning");
  screen->Wait(Spinner::kTurnSeconds);
  screen->Settle();
  const double rest = screen->Property("wheel", "rotation").toDouble();
  EXPECT_NEAR(std::fmod(rest - wheel.restingAngle(), 360.0), 0, 1e-6);
  EXPECT_TRUE(screen->Shows("spinResult"));
  const int under_pointer = int(std::lround(-wheel.restingAngle() / 45)) % 8;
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
  EXPECT_NEAR(scroll.value(), 0.2, 1e-3);
  screen->Shot("standard_menu_practice");

  const QPointF middle = screen->Centre("menuList");
  screen->Drag(middle, middle + QPointF(0, -200));
  screen->Settle();
  EXPECT_EQ(scroll.current(), 2);
  EXPECT_NEAR(scroll.value(), 0.4, 1e-3);
  EXPECT_NEAR(scroll.scales()[2], 1, 1e-3);
  EXPECT_NEAR(scroll.scales()[1], ScrollFerrolin::kSideScale, 1e-3);
  screen->Shot("standard_menu_dragged");

  Tap("menuEntry2");
  EXPECT_TRUE(screen->Shows("walletPage"));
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
  web.Serve(QUrl("http://elsewhere.test"), [body](const http::Request&) {
    return http::Response{http::kOk, {}, body};
  });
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
  EXPECT_FALSE(id.property("truncated").toBool());
  EXPECT_LE(id.mapToItem(&newest, {id.implicitWidth(), 0}).x(), newest.width())
      << "the id ends within its row";
  screen->Shot("standard_history");

  screen->Click("recentExpand");
  screen->Wait(0.25);
  EXPECT_FALSE(screen->IsEnabled("recentExpand")) << "the button rests while the card grows";
  screen->Click("recentExpand");
  screen->Settle();
  EXPECT_EQ(screen->Property("recentCard", "height").toInt(), 500);
  EXPECT_EQ(screen->Text("recentExpand"), "Less");
  EXPECT_TRUE(screen->Shows("recentRow2"));
  EXPECT_FALSE(screen->Shows("recentRow3"));
  screen->Shot("standard_history_open");

  Tap("recentExpand");
  EXPECT_EQ(screen->Property("recentCard", "height").toInt(), 200);
  EXPECT_EQ(screen->Text("recentExpand"), "More");
  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("walletPage"));
}

}  // namespace
}  // namespace rummy::test
