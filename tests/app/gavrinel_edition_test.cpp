/*
 * Drives one edition's lobby, tab bar and wallet through the screen and compares what is drawn
 * with the state of the scene's own objects. The fixture logs in first, so a test body starts in
 * the lobby and moves on by taps, waits and direct calls. History tests put a scripted web server
 * in front of the transaction list before they open it. Animated tests switch the bar over before
 * they tap it, because the same tab number then leads to another page. Checks that depend on a
 * slide, a request or a glide come after the matching wait.
 */
#include <algorithm>

#include "accounts/editions/gavrinel/wallet_gavrinel.h"
#include "app/phone_test.h"
#include "foundation/constants/deployment.h"
#include "foundation/pages/ui_controller.h"
#include "lobby/editions/jandrowe/game_type_selection_jandrowe.h"
#include "lobby/home/bottom_tab_rummyportrait.h"
#include "lobby/home/main_menu_handler.h"
#include "session/game_controller.h"

namespace rummy::test {
namespace {

using testing::ElementsAre;

// The edition is written to the settings before Restart(), and only then does the guest log in, so
// each test starts in the lobby of this edition. The accessors ask the scene anew on each call
// instead of keeping a pointer from before the restart.
struct GavrinelEditionTest : PhoneTest {
  GavrinelEditionTest() {
    settings.edition = Edition::Gavrinel;
    Restart();
    Tap("guestButton");
  }

  BottomTabRummyportrait& bar() { return scene->Get<BottomTabRummyportrait>(); }
  const ScrollSnapping& cards() { return *scene->Get<GameTypeSelectionJandrowe>().cards(); }
  // Returned by value: a table kept from one Play() would not follow the next, so the tests call
  // this again after each join.
  GameTableModel played() { return scene->Get<GameController>().CurrentGameModelTable; }
  // No table answers here: the lobby is left under the loading page, which is taken away.
  void Play() {
    screen->Click("playButton");
    scene->Get<UIController>().HideLoading();
    screen->Settle();
  }
  // The plain bar in its shop state, its deposit tab on with the deposit page.
  void ExpectDepositTab() {
    EXPECT_TRUE(screen->Shows("depositPage"));
    EXPECT_THAT(bar().buttons(), ElementsAre(false, true, false, false, false));
    EXPECT_EQ(bar().animation()->state(), "shop");
  }
  // To be called in the lobby before the tabs are tapped. It changes what the tabs open: tab 1
  // goes from deposit to bank, tab 2 from wallet to withdrawal and tab 4 from profile to history.
  void Animated() {
    bar().SetAnimated(true);
    screen->Settle();
  }
  // The transaction list answers with `pages`, one after the other.
  void ServeHistory(QStringList pages) {
    // The path is stored before the answer is chosen, so the first request makes the size 1 and
    // gets pages[0]. The order of requests picks the answer, not the path. Past the last page
    // value() gives an empty string, hence an empty body with an OK status. The list is captured
    // by value because the handler is called after this function has returned.
    web.Serve(QUrl("http://history.test"), [this, pages](const http::Request& request) {
      requested << request.url.path();
      return http::Response{http::kOk, {}, pages.value(requested.size() - 1).toUtf8()};
    });
    scene->Get<CurrentPlayer>().CurrentPlayerData.PaymentTransactionUrl = "http://history.test/p1";
    scene->Get<Deployment>().BASE_URL = "http://history.test/";
  }

