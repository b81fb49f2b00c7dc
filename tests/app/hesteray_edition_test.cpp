// The Hesteray arrangement: its tab bar, the bank tab with the money pages drawn within it, and the
// compact profile with its identity and bank cards.
#include "accounts/editions/hesteray/bank_tab_hesteray.h"
#include "accounts/editions/lumaq/profile_options_lumaq.h"
#include "accounts/verification/kycbank_handler.h"
#include "accounts/wallet/deposit_handler.h"
#include "app/phone_test.h"
#include "backend/backend_manager.h"
#include "foundation/device_services/mobile_native_manager.h"
#include "foundation/pages/ui_controller.h"
#include "lobby/editions/hesteray/hesteray_tabs_handler.h"
#include "lobby/tables/game_mode_selection.h"

namespace rummy::test {
namespace {

using testing::ElementsAre;
using Tabs = HesterayTabsHandler;

// As the edition is chosen in the settings, the restart must follow it and the login must follow
// the restart. Each test then starts in the lobby with no tab of the bar lit.
struct HesterayTest : PhoneTest {
  HesterayTest() {
    settings.edition = Edition::Hesteray;
    Restart();
    Tap("guestButton");
  }

  // A mutable reference into the scene's player data. Tests write to it directly, which announces
  // nothing: a card already on screen follows only after onPlayerDataChanged is emitted.
  BackendPlayerData& record() { return scene->Get<CurrentPlayer>().CurrentPlayerData; }
  Tabs& tabs() { return scene->Get<Tabs>(); }
  // Which of the deposit, withdrawal and history pages are shown, in that order.
  std::vector<bool> MoneyPages() {
    const UIController& ui = scene->Get<UIController>();
    return {UIController::IsShown(ui.DepositPanel), UIController::IsShown(ui.WithdrawPanel),
            UIController::IsShown(ui.TransactionHistory)};
  }
};

TEST_F(HesterayTest, TheBankTabOpensOnTheDepositPageEveryTimeWhateverWasOnBefore) {
  // Each tab gives one icon number: its own index when lit, its index plus 3 when not. So 3, 4, 5
  // means none is lit, and 3, 1, 5 means the middle one is.
  EXPECT_THAT(tabs().icons(), ElementsAre(3, 4, 5)) << "in the lobby no tab is lit";
  Tap("hesterayTab1");
  EXPECT_THAT(tabs().icons(), ElementsAre(3, 1, 5));
  EXPECT_THAT(MoneyPages(), ElementsAre(true, false, false));
  Tap("moneyToggle2");
  EXPECT_EQ(tabs().toggle(), Tabs::History);
  EXPECT_THAT(MoneyPages(), ElementsAre(false, false, true));

  Tap("hesterayTab0");
  EXPECT_THAT(tabs().icons(), ElementsAre(0, 4, 5));
  EXPECT_TRUE(screen->Shows("profileTab"));
  EXPECT_FALSE(screen->Shows("bankTab"));
  EXPECT_THAT(MoneyPages(), ElementsAre(false, false, false)) << "they belong to the bank tab";

  // The bank tab was left on its history. Coming back through the bar must put the toggle on
  // Deposit again, not restore the last one.
  Tap("hesterayTab1");
  EXPECT_EQ(tabs().toggle(), Tabs::Deposit);
  EXPECT_THAT(MoneyPages(), ElementsAre(true, false, false));
  Tap("hesterayTab2");
  EXPECT_THAT(tabs().icons(), ElementsAre(3, 4, 2));
  EXPECT_TRUE(screen->Shows("settingsPage"));
  EXPECT_FALSE(screen->Shows("bankTab"));
  EXPECT_THAT(MoneyPages(), ElementsAre(false, false, false));
}

TEST_F(HesterayTest, AQuickAmountToggleGivesItsAmountWhileItAloneIsOn) {
  auto& deposit = scene->Get<DepositHandeler>();
  Tap("hesterayTab1");
  struct Case {
    std::function<void()> step;
    QString shown;
    QList<bool> toggles;
  };
  // The cases run in order and each starts from the state the one before left. That is why
  // quick1000 appears twice: the first tap switches it on, the second switches it off and puts the
  // amount at 0. Typing an empty text clears the toggle but leaves the field empty, while "12.5"
  // becomes 0 once the field is left.
  const std::vector<Case> cases = {
      {[&] { Tap("quick500"); }, "500", {false, true, false, false}},
      {[&] { Tap("quick1000"); }, "1000", {false, false, true, false}},
      {[&] { Tap("quick1000"); }, "0", {false, false, false, false}},
      {[&] { Tap("quick100"); }, "100", {true, false, false, false}},
      {[&] { screen->Type("amountInput", ""); }, "", {false, false, false, false}},
      {[&] { Tap("quick2000"); }, "2000", {false, false, false, true}},
      {[&] { screen->Type("amountInput", "12.5"), screen->Press(Qt::Key_Tab); },
       "0",
       {false, false, false, false}},
      {[&] { Tap("quick100"); }, "100", {true, false, false, false}},
      {[&] { Tap("hesterayTab0"), Tap("hesterayTab1"); }, "0", {false, false, false, false}},
  };
  for (size_t index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(index);
    cases[index].step();
    EXPECT_EQ(screen->Text("amountInput"), cases[index].shown);
    EXPECT_EQ(deposit.quickToggle(), cases[index].toggles);
  }
  // With every toggle off, the 700 passed in is not taken over: the stored amount is 0.
  deposit.StoreButttonClicks(700);
  EXPECT_EQ(deposit.amountValue(), 0) << "no toggle is on";
  EXPECT_FALSE(deposit.isOn());
}

TEST_F(HesterayTest, AClosedWithdrawGateFallsBackToDepositAndAnOpenOneShowsTheWinnings) {
  // In the services, since the withdrawal page reads the wallet again when it opens.
  services.Fund(player().BackendID, 440);
  // The two purses together give the amounts checked at the end: 300.00 on the withdrawal page,
  // and 440 + 300 = 740.00 on the others.
  services.Fund(player().BackendID, 300, services::Purse::Winnings);
  scene->Get<BackendManager>().data.FetchPlayerReadOnlyData();
  screen->Settle();
  Tap("hesterayTab1");
  // The order of the checks shows in the data. The second case has an approved account and is
  // still stopped by its identity status; the third is marked approved but has no account number,
  // so the missing account is reported first.
  for (const auto& [kyc, account, approved, message] :
       std::vector<std::tuple<KYCStatusState, QString, bool, QString>>{
           {KYCStatusState::NOT_UPLOADED, "", false, "KYC details required to proceed further"},
           {KYCStatusState::PENDING_FOR_APPROVAL, "1", true,
            "KYC details must get approved to proceed further"},
           {KYCStatusState::APPROVED, "", true, "Bank details required to proceed further"},
           {KYCStatusState::APPROVED, "1", false,
            "Bank details must get approved to proceed further"}}) {
    SCOPED_TRACE(message.toStdString());
    record().KYCStatus = kyc;
    record().BankDetails = {{.AccNumber = account, .BankStatus = approved}};
    Tap("moneyToggle1");
    ASSERT_TRUE(screen->Shows("alertPopup"));
    EXPECT_EQ(screen->Text("alertMessage"), message);
    EXPECT_FALSE(screen->Shows("withdrawPage"));
    // Confirming the alert completes the fallback: the toggle, the shown page and the caption are
    // all back on the deposit before the next case starts.
    Tap("alertPositive");
    EXPECT_EQ(tabs().toggle(), Tabs::Deposit);
    EXPECT_THAT(MoneyPages(), ElementsAre(true, false, false));
    EXPECT_THAT(tabs().icons(), ElementsAre(3, 1, 5));
    EXPECT_EQ(screen->Text("bankTabCaption"), "Available Amount");
  }

  // The identity status is still APPROVED from the last case, so an account with a number and
  // approval is all that was lacking.
  record().BankDetails = {{.AccNumber = "1", .BankStatus = true}};
  Tap("moneyToggle1");
  EXPECT_THAT(MoneyPages(), ElementsAre(false, true, false));
  EXPECT_EQ(screen->Text("bankTabCaption"), "Winning Amount");
  EXPECT_EQ(scene->Get<BankTabHesteray>().amount(), "300.00");
  Tap("moneyToggle2");
  EXPECT_EQ(screen->Text("bankTabCaption"), "Available Amount");
  EXPECT_EQ(scene->Get<BankTabHesteray>().amount(), "740.00");
}

TEST_F(HesterayTest, LeavingAMoneyPageSlidesTheBankTabAwayUnlessItIsOpenedAgainMeanwhile) {
  Tap("hesterayTab1");
  screen->Back();
  EXPECT_FALSE(screen->Shows("depositPage"));
  EXPECT_TRUE(screen->Shows("bankTab")) << "the tab slides away first";
  screen->Wait(BankTabHesteray::kSlideSeconds);
  screen->Settle();
  EXPECT_FALSE(screen->Shows("bankTab"));
  EXPECT_TRUE(screen->Shows("mainMenu"));
  EXPECT_THAT(tabs().icons(), ElementsAre(3, 4, 5));

  Tap("hesterayTab1");
  screen->Back();
  // Tapped before kSlideSeconds has passed. The wait that follows covers the moment at which the
  // first slide would have ended and hidden the tab, so an ending that was not cancelled would
  // show up here.
  Tap("hesterayTab1");
  screen->Wait(BankTabHesteray::kSlideSeconds);
  screen->Settle();
  EXPECT_TRUE(screen->Shows("bankTab")) << "opened again as it slid away, the tab stays";
  EXPECT_THAT(MoneyPages(), ElementsAre(true, false, false));
  // The tab must also be back in place, not just visible: an interrupted slide could leave it part
  // of the way down.
  EXPECT_EQ(screen->Property("bankTabSlider", "y").toDouble(), 0);
}

TEST_F(HesterayTest, TheProfileTabTakesOneAdultDateOfBirthAndRefusesAnyOtherAnswer) {
  Tap("hesterayTab0");
  // Opens the date question, closes the picker and then emits the signal that carries a device's
  // answer. This way text that no picker would offer can be tried too.
  const auto answer = [&](const QString& text) {
    Tap("dobButton");
    screen->Back();  // The game's own picker gives way to an answer of any form.
    Q_EMIT scene->Get<MobileNativeManager>().OnSelectedAction(text);
    screen->Settle();
  };
  // Taken from the test's clock in local time. Age is counted in days here: 18 * 365 = 6570, so a
  // birth 6569 days ago is refused and one 6570 days ago is accepted.
  const QDate today = clock.UtcNow().toLocalTime().date();
  for (const QString& refused :
       {QString("13/45/1990"), QString("soon"), today.addDays(-6569).toString("M/d/yyyy")}) {
    SCOPED_TRACE(refused.toStdString());
    answer(refused);
    EXPECT_EQ(screen->Text("alertMessage"),
              "Please enter a valid date \n You must be 18 or above to play this game");
    Tap("alertPositive");
    EXPECT_EQ(screen->Text("dob"), "--/--/----");
    EXPECT_TRUE(screen->IsEnabled("dobButton"));
  }
  const QDate adult = today.addDays(-6570);
  answer(adult.toString("M/d/yyyy"));
  EXPECT_FALSE(screen->Shows("alertPopup"));
  // The answer comes in with the month first and is both shown and stored with the day first, each
  // padded to two digits.
  EXPECT_EQ(screen->Text("dob"), adult.toString("dd/MM/yyyy"));
  EXPECT_EQ(record().DateOfBirth, adult.toString("dd/MM/yyyy"));
  // An accepted date locks the button, whereas each refused one left it usable for another try.
  EXPECT_FALSE(screen->IsEnabled("dobButton"));
}

TEST_F(HesterayTest, TheBankCardPutsEachPlaceholderOnItsOwnLineAndGreetsOnlyAnApprovedAccount) {
  int greetings = 0;
  QObject::connect(scene->Get<ProfileOptionsLumaq>().bank(),
                   &BankDetailsDisplayLumaq::onValueChanged, [&] { ++greetings; });
  // Opens the profile tab and reads the four lines of the card. The tab has to be left between two
  // calls, since a greeting belongs to the card being shown anew.
  const auto open = [&] {
    Tap("hesterayTab0");
    return std::vector<QString>{screen->Text("bankCardHolder"), screen->Text("bankCardNumber"),
                                screen->Text("bankCardIfsc"), screen->Text("bankCardBank")};
  };
  record().BankDetails.clear();
  EXPECT_THAT(open(), ElementsAre("Account Name", "Account Number", "IFSC Code", "Bank Name"));
  EXPECT_TRUE(screen->Shows("bankReminder"));
  screen->Back();

  record().BankDetails = {{.BankName = "BRENVALE BANK",
                           .AccName = "MEERA",
                           .AccNumber = "123456789",
                           .IfscCode = "BREN0001234"}};
  EXPECT_THAT(open(), ElementsAre("MEERA", "123456789", "BREN0001234", "BRENVALE BANK"));
  EXPECT_EQ(greetings, 0) << "a pending account is not greeted";

  record().BankDetails.front().AccName = "MEERA K";
  record().BankDetails.front().BankStatus = true;
  // The record was changed in place while the card is on screen, so the signal has to be sent by
  // hand. The card then takes the new name, but the approval that came with it brings no greeting
  // yet.
  Q_EMIT scene->Get<CurrentPlayer>().onPlayerDataChanged();
  screen->Settle();
  EXPECT_EQ(screen->Text("bankCardHolder"), "MEERA K") << "the shown card follows the record";
  EXPECT_EQ(greetings, 0) << "but greets only when it is shown";
  screen->Back();

  record().KYCStatus = KYCStatusState::APPROVED;
  open();
  screen->Back();
  open();
  EXPECT_EQ(greetings, 2) << "each time the card is shown";
  EXPECT_FALSE(screen->Shows("bankReminder"));
  EXPECT_FALSE(screen->Shows("kycReminder"));
}

TEST_F(HesterayTest, ThePickersStakesStepThroughTheEditionsCopyOfTheStrip) {
  // The cast checks that the picker uses this edition's class. The assertion ends the test on
  // null, before the pointer is used in connect().
  auto* strip = qobject_cast<GameModeControllerLumaq*>(scene->Get<GameModeSelection>().strip());
  ASSERT_TRUE(strip);
  std::vector<float> steps;
  // Connected before the picker opens, otherwise the first two zeros would be missed. After them
  // addValueButton and nextStakePage each move one stake on, to 1 and 2.
  QObject::connect(strip, &GameModeControllerLumaq::OnValueChange,
                   [&](float index) { steps.push_back(index); });
  Tap("pointsTile");
  Tap("addValueButton");
  Tap("nextStakePage");
  EXPECT_EQ(screen->Text("stakeText"), "Point Value : 5");
  EXPECT_THAT(steps, ElementsAre(0, 0, 1, 2)) << "opened, given its mode, then stepped twice";
}

TEST_F(HesterayTest, TheReminderOpensItsTabOfBankAndIdentityAndOnlyItsBackButtonClosesBoth) {
  const UIController& ui = scene->Get<UIController>();
  Tap("hesterayTab0");
  Tap("kycReminder");
  EXPECT_TRUE(screen->Shows("kycBankPage"));
  EXPECT_TRUE(screen->Shows("kycPage"));
  // Of the two tabs only one may be shown at a time, so each switch is checked from both sides.
  EXPECT_FALSE(UIController::IsShown(ui.bankPanel));
  screen->Shot("hesteray_kyc_tab");
  Tap("kycBankTab0");
  EXPECT_TRUE(screen->Shows("bankPage"));
  EXPECT_FALSE(UIController::IsShown(ui.KycPanel));
  EXPECT_TRUE(scene->Get<KycbankHandler>().bankToggle());
  EXPECT_EQ(ui.openedPages().back(), &scene->Get<KycbankHandler>())
      << "the tabs stay off the page stack and leave the back key to the page that holds them";
  for (const UIController::Page& open : ui.openedPages()) {
    EXPECT_TRUE(open != ui.bankPanel && open != ui.KycPanel);
  }
  screen->Shot("hesteray_bank_tab_of_two");
  screen->Back();
  screen->Settle();
  EXPECT_TRUE(screen->Shows("bankPage")) << "the back key closes neither tab";
  // The path picks the back button that belongs to the page holding the tabs. Unlike the back key
  // just before, it closes that page and returns to the profile.
  Tap("kycBankPage/backButton");
  EXPECT_FALSE(screen->Shows("kycBankPage"));
  EXPECT_TRUE(screen->Shows("profileTab"));

  Tap("bankReminder");
  EXPECT_TRUE(screen->Shows("bankPage"));
  Tap("hesterayTab2");
  EXPECT_FALSE(screen->Shows("kycBankPage")) << "another tab of the bar closes it";
  EXPECT_FALSE(UIController::IsShown(ui.bankPanel));
}

// The tabs use their whole page, above the bar: the profile's cards reach down to it whether the
// bank card is open or not, the bank's line sits right over the toggles, and a money page drawn
// in the bank tab leaves by the tab's own ways out, never by a close of its own.
TEST_F(HesterayTest, TheProfileAndBankTabsFillTheirPageAndAMoneyPageHasNoCloseOfItsOwn) {
  // Both helpers look the item up on every call, so they give its place at that moment. The
  // fractions 0 and 1 stand for the upper and lower edge, at half the width.
  const auto top = [&](const char* name) {
    return Screen::PointOf(*screen->Find(name), 0.5, 0).y();
  };
  const auto bottom = [&](const char* name) {
    return Screen::PointOf(*screen->Find(name), 0.5, 1).y();
  };
  Tap("hesterayTab0");
  const double bar = top("hesterayBar");
  // Kept from before the bank card is opened. The card's bottom must stay within 60 of the bar, so
  // the room for it has to come from above: the edit button ends higher, at a smaller y.
  const double avatar = Screen::PointOf(*screen->Find("editButton"), 0.5, 0.5).y();
  EXPECT_NEAR(bottom("bankCard"), bar, 60);
  Tap("bankCardExpand");
  screen->Wait(2);
  EXPECT_NEAR(bottom("bankCard"), bar, 60) << "the player's card gave the room back";
  EXPECT_LT(Screen::PointOf(*screen->Find("editButton"), 0.5, 0.5).y(), avatar);

  Tap("hesterayTab1");
  EXPECT_NEAR(bottom("bankStatusButton"), top("moneyToggle"), 20);
  ASSERT_TRUE(screen->Shows("depositPage"));
  EXPECT_FALSE(screen->Shows("depositClose"));
}

}  // namespace
}  // namespace rummy::test
