#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "accounts/verification/bank_handler.h"
#include "accounts/verification/kyc_handler.h"
#include "accounts/wallet/deposit_handler.h"
#include "accounts/wallet/history_handler.h"
#include "accounts/wallet/withdraw_handler.h"
#include "app/phone_test.h"
#include "backend/gates/sign_in_gates.h"
#include "platform/http/form.h"

namespace rummy::test {
namespace {

using services::Purse;

struct WalletTest : PhoneTest {
  WalletTest() { SignIn(); }

  void SignIn() {
    Tap("guestButton");
    id = player().BackendID;
  }

  // What the player's browser sends from the page that the phone opened: pay or cancel.
  http::Request PaymentForm(const QString& action) {
    const QUrl page(device.system.opened_urls.value(0));
    const QString html = QString::fromUtf8(web.Answer({"GET", page}).body);
    http::Form form;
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
    std::exchange(device.camera.answer, nullptr)(Photo(name));
    screen->Settle();
  }

  void Alerted(const QString& message) {
    ASSERT_TRUE(screen->WaitFor("alertPopup")) << message.toStdString();
    EXPECT_EQ(screen->Text("alertMessage"), message);
    Tap("alertPositive");
  }

  QString id;
  QTemporaryDir photos;
};

TEST_F(WalletTest, CashGoesInThroughThePaymentPageAndOutToTheApprovedBank) {
  Tap("walletTab");
  screen->Shot("wallet");
  Tap("walletDeposit");
  Tap("quick500");
  screen->Shot("wallet_deposit");
  screen->Click("depositButton");
  screen->Wait(2);
  ASSERT_EQ(device.system.opened_urls.size(), 1);
  EXPECT_TRUE(device.system.opened_urls[0].startsWith(player().PaymentCollectUrl + "?amount=500"));
  EXPECT_TRUE(screen->Shows("loadingPage"));
  screen->Back();
  EXPECT_TRUE(screen->Shows("depositPage")) << "the back key waits for the outcome";

  const http::Request pay = PaymentForm("pay");
  for (int press = 0; press < 2; ++press) {
    EXPECT_TRUE(web.Answer(pay).body.contains("Payment received"));
  }
  ComeBack(3);
  Alerted("Rs.550 deposited successfully");
  EXPECT_EQ(services.Deposits(id), 550) << "the first deposit brings a bonus of 10%";
  EXPECT_TRUE(screen->Shows("walletPage"));
  EXPECT_EQ(player().InitialDeposit, 1);

  // A whole cash round belongs to the table's tests; here the winnings are paid in directly.
  services.Fund(id, 700, Purse::Winnings);
  Tap("walletWithdraw");
  EXPECT_EQ(screen->Text("alertMessage"), "KYC details required to proceed further");
  Tap("alertPositive");

  Tap("walletKyc");
  screen->Type("panNumber", "abcde1234f");
  EXPECT_EQ(screen->Text("panNumber"), "ABCDE1234F");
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
  screen->Press(Qt::Key_Tab);
  screen->Settle();
  EXPECT_EQ(screen->Text("bankIfsc"), "BREN0001234");
  EXPECT_EQ(screen->Text("bankName"), "Brenvale Test Bank");
  screen->Shot("wallet_bank");
  Tap("bankSubmit");
  ASSERT_TRUE(screen->WaitUntil([&] { return !screen->Shows("bankPage"); }));
  Tap("walletBank");
  EXPECT_EQ(screen->Text("bankNotice"), "Bank Details is pending for approval");
  EXPECT_EQ(screen->Text("bankHolder"), "ASHA RAO");
  Tap("bankClose");

  ASSERT_TRUE(services.Operate({"approve-identity", id}));
  ASSERT_TRUE(services.Operate({"approve-bank", id}));
  Restart();  // The next day the player opens the app again.
  SignIn();
  Tap("walletTab");
  EXPECT_EQ(screen->Text("kycStatus"), "KYC: APPROVED");
  Tap("walletWithdraw");
  ASSERT_TRUE(screen->Shows("withdrawPage"));
  EXPECT_EQ(screen->Text("withdrawBank"), "Brenvale Test Bank (123456789012)");
  screen->Type("withdrawAmount", "5000");
  EXPECT_EQ(screen->Text("withdrawAmount"), "1000") << "the largest request";
  screen->Click("withdrawButton");
  EXPECT_EQ(screen->Text("withdrawError"), "Low balance");
  screen->Shot("wallet_withdraw");
  screen->Wait(3);
  screen->Type("withdrawAmount", "600");
  Tap("withdrawButton");
  Alerted("Withdraw amount request sent successfully");
  EXPECT_EQ(services.Winnings(id), 100);
  EXPECT_EQ(player().GoldWinningVal, 100) << "the balances are read again";

  Tap("walletHistory");
  ASSERT_TRUE(screen->Shows("historyRow1"));
  screen->Shot("wallet_history");
  EXPECT_FALSE(screen->Shows("historyRow2"));
  EXPECT_FALSE(screen->Shows("moreButton"));
  Tap("historyRow0");
  EXPECT_EQ(screen->Text("info_trans_type"), "Withdraw");
  EXPECT_EQ(screen->Text("info_transaction_amount"), "600");
  Tap("infoDone");
  Tap("historyRow1");
  EXPECT_EQ(screen->Text("info_trans_type"), "Deposit");
  EXPECT_EQ(screen->Text("info_transaction_status"), "Success");
  EXPECT_THAT(services.Audit(), testing::IsEmpty());
}

}  // namespace
}  // namespace rummy::test
