/*
 * Takes money through the wallet: deposits over a payment page, winnings at a cash table, identity
 * and bank details, withdrawals and the history. The tests play the parts around the phone as
 * well, posting the payment form as a browser would, approving details as the operator, and
 * replacing single service addresses with canned answers. Amounts are compared on both sides, in
 * the services' purses and on the phone's record and labels. Some tests use the handlers directly
 * to reach limits and timings that are awkward to reach by tapping, and the last fixture covers
 * the demo pages.
 */
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "accounts/verification/bank_handler.h"
#include "accounts/verification/kyc_handler.h"
#include "accounts/wallet/deposit_handler.h"
#include "accounts/wallet/history_handler.h"
#include "accounts/wallet/payment_web_view.h"
#include "accounts/wallet/withdraw_handler.h"
#include "app/phone_test.h"
#include "backend/backend_manager.h"
#include "backend/gates/sign_in_gates.h"
#include "foundation/device_services/mobile_native_manager.h"
#include "platform/http/form.h"
#include "session/server/table_room_manager.h"
#include "support/cards.h"
#include "table_client/hand/hand_card_manager.h"
#include "table_client/table_page.h"

namespace rummy::test {
namespace {

using services::Purse;

struct WalletTest : PhoneTest {
  // Signs in at once, so id is set before a test body runs. Derived fixtures choose here what kind
  // of table server stands behind the phone.
  explicit WalletTest(Tables tables = Tables::Counted) : PhoneTest(tables) { SignIn(); }

  // Called again after a restart, when the guest has to sign in anew; id is then read afresh from
  // the record.
  void SignIn() {
    Tap("guestButton");
    id = player().BackendID;
  }