  QStringList requested;
};

TEST_F(GavrinelEditionTest, TheCentredStakeIsPlayedAndASideCardOnlyComesToTheCentre) {
  // Swiped two stakes on: the third stake, 5 a point, is centred.
  const QPointF step = screen->Centre("stake1") - screen->Centre("stake0");
  // The distance between two neighbouring cards is measured on the screen, so the swipe is two
  // cards long whatever the layout. It goes left, which brings higher stakes to the centre.
  screen->Drag(screen->Centre("stake1"), screen->Centre("stake1") - 2 * step);
  screen->Settle();
  EXPECT_EQ(screen->Text("pointValue"), "5 a point");
  EXPECT_EQ(screen->Text("entryAmount"), "400");
  Play();
  EXPECT_EQ(entry.joins, 1);
  EXPECT_EQ(played().BootAmount, 5);
  EXPECT_EQ(scene->Get<GameController>().CurrentAmountType, CashType::SILVER)
      << "the practice card plays for coins";

  Tap("modeCard1");
  EXPECT_EQ(cards().current(), 1);
  EXPECT_EQ(entry.joins, 1) << "a side card only comes to the centre";
  EXPECT_EQ(screen->Text("stakePrompt"), "Select Point Value");
  // The same card is tapped twice with different results: the first tap centres it, the second
  // asks to play it. Without cash that ends in the alert, so the count of joins stays at 1.
  Tap("modeCard1");
  EXPECT_TRUE(screen->Shows("alertPopup")) << "cash tables need cash";
  EXPECT_EQ(entry.joins, 1);
  Tap("alertPositive");

  screen->Click("modeCard2");
  // The two waits check both sides of the slide. After kTapSeconds the pool options must still be
  // hidden; only after a further kSlideSeconds may they show. Waiting for both at once would miss
  // options that appear too early.
  screen->Wait(ScrollSnapping::kTapSeconds);
  EXPECT_FALSE(screen->Shows("poolPoints"));
  screen->Wait(GameTypeSelectionJandrowe::kSlideSeconds);
  screen->Settle();
  EXPECT_TRUE(screen->Shows("poolPoints")) << "once the options have slid down";
  EXPECT_EQ(screen->Text("stakePrompt"), "Select Your Buy in Amount");
  Tap("poolPoints1");
  Tap("seats1");
  Tap("stakeUp");
  // Exactly the buy-in chosen above: 50 in the purse is enough for a table of 50, so this time no
  // alert stops the join.
  scene->Get<CurrentPlayer>().CurrentPlayerData.GoldVal = 50;
  Play();
  EXPECT_EQ(entry.joins, 2);
  // Each tap of the pool card must reach the table: stakeUp gives the buy-in of 50, poolPoints1
  // the 201 pool and seats1 the six players.
  EXPECT_EQ(played().BootAmount, 50);
  EXPECT_EQ(played().Name, "201 Pool");
  EXPECT_EQ(scene->Get<GameController>().CurrentGamePlayerCount, 6);
  EXPECT_EQ(scene->Get<GameController>().CurrentAmountType, CashType::CASH);
}

TEST_F(GavrinelEditionTest, TheOptionsPulledAsideGlideBackAndStillTakeATap) {
  const ScrollSnapping& options = *scene->Get<GameTypeSelectionJandrowe>().options();
  const QPointF seats = screen->Centre("seats1");
  screen->Drag(seats, seats - QPointF(300, 0));
  // Read before Settle(), while the block is still displaced. Afterwards the value is back at 0
  // and the drag would leave no trace to check.
  EXPECT_GT(options.value(), 0.5) << "the block followed the finger";
  screen->Settle();
  EXPECT_DOUBLE_EQ(options.value(), 0);
  EXPECT_TRUE(options.settled());
  EXPECT_EQ(screen->Centre("seats1"), seats) << "back where it was";
  Tap("seats1");
  EXPECT_EQ(scene->Get<GameTypeSelectionJandrowe>().seats(), 6);
}

TEST_F(GavrinelEditionTest, ThePracticeCardChoosesItsModeAndComesBackToPoints) {
  // A reference, so mode(), option() and Offer() are read live after each tap. The practice modes
  // count from 0: Points, Pool, Deals.
  const GameTypeSelectionJandrowe& lobby = scene->Get<GameTypeSelectionJandrowe>();
  Tap("practiceMode2");
  EXPECT_EQ(lobby.mode(), int(GameMode::DEALRUMMY));
  EXPECT_EQ(screen->Text("stakePrompt"), "Select Your Buy in Amount");
  EXPECT_EQ(lobby.Offer().Stake(), 25) << "the first buy-in of Deals";
  EXPECT_FALSE(screen->Shows("stakeValue")) << "a buy-in has no price a point";
  EXPECT_FALSE(screen->Shows("poolPoints"));
  Tap("practiceMode1");
  EXPECT_EQ(lobby.mode(), int(GameMode::POOLRUMMY));

  // The practice card was left on Pool. Going to a side card and back is what resets it, so both
  // taps are needed before the option reads 0 again.
  Tap("modeCard1");
  Tap("modeCard0");
  EXPECT_EQ(lobby.option(), 0) << "the practice card starts again from Points";
  EXPECT_EQ(lobby.mode(), int(GameMode::POINTRUMMY));
  EXPECT_TRUE(screen->Shows("stakeValue"));
  EXPECT_EQ(screen->Text("stakePrompt"), "Select Point Value");
}

TEST_F(GavrinelEditionTest, SeatsAndPoolPointsStartAgainFromTwoAnd101OnEachVisit) {
  const GameTypeSelectionJandrowe& lobby = scene->Get<GameTypeSelectionJandrowe>();
  Tap("modeCard1");
  Tap("modeCard2");
  screen->Wait(GameTypeSelectionJandrowe::kSlideSeconds);
  screen->Settle();
  Tap("poolPoints1");
  Tap("seats1");
  // Out of the lobby and back.
  Tap("logoutButton");
  Tap("confirmPositive");
  Tap("guestButton");
  // The stored choices are checked right after the login, before any card is touched. The
  // selectors drawn on the pool card are checked further down, once it has slid open, since a
  // reset value could still be drawn with the old button marked.
  EXPECT_EQ(lobby.seats(), 2);
  EXPECT_EQ(lobby.poolPoint(), 101);
  Tap("modeCard1");
  Tap("modeCard2");
  screen->Wait(GameTypeSelectionJandrowe::kSlideSeconds);
  screen->Settle();
  EXPECT_EQ(screen->Property("seats", "current").toInt(), 0);
  EXPECT_EQ(screen->Property("poolPoints", "current").toInt(), 0);
}

// Every card's band of light crosses it again and again, the side cards' too, and stays still
// while a tab's page covers the lobby.
TEST_F(GavrinelEditionTest, TheCardsBandsCrossWithoutEndButOnlyWhileTheLobbyIsInFront) {
  Tap("modeCard1");
  screen->Wait(1);
  const auto x = [&](const char* band) { return screen->Property(band, "x").toDouble(); };
  // A band counts as crossing once it is to the right of its own minimum position. Only the first
  // side card's band is asked, here and in the checks under the wallet.
  const auto crossing = [&] {
    return x("modeCard1Shine") >
           screen->Property("modeCard1Shine", "minHorizontalPosition").toDouble();
  };
  ASSERT_TRUE(screen->WaitUntil(crossing, 5));
  // A pass takes 4 s, and each starts again from the left: some seven in 30 s, on each card.
  for (const char* band : {"modeCard1Shine", "modeCard2Shine"}) {
    SCOPED_TRACE(band);
    int passes = 0;
    double farthest = -1e9;
    // A pass is counted whenever the band is further left than at the sample before. As last
    // starts at 1e9, the first sample counts too: positions -200, 50, 300, -200 give two passes.
    // The 300 steps of 0.1 s make the 30 s.
    for (double last = 1e9, step = 0; step < 300; ++step) {
      screen->Wait(0.1);
      passes += x(band) < last;
      last = x(band);
      farthest = std::max(farthest, last);
    }
    // The bound stays below 30 / 4 = 7.5 passes, so the point at which sampling begins does not
    // decide the result.
    EXPECT_GE(passes, 6);
    EXPECT_GT(farthest, 0) << "it never reaches the card";
  }

  Tap("portraitTab2");
  ASSERT_TRUE(screen->Shows("walletPage"));
  // Forty seconds are ten times the length of a pass, and one sample a second falls several times
  // into each, so a band that still ran would be caught. The assertion stops at the first such
  // second and names it.
  for (int second = 0; second < 40; ++second) {
    screen->Wait(1);
    ASSERT_FALSE(crossing()) << "A band under the wallet moves " << second << " s after.";
  }
  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->WaitUntil(crossing, 5));
}

TEST_F(GavrinelEditionTest, ThePlainBarDimsTheTabsThatAreOffAndGoesHomeWhenTheirPageCloses) {
  screen->Shot("gavrinel_plain_bar");
  EXPECT_THAT(bar().buttons(), ElementsAre(true, false, false, false, false));
  Tap("portraitTab2");
  EXPECT_TRUE(screen->Shows("walletPage"));
  EXPECT_THAT(bar().buttons(), ElementsAre(false, false, true, false, false));
  // The tab that is on is drawn at 1 and the others at 0.6. The label shows only on the lit tab,
  // so three lists have to agree on the same index.
  EXPECT_THAT(bar().backgrounds(), ElementsAre(0.6, 0.6, 1, 0.6, 0.6));
  EXPECT_THAT(bar().labels(), ElementsAre(false, false, true, false, false));
  EXPECT_EQ(bar().animation()->state(), "wallet");

  // The wallet's own button asks the bar for its deposit tab: plain, without a lift.
  Tap("walletAddCash");
  ExpectDepositTab();
  EXPECT_THAT(bar().anims(), ElementsAre(false, false, false, false, false));
  // Two steps back are taken here. The first closes the deposit page and already turns the bar to
  // its first tab; the second must end on the main menu with the wallet gone.
  screen->Back();
  screen->Settle();
  EXPECT_FALSE(screen->Shows("depositPage"));
  EXPECT_THAT(bar().buttons(), ElementsAre(true, false, false, false, false));
  EXPECT_EQ(bar().animation()->state(), "mainmenu");
  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("mainMenu"));
  EXPECT_FALSE(screen->Shows("walletPage"));

  Tap("portraitTab4");
  EXPECT_TRUE(screen->Shows("profilePage"));
  // Resets the bar without any tap or back key. Only the toggle changes, so the profile page can
  // close here only by following it.
  bar().ResetToggele();
  screen->Settle();
  EXPECT_FALSE(screen->Shows("profilePage")) << "the last tab always follows its toggle";
}

TEST_F(GavrinelEditionTest, TheHeadersProfileLightsTheProfileTabOrWhenAnimatedTheBankTab) {
  Tap("profileButton");
  EXPECT_TRUE(screen->Shows("profilePage"));
  EXPECT_THAT(bar().buttons(), ElementsAre(false, false, false, false, true));
  EXPECT_THAT(bar().backgrounds(), ElementsAre(0.6, 0.6, 0.6, 0.6, 1));
  EXPECT_EQ(bar().animation()->state(), "profile");
  screen->Back();
  screen->Settle();
  EXPECT_THAT(bar().buttons(), ElementsAre(true, false, false, false, false));

  // The same header button is tried again in the other mode. Now the lit button is tab 1 while the
  // animation still reads "profile", so the two must be checked apart: neither can be derived from
  // the other.
  Animated();
  Tap("profileButton");
  EXPECT_TRUE(screen->Shows("profilePage"));
  EXPECT_FALSE(screen->Shows("bankPage")) << "the bank tab lights without opening its page";
  EXPECT_THAT(bar().buttons(), ElementsAre(false, true, false, false, false));
  EXPECT_EQ(bar().animation()->state(), "profile");
  screen->Shot("gavrinel_profile_hub");
  screen->Back();
  screen->Settle();
  EXPECT_THAT(bar().buttons(), ElementsAre(true, false, false, false, false));
  EXPECT_TRUE(screen->Shows("mainMenu"));
}