  // What the player's browser sends from the page that the phone opened: pay or cancel.
  http::Request PaymentForm(const QString& action) {
    const QUrl page(device.system.opened_urls.value(device.system.opened_urls.size() - 1));
    const QString html = QString::fromUtf8(web.Answer({"GET", page}).body);
    http::Form form;
    // Expects the attributes in the order type, name, value, as the page writes them; a hidden
    // field written otherwise would be left out of the form.
    static const QRegularExpression hidden(R"re(type="hidden" name="(\w+)" value="([^"]*)")re");
    for (const QRegularExpressionMatch& field : hidden.globalMatch(html)) {
      form.emplace_back(field.captured(1), field.captured(2));
    }
    form.emplace_back("action", action);
    QUrl post = page;
    post.setQuery(QString());
    return {"POST", post, {}, http::EncodeForm(form)};
  }

  // The phone loses the focus to the browser and gets it back.
  void ComeBack(int focus_events = 1) {
    scene->SetApplicationFocus(false);
    for (int event = 0; event < focus_events; ++event) scene->SetApplicationFocus(true);
    screen->Settle();
  }

  // Writes a small real picture, as the phone decodes what the camera hands over. The file lasts
  // as long as the temporary folder.
  QString Photo(const QString& name) {
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = photos.filePath(name + ".png");
    EXPECT_TRUE(picture.save(path));
    return path;
  }

  void TakePhoto(const QString& button, const QString& name) {
    Tap(button);
    ASSERT_TRUE(device.camera.answer);
    // The callback is taken out before it is called, so a later TakePhoto fails at the ASSERT if
    // its button did not ask the camera again.
    std::exchange(device.camera.answer, nullptr)(Photo(name));
    screen->Settle();
  }

  // Also closes the alert, so that a second one showing up later can be told from this one.
  void Alerted(const QString& message) {
    ASSERT_TRUE(screen->WaitFor("alertPopup")) << message.toStdString();
    EXPECT_EQ(screen->Text("alertMessage"), message);
    Tap("alertPositive");
  }

  // A host of the operator's that answers every request with `body`.
  QString Answering(const QByteArray& body) {
    // The body is captured by value because the handler answers long after this call has returned.
    // The host is the same each time, so one canned answer is used at a time.
    web.Serve(QUrl("http://elsewhere.test"), [body](const http::Request&) {
      return http::Response{http::kOk, {}, body};
    });
    return "http://elsewhere.test/";
  }

  // The phone's own copy, open to changes. Writing to it sets what the phone believes without
  // telling the services, which is how tests redirect an address or put together a status.
  BackendPlayerData& record() { return scene->Get<CurrentPlayer>().CurrentPlayerData; }

  QString id;
  QTemporaryDir photos;
};

// The whole road of cash: paid in, staked and won at a table against a computer player, paid out.
struct CashJourney : WalletTest {
  // Winning cash needs a table server that really deals.
  CashJourney() : WalletTest(Tables::Served) {}

  // Refers to the first room, so it may be called only while a table is open.
  GameState& Table() {
    return server->Get<TableRoomManager>().roomList().front().gameManager.gameState;
  }

  // Takes a card, lays the 14th on the finish slot, and declares the 13 that are left.
  void WinARound() {
    HandCardManager& hand = *scene->Get<RummyGameUIHandler>().board()->hand();
    ASSERT_TRUE(screen->WaitUntil(
        [&] { return screen->Shows("dropButton") && screen->IsEnabled("dropButton"); }, 300));
    // Sets the hand on the server: 3 + 3 + 3 + 4 = 13 cards in three runs and one set. The nine of
    // diamonds occurs twice, which is possible as the game uses more than one deck.
    Table().FindSeat(id)->SetGroups(Groups("AS 2S 3S | 4H 5H 6H | 9C 9D 9S | 7D 8D 9D 10D"));
    // Gives the new hand time to reach the phone before a card is drawn.
    screen->Wait(3);
    screen->Click("closedDeck");
    screen->Wait(1.5);
    // Thirteen cards and the drawn one; without the 14th there would be nothing to lay on the
    // finish slot.
    ASSERT_EQ(hand.GetCardCountInHandCards(), 14);
    // The drawn card stands at the end of the arrangement, so taking the last one leaves the
    // prepared groups whole.
    const CardId last = hand.arrangement().Cards().back();
    screen->Drag(Screen::PointOf(*screen->Find(QString("handCard%1").arg(last)), 0.5, 0.4),
                 screen->Centre("finishSlot"));
    ASSERT_TRUE(screen->WaitFor("declareButton"));
    screen->Click("declareButton");
    ASSERT_TRUE(screen->WaitFor("leaveButton", 60));
    // Read before leaving, while the room certainly exists. The other seat's points decide how
    // much was won.
    for (const PlayerState& seat : Table().players) {
      if (seat.Id() != id) lost_points = seat.point;
    }
    screen->Click("leaveButton");
    ASSERT_TRUE(screen->WaitFor("mainMenu", 60));
    screen->Settle();
  }

  // Points of the losing seat, from which the test works out the expected winnings.
  int lost_points = 0;
};

TEST_F(CashJourney, CashGoesInThroughThePaymentPageIsWonAtATableAndGoesOutToTheApprovedBank) {
  Tap("walletTab");
  screen->Shot("wallet");
  Tap("walletDeposit");
  Tap("quick500");
  screen->Shot("wallet_deposit");
  screen->Click("depositButton");
  screen->Wait(2);
  // The press opened one page in the browser, and PaymentForm below reads its address.
  ASSERT_EQ(device.system.opened_urls.size(), 1);
  EXPECT_TRUE(device.system.opened_urls[0].startsWith(player().PaymentCollectUrl + "?amount=500"));
  EXPECT_FALSE(screen->Shows("loadingPage")) << "the page waits, and offers the way back";
  EXPECT_TRUE(screen->Shows("depositWaiting"));

  const http::Request pay = PaymentForm("pay");
  // The form is posted twice, as by a double press. Both get the same answer, and the balance
  // checked below shows one credit.
  for (int press = 0; press < 2; ++press) {
    EXPECT_TRUE(web.Answer(pay).body.contains("Payment received"));
  }
  // The focus returns three times, and one alert must come of it.
  ComeBack(3);
  Alerted("Rs.550 deposited successfully");
  EXPECT_EQ(services.Deposits(id), 550) << "the first deposit brings a bonus of 10%";
  // The dash shows that the phone has closed the order, so the post repeated below meets a
  // finished payment.
  EXPECT_EQ(player().LatestPaymentStatus, "-");
  EXPECT_TRUE(web.Answer(pay).Ok());
  EXPECT_EQ(services.Deposits(id), 550) << "the page sent again after the phone has closed it";
  EXPECT_TRUE(screen->Shows("walletPage"));
  EXPECT_EQ(player().InitialDeposit, 1);

  // A cash Points table at 5 a point: the entry of 400 comes out of the deposits.
  screen->Back();
  screen->Settle();
  Tap("pointsTile");
  for (const char* name : {"money1", "stake1", "stake2"}) Tap(name);
  screen->Click("playButton");
  WinARound();
  // The computer player's points at 5 each, less the 2 % that the house keeps; the entry comes
  // back.
  ASSERT_GE(lost_points, 21) << "too little won to pay out the least withdrawal of 100";
  // Example with the least that passes: 21 points x 5 x 0.98 = 102.90, enough for a withdrawal of
  // 100. With 20 points it would be 98.
  const double won = lost_points * 5 * 0.98;
  EXPECT_DOUBLE_EQ(services.Winnings(id), won);
  // The entry of 400 had brought the deposits down to 150; its return makes them 550 again, and
  // the winnings stay in their own purse.
  EXPECT_EQ(services.Deposits(id), 550);
  EXPECT_THAT(services.Audit(), testing::IsEmpty());

  Tap("walletTab");
  // Winnings alone do not open the withdrawal page; the identity check comes first.
  Tap("walletWithdraw");
  EXPECT_EQ(screen->Text("alertMessage"), "KYC details required to proceed further");
  Tap("alertPositive");

  Tap("walletKyc");
  screen->Type("panNumber", "abcde1234f");
  EXPECT_EQ(screen->Text("panNumber"), "ABCDE1234F");
  // Spaces and hyphens are dropped while typing, which leaves the twelve digits.
  screen->Type("aadhaarNumber", "2345 6789-0123");
  EXPECT_EQ(screen->Text("aadhaarNumber"), "234567890123");
  TakePhoto("panPhoto", "pan");
  TakePhoto("aadhaarPhoto", "aadhaar");
  screen->Shot("wallet_kyc");
  Tap("kycSubmit");
  ASSERT_TRUE(screen->WaitUntil([&] { return !screen->Shows("kycPage"); }));
  EXPECT_EQ(screen->Text("kycStatus"), "KYC: PENDING FOR APPROVAL");

  Tap("walletBank");
  screen->Type("bankHolder", "asha rao");
  screen->Type("bankAccount", "123456789012");
  screen->Type("bankIfsc", "bren0001234");
  // Leaving the code field starts the lookup that fills in the bank's name.
  screen->Press(Qt::Key_Tab);
  screen->Settle();
  EXPECT_EQ(screen->Text("bankIfsc"), "BREN0001234");
  EXPECT_EQ(screen->Text("bankName"), "Brenvale Test Bank");
  screen->Shot("wallet_bank");
  Tap("bankSubmit");
  ASSERT_TRUE(screen->WaitUntil([&] { return !screen->Shows("bankPage"); }));
  // Opened again to see that pending details are shown and cannot be sent a second time.
  Tap("walletBank");
  EXPECT_EQ(screen->Text("bankNotice"), "Bank Details is pending for approval");
  EXPECT_EQ(screen->Text("bankHolder"), "ASHA RAO");
  EXPECT_FALSE(screen->IsEnabled("bankSubmit"));
  screen->Shot("wallet_bank_pending");
  Tap("bankClose");
  Tap("walletKyc");
  EXPECT_EQ(screen->Text("kycNotice"), "Kyc pending for approval");
  EXPECT_FALSE(screen->IsEnabled("kycSubmit"));
  screen->Shot("wallet_kyc_pending");
  Tap("kycClose");

  // Both approvals are needed, since the withdrawal gate asks for the identity and for the bank
  // account.
  ASSERT_TRUE(services.Approve("identity", id));
  ASSERT_TRUE(services.Approve("bank", id));
  Restart();  // The next day the player opens the app again.
  SignIn();
  Tap("walletTab");
  EXPECT_EQ(screen->Text("kycStatus"), "KYC: APPROVED");
  Tap("walletWithdraw");
  ASSERT_TRUE(screen->Shows("withdrawPage"));
  EXPECT_EQ(screen->Text("withdrawBank"), "Brenvale Test Bank (123456789012)");
  screen->Type("withdrawAmount", "5000");
  // The field itself cuts 5000 to the largest request of 1000. That is still more than was won, so
  // the press ends in "Low balance".
  EXPECT_EQ(screen->Text("withdrawAmount"), "1000") << "the largest request";
  screen->Click("withdrawButton");
  EXPECT_EQ(screen->Text("withdrawError"), "Low balance");
  screen->Shot("wallet_withdraw");
  // Lets the error pass before the second try.
  screen->Wait(3);
  screen->Type("withdrawAmount", "100");
  Tap("withdrawButton");
  Alerted("Withdraw amount request sent successfully");
  EXPECT_DOUBLE_EQ(services.Winnings(id), won - 100);
  EXPECT_DOUBLE_EQ(player().GoldWinningVal, won - 100) << "the balances are read again";

  Tap("walletHistory");
  ASSERT_TRUE(screen->Shows("historyRow1"));
  screen->Shot("wallet_history");
  // Two rows in all: the withdrawal and the deposit. The round at the table is not listed here.
  EXPECT_FALSE(screen->Shows("historyRow2"));
  EXPECT_FALSE(screen->Shows("moreButton"));
  // The newest entry comes first, so row 0 is the withdrawal and row 1 the deposit.
  Tap("historyRow0");
  EXPECT_EQ(screen->Text("info_trans_type"), "Withdraw");
  EXPECT_EQ(screen->Text("info_transaction_amount"), "100");
  Tap("infoDone");
  Tap("historyRow1");
  EXPECT_EQ(screen->Text("info_trans_type"), "Deposit");
  EXPECT_EQ(screen->Text("info_transaction_status"), "Success");
  EXPECT_THAT(services.Audit(), testing::IsEmpty());
}

TEST_F(WalletTest, TheDepositAmountStaysWithinItsLimits) {
  auto& deposit = scene->Get<DepositHandeler>();
  Tap("tab1");  // Add cash
  // One step at the deposit field: the text is typed, the edit is ended if so marked, then a
  // button may be pressed, and the outcome is compared. The steps share one handler, so each
  // begins by typing its own text over what the last one left.
  struct Case {
    QString typed;
    bool ended;  // Or still being typed.
    std::function<void()> then;
    QString shown;
    bool payable;
    QString message;
  };
  // The buttons move by 25 between 25 and 10000. From 60 minus gives 35, from 9990 plus stops at
  // 10000, and from 49 minus leaves the amount as it is, since 24 would be too little.
  const auto plus = [&] { deposit.OnPlusBtnClick(); };
  const auto minus = [&] { deposit.OnMinusBtnClick(); };
  // Adds to the amount in the field: 9950 + 100 = 10050 is cut to 10000 and reported. An empty
  // field whose edit has not ended gives 25 with the message about the minimum.
  const auto quick = [&] { deposit.AddDepositAmount(100); };
  const auto preset = [&] { deposit.OnSetDefaultValueInputFld(20000); };
  const auto left = [&] { deposit.OnEndEditValueInputFld(); };
  const std::vector<Case> cases = {
      {"", true, plus, "25", true, ""},
      {"9990", true, plus, "10000", true, ""},
      {"49", true, minus, "49", true, ""},
      {"50", true, minus, "25", true, ""},
      {"60", true, minus, "35", true, ""},
      {"0050", true, left, "50", true, ""},
      // The end of an edit brings the amount within its limits; what is no whole number is 0.
      {"5", true, {}, "25", true, ""},
      {"20000", true, {}, "10000", true, ""},
      {"99999999999999999999", true, {}, "10000", true, ""},
      {"12.5", true, left, "0", false, ""},
      {"", true, {}, "0", false, ""},
      // While typing, only the most is enforced.
      {"5", false, {}, "5", false, ""},
      {"12.5", false, {}, "12.5", false, ""},
      {"20000", false, {}, "10000", true, ""},
      {"", false, quick, "25", true, "minimum amount limit is reached."},
      {"12.5", false, quick, "100", true, ""},
      {"9950", true, quick, "10000", true, "maximum amount limit is reached."},
      {"100", true, preset, "10000", true, ""},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.typed.toStdString() + (step.ended ? " ended" : " typed"));
    deposit.OnEditValueInputFld(step.typed);
    if (step.ended) deposit.OnEndEditInput(step.typed);
    if (step.then) step.then();
    EXPECT_EQ(deposit.amountText(), step.shown);
    EXPECT_EQ(deposit.canDeposit(), step.payable);
    // The number is compared only where the amount can be paid; in the other rows the text may be
    // empty or "12.5", which is no whole amount.
    if (step.payable) {
      EXPECT_EQ(deposit.amountValue(), step.shown.toInt());
    }
    EXPECT_EQ(deposit.errorCode(), step.message);
    screen->Wait(3);  // the message of a chip goes
  }
  // A preset within the limits is taken as it is, unlike the 20000 above, which was cut.
  deposit.OnSetDefaultValueInputFld(400);
  EXPECT_EQ(deposit.amountValue(), 400);
  EXPECT_TRUE(deposit.canDeposit());
}

// What the field shows is what the button offers and what is ordered, also where the page
// rewrites what was typed.
TEST_F(WalletTest, TheAmountFieldAndTheDepositButtonShowOneAmount) {
  Tap("tab1");  // Add cash
  // Like the case above but through the real field: type, leave with Tab, perhaps press a chip,
  // then compare the field, the button and the message.
  struct Case {
    QString typed;
    const char* chip;
    QString shown;
    bool payable;
    QString message;
  };
  // Twenty nines do not fit a 64-bit integer and must still come out as the largest amount. With
  // the empty text the Tab has already made the amount 0, so the chip gives 0 + 100 = 100 and no
  // message.
  const Case cases[] = {
      {"12.5", nullptr, "0", false, ""},
      {"5", nullptr, "25", true, ""},
      {QString(20, '9'), nullptr, "10000", true, ""},
      {"", "quick100", "100", true, ""},
      {"9950", "quick100", "10000", true, "maximum amount limit is reached."},
      {"150", "quick500", "650", true, ""},
  };
  // Reads the text of the inner input item, which is what the player sees, and not the amount that
  // the page holds.
  const auto shown = [&] {
    return screen->Find("amountInput")->property("input").value<QObject*>()->property("text");
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.typed.toStdString());
    screen->Type("amountInput", step.typed);
    screen->Press(Qt::Key_Tab);
    if (step.chip) Tap(step.chip);
    EXPECT_EQ(shown(), step.shown);
    EXPECT_EQ(screen->Text("depositButton"), "Add ₹" + step.shown);
    EXPECT_EQ(screen->IsEnabled("depositButton"), step.payable);
    EXPECT_EQ(screen->Text("depositError"), step.message);
    // Lets the chip's message go, so that it is not taken for the next row's.
    screen->Wait(3);
  }