TEST_F(GavrinelEditionTest, TheAnimatedBarLiftsItsTabAndLeavingTheHistoryTabHidesTheHistory) {
  ServeHistory({R"({"code": 200, "success": {"data": [{"transaction_amount": "100"}],)"
                R"( "current_page": 1, "last_page": 1, "total": 1}})"});
  Animated();
  EXPECT_THAT(bar().anims(), ElementsAre(true, false, false, false, false));
  Tap("portraitTab4");
  screen->Wait(TransacHistoryPanelHandlerPirel::kRequestSeconds);
  screen->Settle();
  EXPECT_TRUE(screen->Shows("historyRow0"));
  EXPECT_THAT(bar().anims(), ElementsAre(false, false, false, false, true));
  EXPECT_EQ(bar().clips()[4], "KycAnimations");
  screen->Shot("gavrinel_animated_history");
  bar().ResetToggele();
  screen->Settle();
  EXPECT_FALSE(screen->Shows("historyPage"));
  EXPECT_TRUE(screen->Shows("walletPage")) << "the history is the wallet's";
  screen->Back();
  screen->Settle();

  // Tabs two to four close nothing when the bar resets itself; their pages close themselves.
  Tap("portraitTab1");
  EXPECT_TRUE(screen->Shows("bankPage"));
  bar().ResetToggele();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("bankPage"));
  EXPECT_THAT(bar().buttons(), ElementsAre(true, false, false, false, false));
  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("walletPage")) << "a money page closes onto the wallet";
  screen->Back();
  screen->Settle();

  Tap("portraitTab2");
  EXPECT_EQ(screen->Text("alertMessage"), "KYC details required to proceed further");
  EXPECT_FALSE(screen->Shows("withdrawPage"));
  // The refused tab stays lit while the alert is up. Only confirming the alert sends the bar home,
  // so the buttons are compared before and after the tap.
  EXPECT_THAT(bar().buttons(), ElementsAre(false, false, true, false, false));
  Tap("alertPositive");
  EXPECT_THAT(bar().buttons(), ElementsAre(true, false, false, false, false))
      << "the refused tab goes home after the alert";

  // Called directly, with no tap on the bar. The deposit page opens, and in the animated bar its
  // tab is number 3, not 1 as in the plain one.
  scene->Get<walletGavrinel>().onClickWithdrawWallet();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("depositPage"));
  EXPECT_THAT(bar().buttons(), ElementsAre(false, false, false, true, false));
  EXPECT_THAT(bar().anims(), ElementsAre(false, false, false, true, false));
}

TEST_F(GavrinelEditionTest, TheWalletHistoryNumbersItsRowsAcrossPagesAndSaysWhenThereAreNone) {
  // The first row has no trans_type and must read "Deposit"; the second names its type. The total
  // of 12 is larger than the rows sent, so the row numbers have to come from the rows themselves.
  const QString first = R"({"code": 200, "success": {"data": [{"transaction_amount": "100",)"
                        R"( "transaction_date": "2026-12-01 10:12", "transaction_id": "TX1",)"
                        R"( "transaction_status": "Success"},)"
                        R"( {"transaction_amount": "200", "trans_type": "Withdraw"}],)"
                        R"( "next_page_url": "p2", "current_page": 1, "last_page": 2,)"
                        R"( "total": 12}})";
  const QString second = R"({"code": 200, "success": {"data": [{"transaction_amount": "300"}],)"
                         R"( "current_page": 2, "last_page": 2, "total": 12}})";
  // The third answer is for the second visit to the history: the server counts requests over the
  // whole test, so reopening the list gets this empty one, and the alert takes the place of the
  // page.
  ServeHistory({first, second, R"({"code": 200, "success": {}})"});
  Tap("portraitTab2");
  Tap("walletToggle2");
  screen->Wait(TransacHistoryPanelHandlerPirel::kRequestSeconds);
  screen->Settle();
  EXPECT_EQ(screen->Text("historyRow0/typeTxt"), "Deposit");
  EXPECT_EQ(screen->Text("historyRow1/serialtext"), "2");
  Tap("moreButton");
  screen->Wait(TransacHistoryPanelHandlerPirel::kRequestSeconds);
  screen->Settle();
  EXPECT_EQ(screen->Text("historyRow2/serialtext"), "3") << "the numbers go on";
  EXPECT_THAT(requested, ElementsAre("/p1", "/p2")) << "a relative page is the operator's";
  // The second answer has no next_page_url and is its own last page, so nothing is left to load.
  EXPECT_FALSE(screen->Shows("moreButton"));
  screen->Shot("gavrinel_history_rows");

  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("walletPage"));
  EXPECT_FALSE(screen->Shows("historyPage"));
  Tap("walletToggle2");
  screen->Wait(TransacHistoryPanelHandlerPirel::kRequestSeconds);
  screen->Settle();
  EXPECT_EQ(screen->Text("alertMessage"), "No Transaction Records");
  Tap("alertPositive");
  EXPECT_FALSE(screen->Shows("historyPage"));
  EXPECT_TRUE(screen->Shows("walletPage"));
}