  // An amount typed past the most shows the most while it is typed, and that is what is ordered.
  screen->Type("amountInput", "123456");
  EXPECT_EQ(shown(), "10000");
  EXPECT_EQ(screen->Text("depositButton"), "Add ₹10000");
  screen->Press(Qt::Key_Return);
  ASSERT_TRUE(screen->WaitUntil([&] { return !device.system.opened_urls.isEmpty(); }));
  // The ampersand closes the number; without it an order of 100000 would match as well.
  EXPECT_THAT(device.system.opened_urls.back().toStdString(), testing::HasSubstr("amount=10000&"));
}

TEST_F(WalletTest, AnUnpaidOrRefusedDepositIsReportedOnceAndCanBeTriedAgain) {
  Tap("tab1");  // Add cash
  screen->Type("amountInput", "100");
  screen->Click("depositButton");
  screen->Wait(2);
  // Back before paying, with the focus coming and going while the phone looks.
  for (int event = 0; event < 3; ++event) {
    scene->SetApplicationFocus(false);
    scene->SetApplicationFocus(true);
    // Shorter than the check takes, so each new focus event falls into a check that is already
    // running.
    screen->Wait(0.45);
  }
  Alerted("Something went wrong, try again later.");
  screen->Wait(5);
  EXPECT_FALSE(screen->Shows("alertPopup")) << "one check for the attempt";
  ASSERT_TRUE(screen->Shows("depositPage"));
  // The amount is still in the field, so the player can try again without typing.
  EXPECT_EQ(screen->Text("amountInput"), "100");

  screen->Click("depositButton");
  screen->Wait(2);
  // The player cancels on the operator's page, and the phone learns of it only when the focus
  // returns.
  ASSERT_TRUE(web.Answer(PaymentForm("cancel")).body.contains("Payment cancelled"));
  ComeBack();
  Alerted("Payment failed");
  EXPECT_EQ(services.Deposits(id), 0);

  client.SetFault(http::MemoryClient::Fault::Unreachable);
  screen->Click("depositButton");
  // Long enough for the phone to give up on the unreachable services and report it.
  screen->Wait(25);
  Alerted("Payment page is down, Please try again later.");
  EXPECT_FALSE(screen->Shows("loadingPage"));
  client.SetFault(http::MemoryClient::Fault::None);
  EXPECT_TRUE(screen->IsEnabled("depositButton"));
  // Two pages for three presses: the failed third order did not open the browser.
  EXPECT_EQ(device.system.opened_urls.size(), 2);
}

// The player need not come back by way of the focus: the page always offers a way out, which
// ends the order at the operator, so that the history says what the alert says.
TEST_F(WalletTest, AWaitForThePaymentEndsWithOneCheckByBackOrClose) {
  // Asks the services for one payment from the top of the player's list, which is the attempt just
  // made.
  const auto newest = [&] { return services.domain().payments.List(id, 0, 1).at(0).status; };
  for (const QString way_out : {"back", "depositCancel", "depositClose"}) {
    SCOPED_TRACE(way_out.toStdString());
    Tap("tab1");  // Add cash
    screen->Type("amountInput", "100");
    screen->Click("depositButton");
    screen->Wait(2);
    ASSERT_TRUE(screen->Shows("depositWaiting"));
    EXPECT_FALSE(screen->Shows("loadingPage"));
    EXPECT_FALSE(screen->Shows("paymentAddress")) << "the browser has the page";
    screen->Shot("wallet_deposit_waiting");
    // Pending before the way out is taken, so the later Cancelled is the work of this press.
    ASSERT_EQ(newest(), services::Payment::Status::Pending);
    way_out == "back" ? screen->Back() : screen->Click(way_out);
    // The extra presses must neither start a second check nor raise a second alert.
    screen->Back();  // Pressed again while the cancel is on its way.
    screen->Wait(0.5);
    screen->Back();  // And while the check runs.
    Alerted("Payment failed");
    EXPECT_EQ(newest(), services::Payment::Status::Cancelled);
    screen->Wait(3);
    EXPECT_FALSE(screen->Shows("alertPopup")) << "one check for the attempt";
    EXPECT_FALSE(screen->Shows("loadingPage"));
    EXPECT_FALSE(screen->Shows("depositPage"));
  }
  EXPECT_EQ(services.Deposits(id), 0);

  // Paid in the browser just before the cancel: the payment stands and is reported.
  Tap("tab1");
  screen->Type("amountInput", "100");
  screen->Click("depositButton");
  screen->Wait(2);
  // The services take the payment while the phone is still waiting and knows nothing of it.
  ASSERT_TRUE(web.Answer(PaymentForm("pay")).body.contains("Payment received"));
  Tap("depositCancel");
  // A cancel that comes too late does not undo the payment: 100 and the first deposit's 10% make
  // 110.
  Alerted("Rs.110 deposited successfully");
  EXPECT_EQ(newest(), services::Payment::Status::Success);
}

TEST_F(WalletTest, ABrowserThatCannotOpenLeavesTheAddressOfThePaymentPageToCopy) {
  // Opening an address now fails, so the page has to show it as text.
  device.system.browser = false;
  Tap("tab1");  // Add cash
  Tap("quick500");
  screen->Click("depositButton");
  screen->Wait(2);
  EXPECT_FALSE(screen->Shows("loadingPage"));
  ASSERT_TRUE(screen->Shows("depositWaiting"));
  ASSERT_TRUE(screen->Shows("paymentAddress"));
  screen->Shot("wallet_deposit_address");
  const QString address = screen->Property("paymentAddress", "text").toString();
  EXPECT_TRUE(address.startsWith(player().PaymentCollectUrl + "?amount=500"))
      << address.toStdString();
  // Opened in a browser elsewhere and paid there.
  device.system.opened_urls << address;
  // PaymentForm reads the last opened address, which is why the copied one was added to that list
  // by hand.
  ASSERT_TRUE(web.Answer(PaymentForm("pay")).body.contains("Payment received"));
  // No focus event comes back from a browser elsewhere, so the player starts the check with this
  // button.
  Tap("depositCheck");
  Alerted("Rs.550 deposited successfully");
  EXPECT_EQ(services.Deposits(id), 550);
}

TEST_F(WalletTest, TheWalletReadsTheIdentityStatusAgainWhenItOpens) {
  Tap("walletTab");
  EXPECT_EQ(screen->Text("kycStatus"), "KYC: NOT UPLOADED");
  screen->Back();
  // As the operator's approval writes it.
  services.domain().data.Set(id, services::Store::User, "KYCStatus", "2");
  // The status changed only at the services, and the phone was neither restarted nor told, so the
  // new text proves that opening the wallet reads the record again.
  Tap("walletTab");
  EXPECT_EQ(screen->Text("kycStatus"), "KYC: APPROVED");
}

TEST_F(WalletTest, AWithdrawalTheOperatorRefusesTakesTheFailurePath) {
  auto& withdraw = scene->Get<WithdrawHandeler>();
  services.Fund(id, 500, Purse::Winnings);
  // The money was added at the services; without this the phone would still see no winnings and
  // refuse by itself.
  scene->Get<BackendManager>().data.FetchPlayerReadOnlyData();
  withdraw.ShowMe();  // As a phone that skips the gate would.
  screen->Settle();
  screen->Type("withdrawAmount", "150.5");
  screen->Click("withdrawButton");
  // A fraction is stopped on the phone, before any request is sent.
  EXPECT_EQ(screen->Text("withdrawError"), "Withdraw amount must be whole rupees");
  screen->Wait(3);

  // Two kinds of failure: the real address, which refuses a player without approved details, and a
  // host whose answer is no JSON. The list copies the real address before the loop begins to
  // overwrite it.
  for (const QString& address : {record().PaymentWithdrawUrl, Answering("<html>busy</html>")}) {
    SCOPED_TRACE(address.toStdString());
    record().PaymentWithdrawUrl = address;
    screen->Type("withdrawAmount", "150");
    Tap("withdrawButton");
    Alerted("Something wrong, please try again later!");
    // The button stays closed for a moment after a failure, which keeps a quick second press from
    // sending the request twice.
    EXPECT_FALSE(screen->IsEnabled("withdrawButton"));
    screen->Wait(3);
    EXPECT_TRUE(screen->IsEnabled("withdrawButton")) << "and then it works again";
  }
  // Neither failure may take anything from the winnings.
  EXPECT_EQ(services.Winnings(id), 500);
}

// Leaving the field writes the amount plainly and judges it as typing does, so the field never
// holds more than one request may ask; the request still asks no more than the winnings.
TEST_F(WalletTest, LeavingTheWithdrawalFieldBringsTheAmountWithinTheLargestRequest) {
  auto& withdraw = scene->Get<WithdrawHandeler>();
  services.Fund(id, 500, Purse::Winnings);
  scene->Get<BackendManager>().data.FetchPlayerReadOnlyData();
  withdraw.ShowMe();
  screen->Settle();
  // 5000 is cut to 1000 and can be requested although only 500 were won, since the field does not
  // look at the balance. 50 is a whole amount but below the least of 100, and text that is no
  // number becomes 0.
  for (const auto& [typed, shown, can_request] :
       std::vector<std::tuple<QString, QString, bool>>{{"5000", "1000", true},
                                                       {"0999", "999", true},
                                                       {"50", "50", false},
                                                       {"letters", "0", false},
                                                       {"", "0", false}}) {
    SCOPED_TRACE(typed.toStdString());
    withdraw.OnEndEditInput(typed);
    EXPECT_EQ(withdraw.amountText(), shown);
    EXPECT_EQ(withdraw.canRequest(), can_request);
  }
  withdraw.OnEndEditInput("5000");
  screen->Settle();
  screen->Click("withdrawButton");
  // Here the balance is compared: 1000 is more than the 500 won, so the press is refused and the
  // money stays.
  EXPECT_EQ(screen->Text("withdrawError"), "Low balance");
  screen->Wait(3);
  EXPECT_EQ(services.Winnings(id), 500);
}

// The request leaves a second after its token is stored, and is given 20 seconds to be answered.
TEST_F(WalletTest, AWithdrawalWaitsTwentySecondsForItsAnswer) {
  using Fault = http::MemoryClient::Fault;
  services.Fund(id, 500, Purse::Winnings);
  scene->Get<BackendManager>().data.FetchPlayerReadOnlyData();
  screen->Settle();
  // The operator's answer, which the services would give only to an approved player.
  record().PaymentWithdrawUrl = Answering(R"({"code": 200})");
  // The reply with a round trip of 19.8 seconds is due 20.8 after the press, just inside the
  // limit; the lost request runs out at 21.
  for (const auto& [round_trip, fault, message] : std::vector<std::tuple<double, Fault, QString>>{
           {19.8, Fault::None, "Withdraw amount request sent successfully"},
           {0, Fault::LoseRequests, "Something wrong, please try again later!"}}) {
    SCOPED_TRACE(message.toStdString());
    scene->Get<WithdrawHandeler>().ShowMe();
    screen->Settle();
    screen->Type("withdrawAmount", "100");
    client.SetRoundTrip(round_trip);
    client.SetFault(fault);
    screen->Click("withdrawButton");
    // At 20.7 seconds both cases must still be waiting. The further 0.4 lead to 21.1, past the
    // late reply and past the limit.
    screen->Wait(1 + 19.7);
    EXPECT_TRUE(screen->Shows("loadingPage"));
    EXPECT_FALSE(screen->Shows("alertPopup"));
    screen->Wait(0.4);
    // Brought back to normal before the alert is handled, so that requests made after it are not
    // delayed or lost.
    client.SetRoundTrip(0);
    client.SetFault(Fault::None);
    Alerted(message);
    EXPECT_FALSE(screen->Shows("loadingPage"));
    screen->Wait(3);
  }
}

TEST_F(WalletTest, TheHistoryComesAPageAtATimeAndDropsWhatComesTooLate) {
  services::Domain& domain = services.domain();
  // The amounts run from 25 to 36 rupees, so each order can be told by its amount. The token is
  // stored before each order because the order names it.
  for (int order = 0; order < 12; ++order) {
    const QString token = "t" + QString::number(order);
    domain.data.SetFromPhone(id, "DepositPlayerToken", token, services::Visibility::Private);
    domain.payments.OrderDeposit({id, token}, (25 + order) * services::kRupee);
  }
  Tap("walletTab");
  Tap("walletHistory");
  const auto& history = scene->Get<TransacHistoryPanelHandler>();
  EXPECT_TRUE(screen->Shows("historyRow0"));
  // The first page holds ten of the twelve orders, and "more" adds the remaining two.
  EXPECT_EQ(history.rows().size(), 10);
  Tap("moreButton");
  EXPECT_FALSE(screen->Shows("moreButton")) << "the last page";
  EXPECT_EQ(history.rows().size(), 12);
  // 25 + 11 = 36 is the order made last.
  EXPECT_EQ(history.rows()[0].toMap()["transaction_amount"], "36") << "the newest first";

  client.SetRoundTrip(3);
  screen->Back();
  screen->Click("walletHistory");
  // With a round trip of 3 seconds the reply is still on its way when the page is closed below.
  screen->Wait(2);
  ASSERT_TRUE(screen->Shows("loadingPage"));
  scene->Get<TransacHistoryPanelHandler>().HideMe();  // The back key waits for the loading page.
  screen->Wait(0.1);
  EXPECT_FALSE(screen->Shows("loadingPage")) << "closing ends the wait";
  // The reply arrives within this wait, after the page has gone, and must not fill the list.
  screen->Wait(5);
  EXPECT_TRUE(history.rows().isEmpty()) << "the late reply";
  client.SetRoundTrip(0);

  // A body that is no JSON has no code 200, and lists nothing; only the code 201 is an error.
  record().PaymentTransactionUrl = Answering("Service unavailable");
  Tap("walletHistory");
  EXPECT_FALSE(screen->Shows("alertPopup"));
  EXPECT_FALSE(screen->Shows("loadingPage"));
  EXPECT_TRUE(history.rows().isEmpty());
  screen->Back();
  // An answer with the code 201 does raise the alert, unlike the body without JSON above.
  record().PaymentTransactionUrl = Answering(R"({"code": 201, "message": "busy"})");
  Tap("walletHistory");
  Alerted("Error Fetching Transaction History");
}

TEST_F(WalletTest, IdentityCardsAreCheckedAndAFailedUploadCanBeTriedAgain) {
  auto& kyc = scene->Get<KycVerificationHandler>();
  Tap("walletTab");
  Tap("walletKyc");
  struct Case {
    QString aadhaar, pan;
    QString message;
  };
  // Each row passes the check that stopped the one before and fails at the next: no number, a
  // number beginning with 1, then a good number without a photo. The Aadhaar card is judged before
  // the PAN, so the PAN given in these rows is not reached.
  const std::vector<Case> cases = {
      {"", "ABCDE1234F", "Aadhaar number cannot be empty"},
      {"123456789012", "ABCDE1234F", "Enter valid aadhaar number"},
      {"234567890123", "ABCDE1234F", "Aadhaar card image cannot be empty"},
  };
  EXPECT_FALSE(kyc.Kycsubmitbuttonclick);
  for (const Case& step : cases) {
    kyc.SetAadhaarText(step.aadhaar);
    kyc.SetPanText(step.pan);
    Tap("kycSubmit");
    EXPECT_EQ(screen->Text("kycNotice"), step.message);
  }
  EXPECT_TRUE(kyc.Kycsubmitbuttonclick) << "a refused press counts too";
  TakePhoto("aadhaarPhoto", "aadhaar");
  // With the first card complete the PAN is judged: empty, a digit in front, a letter too many,
  // and last a good number that lacks its photo.
  for (const QString pan : {"", "1ABCDE1234F", "ABCDE1234FG", "ABCDE1234F"}) {
    kyc.SetPanText(pan);
    Tap("kycSubmit");
    EXPECT_EQ(screen->Text("kycNotice"), pan.isEmpty()         ? "Pan number cannot be empty"
                                         : pan == "ABCDE1234F" ? "Pan card image cannot be empty"
                                                               : "Enter valid Pan number");
  }
  TakePhoto("panPhoto", "pan");

  // Kept so that the real upload address can be put back after the canned refusal.
  const QString upload = record().FileUploadUrl;
  record().FileUploadUrl = Answering(R"({"code": 201, "message": "The photo is too large"})");
  Tap("kycSubmit");
  // The operator's own message is shown to the player, and the page stays open for another try.
  EXPECT_EQ(screen->Text("kycNotice"), "The photo is too large");
  EXPECT_TRUE(screen->Shows("kycPage"));
  record().FileUploadUrl = upload;
  // A copy of the card records. With one of them removed the submit has to stop with a notice;
  // putting them back lets the same form go through.
  KYCDetailsList cards = record().KYCDetails;
  record().KYCDetails.pop_back();
  Tap("kycSubmit");
  EXPECT_EQ(screen->Text("kycNotice"), "The card records could not be loaded, try again");
  record().KYCDetails = cards;
  Tap("kycSubmit");
  EXPECT_TRUE(screen->WaitUntil([&] { return !screen->Shows("kycPage"); }));
  // The phone's record carries the new status once the upload has been accepted.
  EXPECT_EQ(player().KYCDetails.front().CardStatus, KYCStatusState::PENDING_FOR_APPROVAL);
}

TEST_F(WalletTest, ThePhotosOfOneAccountAreForgottenAtLogout) {
  Tap("walletTab");
  Tap("walletKyc");
  TakePhoto("panPhoto", "pan");
  EXPECT_TRUE(scene->Get<KycVerificationHandler>().panTaken());
  // Logs out through the gates while the page is still open, without passing through the lobby.
  scene->Get<SignInGates>().LogOut();
  screen->Settle();
  EXPECT_FALSE(scene->Get<KycVerificationHandler>().panTaken());
}

TEST_F(WalletTest, TheBankIsLookedUpByItsCodeAndARefusedSaveChangesNothing) {
  auto& bank = scene->Get<BankHandeler>();
  Tap("walletTab");
  Tap("walletBank");
  struct Case {
    QString code, message, bank;
  };
  // The first code has a 1 where an IFSC code has a 0 in fifth place. The second is well formed
  // but belongs to no known bank, and the third shows that the last six characters may be letters.
  const std::vector<Case> cases = {
      {"BREN1001234", "Invalid IFSC code", ""},
      {"ZZZZ0123456", "Invalid IFSC code", ""},
      {"MONS0ABC123", "", "Monsoon Test Co-operative"},
  };
  for (const Case& step : cases) {
    bank.SetIfsc(step.code);
    // Validates what the form has kept, not the text that was set.
    bank.ValidateIFSCCode(bank.ifsc());
    screen->Settle();
    EXPECT_EQ(screen->Text("bankNotice"), step.message) << step.code.toStdString();
    EXPECT_EQ(bank.branch(), step.bank);
    // Lets the notice go before the next code is tried.
    screen->Wait(2);
  }

  bank.SetAccountName("ab");
  Tap("bankSubmit");
  EXPECT_EQ(screen->Text("bankNotice"), "Min of 3 character needed for acccount holder name");
  bank.SetAccountName("Asha Rao");
  bank.SetAccountNumber("12345678");
  Tap("bankSubmit");
  EXPECT_EQ(screen->Text("bankNotice"), "Invalid account number");

  bank.SetAccountNumber("777777777777");
  // A branch of 101 characters passes the form and is turned down only when it is saved, which
  // tests the failing save.
  bank.SetBranch(QString(101, 'B'));
  Tap("bankSubmit");
  EXPECT_EQ(screen->Text("bankNotice"), "Something wrong, please try again later!");
  EXPECT_EQ(player().GetAccountNumber(), "") << "the record waits for the backend";
  EXPECT_TRUE(screen->IsEnabled("bankSubmit"));

  // Takes the services off the web. A lookup that cannot be answered must not be reported as an
  // invalid code.
  web.Withdraw(QUrl("http://127.0.0.1:8470"));
  bank.ValidateIFSCCode("BREN0001234");
  screen->Settle();
  EXPECT_EQ(screen->Text("bankNotice"), "Unable to validate IFSC code now, try again");
}

// What the form cannot hold is refused with a reason, and what it keeps is what it shows and saves.
TEST_F(WalletTest, TheBankFormSaysWhyItRefusesWhatWasTypedAndSavesWhatItShows) {
  Tap("walletTab");
  Tap("walletBank");
  // The text inside the input item, which could differ from what the page has kept.
  const auto shown = [&](const QString& field) {
    return screen->Find(field)->property("input").value<QObject*>()->property("text").toString();
  };
  // Presses the button and returns the notice, so each use is another try at saving.
  const auto submitted = [&] {
    Tap("bankSubmit");
    return screen->Text("bankNotice");
  };
  EXPECT_EQ(submitted(), "Name field can't be empty");

  screen->Type("bankHolder", "राहुल कुमार");
  screen->Settle();
  EXPECT_EQ(screen->Text("bankNotice"), "Only English letters and spaces can be used in the name");
  // The letters are refused and the space between the two words is kept. A name of one space then
  // counts as empty when it is submitted, and the field is cleared.
  EXPECT_EQ(shown("bankHolder"), " ") << "the field shows what the page kept";
  EXPECT_EQ(submitted(), "Name field can't be empty");
  EXPECT_EQ(shown("bankHolder"), "");
  screen->Wait(2);

  screen->Type("bankHolder", " rahul kumar");
  screen->Settle();
  EXPECT_EQ(screen->Text("bankNotice"), "");
  struct Case {
    QString account, message;
  };
  // Eight digits are too few and nineteen too many, while the eighteen used below are accepted.
  // Letters and inner spaces have a message of their own, and are not silently dropped.
  const std::vector<Case> cases = {
      {"12345678", "Invalid account number"},
      {"12345ABC901", "Account number can have digits only"},
      {"1234 5678 9012", "Account number can have digits only"},
      {QString(24, '4'), "Invalid account number"},
      {QString(19, '4'), "Invalid account number"},
  };
  for (const Case& step : cases) {
    screen->Type("bankAccount", step.account);
    EXPECT_EQ(submitted(), step.message) << step.account.toStdString();
    // A refused account number leaves the name as it is, with the leading space removed and in
    // capitals.
    EXPECT_EQ(shown("bankHolder"), "RAHUL KUMAR");
    screen->Wait(2);
  }
  // A space at the end is dropped, unlike one between the digits, and the eighteen digits are
  // saved without it.
  screen->Type("bankAccount", QString(18, '4') + ' ');
  screen->Type("bankIfsc", "bren0001234");
  screen->Press(Qt::Key_Tab);
  screen->Settle();
  ASSERT_EQ(screen->Text("bankName"), "Brenvale Test Bank");
  Tap("bankSubmit");
  ASSERT_TRUE(screen->WaitUntil([&] { return player().GetAccountNumber() != ""; }));
  EXPECT_EQ(player().GetAccountName(), "RAHUL KUMAR");
  EXPECT_EQ(player().GetAccountNumber(), QString(18, '4'));
}

TEST_F(WalletTest, APickedPictureIsTakenForTheLastCardAskedForWhileThePageIsShown) {
  auto& kyc = scene->Get<KycVerificationHandler>();
  auto& bridge = scene->Get<MobileNativeManager>();
  QFile file(Photo("picked"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray picture = file.readAll();
  // Sent before the page has been opened, so it must not count for either card later.
  Q_EMIT bridge.OnImagePicked(picture, 64, 40);
  Tap("walletTab");
  Tap("walletKyc");
  EXPECT_FALSE(kyc.panTaken() || kyc.aadhaarTaken()) << "nothing is taken while the page is hidden";

  Tap("panPhoto");
  // Bytes that cannot be read as a picture leave the card without a photo.
  Q_EMIT bridge.OnImagePicked("not a picture", 1, 1);
  EXPECT_FALSE(kyc.panTaken());
  // The PAN button was the last one pressed, so the picture goes to that card and not to the
  // other.
  Q_EMIT bridge.OnImagePicked(picture, 64, 40);
  EXPECT_TRUE(kyc.panTaken());
  EXPECT_FALSE(kyc.aadhaarTaken());
  EXPECT_EQ(kyc.panUploadMessage(), "Image Uploaded");

  // The code -1 gives no notice and the code 3 does. The silent one comes first, while the notice
  // is still empty.
  const std::pair<int, QString> kErrors[] = {{-1, ""}, {3, "Image capturing failed"}};
  for (const auto& [code, notice] : kErrors) {
    Q_EMIT bridge.OnImagePickedError(code, "closed");
    EXPECT_EQ(screen->Text("kycNotice"), notice) << code;
  }

  // A photo that cannot be taken is reported until another notice takes its place.
  screen->Wait(5);
  EXPECT_EQ(screen->Text("kycNotice"), "Image capturing failed");
  Tap("kycSubmit");
  // The notice of the refused submit takes the place of the camera's, and unlike that one it is
  // gone after five seconds.
  EXPECT_NE(screen->Text("kycNotice"), "Image capturing failed");
  screen->Wait(5);
  EXPECT_EQ(screen->Text("kycNotice"), "");
  // A busy camera fails at the press, and that notice stays up as well.
  device.camera.busy = true;
  Tap("panPhoto");
  screen->Wait(5);
  EXPECT_EQ(screen->Text("kycNotice"), "Image capturing failed");
}

TEST_F(WalletTest, ASavedBankHidesItsPageAndOpensNoOtherAndItsMenuShowsTheHistory) {
  auto& bank = scene->Get<BankHandeler>();
  const UIController& ui = scene->Get<UIController>();
  bank.ShowMe();
  bank.SetAccountName("Asha Rao");
  bank.SetAccountNumber("123456789012");
  bank.SetIfsc("BREN0001234");
  bank.ValidateIFSCCode(bank.ifsc());
  screen->Settle();
  // Checked before the press, so that the true below comes from this submit.
  EXPECT_FALSE(bank.bankDetailsUpdated);
  Tap("bankSubmit");
  EXPECT_TRUE(bank.bankDetailsUpdated);
  ASSERT_TRUE(screen->WaitUntil([&] { return !bank.IsShown(); }));
  // The page was opened without the wallet behind it, and closing it must not bring the wallet up.
  EXPECT_FALSE(UIController::IsShown(ui.WalletScreen));
  EXPECT_EQ(player().GetAccountNumber(), "123456789012");
  // The saved account locks the form, and a list that comes back empty leaves it locked.
  for (const bool emptied : {false, true}) {
    // The second round empties the phone's list of accounts; the form must stay locked because an
    // account was saved before.
    if (emptied) record().BankDetails.clear();
    bank.ShowMe();
    EXPECT_FALSE(bank.editable()) << emptied;
    bank.HideMe();
  }

  UIController::Show(ui.DepositPanel);
  // The menu button has to close the deposit panel as well as open the history, so the two do not
  // lie on top of each other.
  bank.OnMenuButtonClicked();
  EXPECT_TRUE(UIController::IsShown(ui.TransactionHistory));
  EXPECT_FALSE(UIController::IsShown(ui.DepositPanel));
}

TEST_F(WalletTest, TheWithdrawGateSaysWhatIsMissing) {
  Tap("walletTab");
  // The identity is judged before the bank: the first two rows have a good account and still fail.
  // A card to be uploaded again counts like one that is missing.
  for (const auto& [kyc, account, approved, message] :
       std::vector<std::tuple<KYCStatusState, QString, bool, QString>>{
           {KYCStatusState::PENDING_FOR_APPROVAL, "1", true,
            "KYC details must get approved to proceed further"},
           {KYCStatusState::REUPLOAD, "1", true, "KYC details required to proceed further"},
           {KYCStatusState::APPROVED, "", true, "Bank details required to proceed further"},
           {KYCStatusState::APPROVED, "1", false,
            "Bank details must get approved to proceed further"}}) {
    // Changed only on the phone, as this gate is the phone's own decision.
    record().KYCStatus = kyc;
    record().BankDetails = {{.AccNumber = account, .BankStatus = approved}};
    Tap("walletWithdraw");
    Alerted(message);
  }
  // No bank record at all gets the same answer as a record with an empty account number.
  record().BankDetails.clear();
  Tap("walletWithdraw");
  Alerted("Bank details required to proceed further");
  EXPECT_FALSE(screen->Shows("withdrawPage"));
}

struct PaymentDemoTest : PhoneTest {
  // The demo is chosen in the settings, which take effect only with a new start of the phone.
  PaymentDemoTest() {
    settings.demo = PhoneDemo::Payment;
    Restart();
  }

  // The link of the page's own that carries this text.
  QString Link(const QString& text) {
    static const QRegularExpression links(R"re(href="([^"]+)"[^>]*>([^<]+)<)re");
    for (const QRegularExpressionMatch& link :
         links.globalMatch(scene->Get<PaymentWebView>().richText())) {
      if (link.captured(2) == text) return link.captured(1).replace("&amp;", "&");
    }
    ADD_FAILURE() << "No link " << text.toStdString();
    return {};
  }

  void Open() {
    Tap("paymentBtn");
    ASSERT_TRUE(screen->Shows("paymentWebView"));
  }

  // Hands the link straight to the page, so tests can also try addresses that the page does not
  // contain.
  void Follow(const QString& link) {
    scene->Get<PaymentWebView>().FollowLink(link);
    screen->Settle();
  }
};

TEST_F(PaymentDemoTest, ThePageReportsItsOutcomeOnce) {
  Open();
  screen->Shot("wallet_web_view");
  EXPECT_TRUE(screen->Text("webText").contains("This is a test page"));
  // Claims success from another host and must be ignored; the page stays open for the result that
  // follows.
  Follow("webview://elsewhere?isSuccess=true");
  Follow("webview://payment-result?isSuccess=True");
  // The result says "True" with a capital and is reported as a failure. No reason came with it, so
  // the second line is empty.
  EXPECT_EQ(screen->Text("resultTxt"), "Payment failed\n");
  EXPECT_FALSE(screen->Shows("paymentWebView"));

  Open();
  Tap("webViewClose");
  // Closing the page counts as an outcome too, with a reason of its own.
  EXPECT_EQ(screen->Text("resultTxt"), "Payment failed\nUser cancelled payment");

  Open();
  Follow(Link("Decline"));
  EXPECT_EQ(screen->Text("resultTxt"), "Payment failed\nPayment declined");

  Open();
  Follow(Link("Pay"));
  // The page is given up once its outcome is known, so nothing is left that could report a second
  // one.
  EXPECT_FALSE(scene->Get<PaymentWebView>().HasPage());
  EXPECT_EQ(screen->Text("resultTxt"),
            "Payment Success\norder id: DEMO-ORDER\npayment id: DEMO-100\namount: 100");
  screen->Shot("wallet_payment_demo");
}

TEST_F(PaymentDemoTest, TheLogDemoCountsTaps) {
  // Takes the place of the payment demo that the fixture chose, hence another restart.
  settings.demo = PhoneDemo::Log;
  Restart();
  // The space key counts as a tap.
  for (int tap = 0; tap < 3; ++tap) screen->Press(Qt::Key_Space);
  EXPECT_EQ(screen->Text("tapCount"), "3");
}

}  // namespace
}  // namespace rummy::test