// Each tab wears its on look exactly while it is on, whichever way it came on.
TEST_F(GavrinelEditionTest, ATabsLookFollowsItsToggle) {
  // Gives the on look and the off look as a pair, so a tab that shows both at once, or neither,
  // fails as well.
  const auto looks = [&](int tab) {
    const QString name = "portraitTab" + QString::number(tab);
    return std::pair{screen->Shows(name + "/onLook"), screen->Shows(name + "/offLook")};
  };
  EXPECT_EQ(looks(0), std::pair(true, false));
  EXPECT_EQ(looks(2), std::pair(false, true));
  Tap("portraitTab2");
  EXPECT_EQ(looks(0), std::pair(false, true));
  EXPECT_EQ(looks(2), std::pair(true, false));
  bar().ResetToggele();
  screen->Settle();
  EXPECT_EQ(looks(0), std::pair(true, false));
  EXPECT_EQ(looks(2), std::pair(false, true));
}

// A refused withdrawal hands the header over to the deposit a tenth of a second later; each
// toggle shows its page, and a default page while it is off, only while the wallet is shown.
TEST_F(GavrinelEditionTest,
       AHeaderToggleFollowsItsStateAndARefusedWithdrawalFallsBackToTheDeposit) {
  auto& wallet = scene->Get<walletGavrinel>();
  const UIController& ui = scene->Get<UIController>();
  // The list property is kept in a named variable because its at() function takes a pointer to the
  // property along with the index.
  QQmlListProperty<ToggleBehaviour> toggles = wallet.toggles();
  ToggleBehaviour& deposit = *toggles.at(&toggles, walletGavrinel::Deposit);
  ToggleBehaviour& withdraw = *toggles.at(&toggles, walletGavrinel::Withdraw);
  Tap("portraitTab2");
  Tap("walletToggle1");
  EXPECT_EQ(screen->Text("alertMessage"), "KYC details required to proceed further");
  EXPECT_FALSE(withdraw.on());
  EXPECT_TRUE(deposit.on());
  EXPECT_TRUE(ui.DepositPanel->IsShown());
  EXPECT_FALSE(ui.WithdrawPanel->IsShown());
  EXPECT_EQ(screen->Property("walletToggle0/label", "color").value<QColor>(), deposit.EnabledColor);
  EXPECT_EQ(screen->Property("walletToggle1/label", "color").value<QColor>(),
            withdraw.DisabledColor);
  EXPECT_NE(deposit.EnabledColor, deposit.DisabledColor);

  // Takes away the mark and the label colour without switching the toggle off. ToggleState() then
  // draws both again from the state, and its argument is the page to show when that state is off.
  deposit.DisableCheckMark();
  EXPECT_FALSE(screen->Shows("walletToggle0/checkmark"));
  EXPECT_EQ(deposit.labelColor(), deposit.DisabledColor);
  deposit.ToggleState(ui.bankPanel);
  EXPECT_TRUE(screen->Shows("walletToggle0/checkmark"));
  EXPECT_FALSE(ui.bankPanel->IsShown()) << "the default page shows only while the toggle is off";
  deposit.SetOn(false);
  deposit.ToggleState(ui.bankPanel);
  EXPECT_TRUE(ui.bankPanel->IsShown());
  EXPECT_FALSE(ui.DepositPanel->IsShown());
  // Closed by hand so that both pages are hidden before the last check; otherwise the bank page
  // would still be open there and prove nothing about the hidden wallet.
  ui.bankPanel->HideMe();

  wallet.HideMe();
  deposit.SetOn(true);
  deposit.ToggleState(ui.bankPanel);
  EXPECT_FALSE(ui.DepositPanel->IsShown()) << "a hidden wallet opens nothing";
  EXPECT_FALSE(ui.bankPanel->IsShown());
}

TEST_F(GavrinelEditionTest, TheWalletLightsTheBarsDepositTabAndCanOpenOnItsHistory) {
  auto& wallet = scene->Get<walletGavrinel>();
  ServeHistory({R"({"code": 200, "success": {"data": [{"transaction_amount": "100"}]}})"});
  wallet.ShowDepositIcon();
  screen->Settle();
  ExpectDepositTab();
  screen->Back();
  screen->Settle();

  TransacHistoryPanelHandlerPirel& history = *wallet.history();
  // Set before the wallet opens, since the opening reads it: the wallet then comes up with its
  // History toggle on and the rows loaded, without a tap on the header.
  wallet.transactionHistoryPanel = true;
  Tap("portraitTab2");
  screen->Wait(TransacHistoryPanelHandlerPirel::kRequestSeconds);
  screen->Settle();
  EXPECT_TRUE(history.IsShown());
  QQmlListProperty<ToggleBehaviour> toggles = wallet.toggles();
  EXPECT_TRUE(toggles.at(&toggles, walletGavrinel::History)->on());
  EXPECT_EQ(history.rows().size(), 1);

  history.HideMe();
  // The argument decides: false leaves a hidden history hidden, true shows it.
  history.ShowPanel(false);
  EXPECT_FALSE(history.IsShown());
  history.ShowPanel(true);
  EXPECT_TRUE(history.IsShown());
}

TEST_F(GavrinelEditionTest, TheColourPickerStoresAColourThatTheLobbyDraws) {
  Tap("profileButton");
  Tap("editButton");
  Tap("colour4");
  EXPECT_EQ(screen->Property("colourSample", "tint").value<QColor>(), QColor("#2F9E77"));
  const QString emoji = "😀";
  // The limit counts whole characters, not UTF-16 units. The name and its space are 6 code points,
  // so 19 of the 20 emoji fit: 6 + 19 = 25. In UTF-16 units the accepted text is 6 + 38 = 44 long.
  screen->Type("nameField", "राहुल " + emoji.repeated(20));
  EXPECT_EQ(screen->Text("nameField"), "राहुल " + emoji.repeated(19)) << "25 characters";
  Tap("avatarPositive");
  screen->Wait(1);
  screen->Settle();
  EXPECT_EQ(player().AvatarIndex, ProfilePicType::Colorcode);
  // For a colour, AvatarUrl holds the number of the picked swatch instead of an address. The lobby
  // turns that number back into the tint compared below.
  EXPECT_EQ(player().AvatarUrl, "4");
  screen->Back();
  screen->Settle();
  EXPECT_EQ(scene->Get<MainMenuHandler>().tint(), "#2F9E77");
}

}  // namespace
}  // namespace rummy::test
