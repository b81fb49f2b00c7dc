/*
 * Sends web requests to the services in memory, and calls their domain object directly where a
 * test needs to set up or read state, to check the rules on access, codes, identity papers, photos
 * and money. Every test begins with one player signed in by device, whose id and ticket the
 * helpers use. A deposit takes a stored payment token, then an order made through the transactions
 * request, then a payment on the page. Time passes when a test advances the clock, and operator
 * commands act on the same domain as the phone's requests.
 */
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "platform/engine/virtual_scheduler.h"
#include "services/api/endpoints.h"
#include "support/printers.h"
#include "support/test_services.h"

namespace rummy::test {
namespace {

using json::Node;
using services::Purse;
using services::Store;

struct Services : testing::Test {
  http::Response Send(const QByteArray& method, const QString& path, const http::Form& fields) {
    http::Request request{method, "http://127.0.0.1:8470" + path};
    request.headers["authorization"] = "Bearer " + ticket.toUtf8();
    // A GET carries the fields in its address and a POST in its body, so tests can pass the same
    // form to either.
    if (method == "GET") request.url.setQuery(http::EncodeForm(fields));
    if (method == "POST") request.body = http::EncodeForm(fields);
    return web.Answer(request);
  }
  // A reply that isn't JSON gives a default Node, so an expected code fails to match and the test
  // goes on.
  Node Api(const QByteArray& method, const QString& path, const http::Form& fields) {
    return Node::Parse(Send(method, path, fields).body).value_or(Node());
  }
  // Takes the ticket as an argument because it also runs while the fixture is being built, before
  // the ticket member has a value. The parse result is used unchecked, so each call made here must
  // be answered with JSON, errors included.
  Node Call(const QString& ticket, const QString& operation, const QString& body) {
    return *Node::Parse(web.Answer({"POST",
                                    "http://127.0.0.1:8470/backend/" + operation,
                                    {{"authorization", "Bearer " + ticket.toUtf8()}},
                                    body.toUtf8()})
                            .body);
  }
  // A money request, after the phone has stored its token.
  http::Form Paying(const QString& token, const QString& amount) {
    // Each call replaces the stored token, even when the returned form is not used. A form made
    // earlier keeps its old token, so the order of these calls matters.
    domain.data.SetFromPhone(id, "DepositPlayerToken", token, services::Visibility::Private);
    return {{"amount", amount}, {"uniqueId", id}, {"paymentToken", token}, {"action", "pay"}};
  }
  Node Upload() {
    return Api("POST", "/api/fileUpload",
               {{"filename", QByteArray("\xff\xd8\xff\xd9").toBase64()},
                {"type", "PAN_CARD"},
                {"BackendID", id}});
  }
  // Each submission spends one upload and shows that one photo on both cards, which the counts in
  // the photo test depend on.
  void SubmitDetails(const QString& pan = "ABCDE1234F", const QString& account = "123456789") {
    const QString photo = Upload()["success"].Text();
    const QString rest =
        R"("CardStatus": 2, "KYCImageModels": [{"PhotoPicUrl": ")" + photo + "\"}]}";
    domain.verification.SubmitIdentity(
        id, *Node::Parse(R"({"Data": [{"CardNumber": ")" + pan + "\", " + rest +
                         R"(, {"CardNumber": "234567890123", "CardType": 1, )" + rest + "]}"));
    domain.verification.SubmitBank(id,
                                   *Node::Parse(R"({"Data": [{"BankName": "B", "AccName": "ASHA",
        "AccNumber": ")" + account + R"(", "IfscCode": "BREN0000001", "BankStatus": true}]})"));
  }
  int PhotosKept() {
    return domain.context.db.Value("SELECT count(*) FROM photos WHERE player = ?", {id}).toInt();
  }

  // The order of these members matters: the web needs the clock, the host needs both, and guest
  // signs in through the web, so the services must be answering by then. The id and the ticket are
  // read from that reply.
  engine::VirtualScheduler clock;
  http::MemoryWeb web{clock};
  TestServices host{clock, web};
  services::Domain& domain = host.domain();
  const Node guest =
      Call({}, "SignInByDevice", R"({"DeviceId": "9876543210", "CreateAccount": true})");
  const QString id = guest["PlayerId"].Text();
  const QString ticket = guest["SessionTicket"].Text();
};

TEST_F(Services, RefuseWhatAPhoneMayNotDo) {
  const QString shared =
      Call({}, "SignInByCustomId", R"({"CustomId": "BRENVALESIGNUPKEY"})")["SessionTicket"].Text();
  // Walks the whole list of table functions, so one added to the list is checked too, for the
  // player's own ticket and for the shared one.
  for (const auto& [name, function] : services::TableFunctions()) {
    for (const QString& caller : {ticket, shared}) {
      EXPECT_EQ(Call(caller, "ExecuteFunction", R"({"FunctionName": ")" + name + "\"}")["errorCode"]
                    .Int(),
                2002);
    }
  }
  // Caller, operation, body and expected code. In these rows 2002 answers a valid ticket asking
  // for what it may not do, 2001 a forged ticket or one offered as a credential, and 1000 a body
  // that is broken or too long.
  const std::tuple<QString, QString, QString, int> calls[] = {
      {ticket, "SetUserData", R"({"Data": {"FullName": "A", "BlockStatus": "0"}})", 2002},
      {ticket, "SetUserData", R"({"Data": {"KYCStatus": "2"}})", 2002},
      {ticket, "SetUserData", R"({"Data": {"SilverVal": "9"}})", 2002},
      {ticket, "VerifySession", "{}", 2002},
      {ticket, "LinkCustomId", R"({"CustomId": "9876543210"})", 2002},
      {shared, "SetUserData", "{}", 2002},
      {shared, "GetUserData", "{}", 2002},
      {"forged", "GetTitleData", "{}", 2001},
      {"", "SignInByCustomId", R"({"CustomId": "9876543210"})", 2003},
      {"", "SignInByCredential", R"({"Credential": ")" + ticket + "\"}", 2001},
      {ticket, "ExecuteFunction", R"({"FunctionName": "Nothing"})", 2004},
      {ticket, "SetUserData", "{", 1000},
      {ticket, "SetUserData", "{}" + QString(600000, ' '), 1000},
  };
  for (const auto& [caller, operation, body, code] : calls) {
    EXPECT_EQ(Call(caller, operation, body)["errorCode"].Int(), code)
        << body.left(60).toStdString();
  }
  // The name came in the same request as a forbidden key: the whole write is dropped, not just the
  // forbidden part.
  EXPECT_EQ(domain.data.Get(id, Store::User, "FullName"), "");
}

TEST_F(Services, ShowOnlyThePublicKeysOfAnotherPlayer) {
  const QString other = domain.sign_in.CreatePlayer();
  // The phone asks for Public, yet the key stays hidden from others: the owner's wish alone
  // doesn't publish it.
  domain.data.SetFromPhone(other, "DeviceID", "secret", services::Visibility::Public);
  const Node data = Call(ticket, "GetUserData", R"({"PlayerId": ")" + other + "\"}")["Data"];
  EXPECT_TRUE(data.Has("ReferralCode"));
  EXPECT_FALSE(data.Has("DeviceID"));
}

TEST_F(Services, CodesExpireAndAreRationed) {
  const http::Form number = {{"EmailMobile", "9876543210"}};
  // Five codes are sent, numbered 0 to 4, and the sixth request is refused.
  for (int sent = 0; sent < 6; ++sent)
    EXPECT_EQ(Api("POST", "/api/generateOtp", number)["code"] == 200, sent < 5);
  clock.Advance(301);
  // The code checked is the right one, so its age is the only thing against it.
  EXPECT_EQ(domain.codes.Check("9876543210", host.LatestCode("9876543210"), "127.0.0.1"),
            services::OneTimeCodes::Verdict::Expired);
}

TEST_F(Services, TheOperatorApprovesOnlyTheRecordsItWasShown) {
  SubmitDetails("ABCDE1234F", "111111111111");
  const QStringList seen = services::RunOperatorCommand(domain, {"details", id}).lines;
  ASSERT_EQ(seen.size(), 3);
  EXPECT_TRUE(seen[1].startsWith("identity ") && seen[1].contains("ABCDE1234F"));
  EXPECT_TRUE(seen[2].startsWith("bank ") && seen[2].contains("111111111111"));
  // The second word of the line is the record's fingerprint, which an approval has to name.
  const QString identity = seen[1].section(' ', 1, 1);
  const QString bank = seen[2].section(' ', 1, 1);

  // New details replace the ones the operator saw. The fingerprints read above no longer match, so
  // approving with them must fail and leave both records pending.
  SubmitDetails("ZZZZZ9999Z", "999999999999");
  EXPECT_FALSE(host.Operate({"approve-identity", id, identity}));
  EXPECT_FALSE(host.Operate({"approve-bank", id, bank}));
  EXPECT_FALSE(host.Operate({"approve-bank", id})) << "a fingerprint is needed";
  EXPECT_EQ(domain.verification.Summary(id), "identity pending, bank pending");

  EXPECT_TRUE(host.Approve("identity", id));
  EXPECT_TRUE(host.Approve("bank", id));
  EXPECT_EQ(domain.verification.Summary(id), "identity approved, bank approved");
}

TEST_F(Services, OnlyTheCurrentCardsPhotosAreKeptAndAPlayerSendsAFewADay) {
  for (int submission = 0; submission < 6; ++submission) {
    SubmitDetails(QString("ABCDE%1F").arg(1000 + submission));
    // Each submission uploads a new photo, and the one that the replaced cards showed is dropped.
    EXPECT_EQ(PhotosKept(), 1) << "both cards show the one photo";
  }
  // The submissions above used six uploads already, so six more pass, twelve for the day, and the
  // last two are refused.
  for (int upload = 0; upload < 8; ++upload) EXPECT_EQ(Upload()["code"] == 200, upload < 6);
  // One photo on the cards and six loose ones.
  EXPECT_EQ(PhotosKept(), 7) << "and the latest six that no card shows yet";
  const Node refused = Upload();
  EXPECT_NE(refused["code"], 200);
  EXPECT_EQ(refused["message"], "Too many photos were sent today. Try again tomorrow.");

  const QString shown = services::RunOperatorCommand(domain, {"details", id}).lines[1];
  // Takes the photo's address out of the operator's line, up to the closing quote; its last part
  // is the name the photo is kept under.
  const QString photo = QRegularExpression(R"(http[^"]*)").match(shown).captured();
  EXPECT_TRUE(domain.photos.Find(QUrl(photo).fileName())) << "the operator can still look";
  clock.Advance(24 * 3600);
  EXPECT_EQ(Upload()["code"], 200);
}

TEST_F(Services, CreditADepositOnceAndListIt) {
  // Markup in the name, to see below that the payment page escapes it.
  domain.accounts.SetDisplayName(id, "<b>Asha</b>");
  const http::Form deposit = Paying("first", "100");
  EXPECT_FALSE(Send("POST", "/pay", deposit).Ok()) << "there is no order yet";
  // This request makes the order that the page can then take payment for; before it, the payment
  // fails.
  ASSERT_TRUE(Send("GET", "/api/transactions", deposit).Ok());
  // Called for its effect alone: the stored token moves on, as when the phone opens its history,
  // and the payment page must still work with the older one.
  Paying("of the history", "");
  EXPECT_TRUE(Send("GET", "/pay", deposit).body.contains("&lt;b&gt;Asha"));
  for (int press = 0; press < 2; ++press) EXPECT_TRUE(Send("POST", "/pay", deposit).Ok());
  // 100 paid and 10 of bonus. The second press is answered as a success too, but adds nothing.
  EXPECT_EQ(host.Deposits(id), 110) << "with the bonus of a first deposit";
  EXPECT_EQ(domain.data.Get(id, Store::User, "LatestPaymentStatus"), "1");

  for (int order = 0; order < 10; ++order)
    Send("GET", "/api/transactions", Paying(QString::number(order), "25"));
  // Eleven orders by now, the newest first and ten to a page, so the second page holds just the
  // oldest: the paid one.
  const Node page =
      Api("GET", "/api/transactions/2", {{"uniqueId", id}, {"paymentToken", "9"}})["success"];
  ASSERT_EQ(page["data"].items().size(), 1u);
  EXPECT_EQ(page["data"].items()[0]["transaction_status"].Text(), "Success");
  // The token "8" was replaced by "9", so it no longer opens the list.
  EXPECT_EQ(
      Api("GET", "/api/transactions", {{"uniqueId", id}, {"paymentToken", "8"}})["code"].Int(),
      201);
  // An amount of 25 passed above and 24 fails here. The others are above the top limit, not whole,
  // negative, far too large or empty.
  for (const char* amount : {"24", "10001", "25.5", "-25", "99999999999", ""}) {
    EXPECT_FALSE(Send("GET", "/api/transactions", Paying("new", amount)).Ok()) << amount;
  }
}

TEST_F(Services, CancelADepositLeftUnpaid) {
  // Asks without an amount, so it reads the list and takes the first entry, the newest.
  const auto newest = [&] {
    const Node list = Api("GET", "/api/transactions", {{"uniqueId", id}, {"paymentToken", "late"}});
    return list["success"]["data"].items().at(0)["transaction_status"].Text();
  };
  const http::Form deposit = Paying("late", "100");
  ASSERT_TRUE(Send("GET", "/api/transactions", deposit).Ok());
  // The order is still open after 29 minutes and cancelled after 31, so the limit lies between the
  // two.
  clock.Advance(29 * 60);
  EXPECT_EQ(newest(), "Pending");
  clock.Advance(2 * 60);
  EXPECT_EQ(newest(), "Cancelled");
  EXPECT_TRUE(Send("POST", "/pay", deposit).body.contains("Payment cancelled"));
  EXPECT_EQ(host.Deposits(id), 0);
}

TEST_F(Services, ThePhoneCancelsOnlyItsOwnOpenDepositAndAPaymentMadeFirstStands) {
  const auto cancel = [&](const QString& token) {
    return Api("POST", "/api/cancelDeposit", {{"uniqueId", id}, {"paymentToken", token}});
  };
  const http::Form deposit = Paying("open", "100");
  ASSERT_TRUE(Send("GET", "/api/transactions", deposit).Ok());
  EXPECT_NE(cancel("forged")["code"].Int(), 200);
  EXPECT_NE(cancel("")["code"].Int(), 200);
  const Node cancelled = cancel("open");
  EXPECT_EQ(cancelled["code"].Int(), 200);
  EXPECT_EQ(cancelled["success"]["transaction_status"].Text(), "Cancelled");
  EXPECT_EQ(domain.data.Get(id, Store::User, "LatestPaymentStatus"), "2");
  EXPECT_TRUE(Send("POST", "/pay", deposit).body.contains("Payment cancelled"));
  EXPECT_EQ(host.Deposits(id), 0) << "the page no longer takes the payment";

  const http::Form paid = Paying("paid", "100");
  ASSERT_TRUE(Send("GET", "/api/transactions", paid).Ok());
  ASSERT_TRUE(Send("POST", "/pay", paid).Ok());
  // Cancelling a paid deposit is answered with its real state, and the money stays.
  EXPECT_EQ(cancel("paid")["success"]["transaction_status"].Text(), "Success");
  // The cancelled order did not use up the bonus of a first deposit: 100 + 10.
  EXPECT_EQ(host.Deposits(id), 110);
  EXPECT_EQ(domain.data.Get(id, Store::User, "LatestPaymentStatus"), "1");
}

TEST_F(Services, PayOutOnlyApprovedPlayersWinningsAndOnlyOnce) {
  const auto accepted = [&](const http::Form& form) {
    return Api("POST", "/api/withdraw", form)["code"] == 200;
  };
  // Deposits far above the amounts asked for, so that a withdrawal drawing on them by mistake
  // would show.
  host.Fund(id, 5000);
  host.Fund(id, 1100, Purse::Winnings);
  SubmitDetails();
  EXPECT_EQ(domain.verification.Summary(id), "identity pending, bank pending");
  host.Approve("identity", id);
  // An approved identity is not enough while the bank record is pending.
  EXPECT_FALSE(accepted(Paying("a", "100")));
  host.Approve("bank", id);

  // 1001 is less than the 1,100 of winnings, so it is the limit for one withdrawal that refuses
  // it, not the balance.
  for (const char* amount : {"99", "1001", "100.5", "nan"})
    EXPECT_FALSE(accepted(Paying("a", amount)));
  // The empty token matches the one just stored and is refused all the same.
  EXPECT_FALSE(accepted(Paying("", "100")));
  EXPECT_FALSE(accepted({{"amount", "100"}, {"uniqueId", id}, {"paymentToken", "forged"}}));
  EXPECT_TRUE(accepted(Paying("a", "500")));
  // The 600 left would cover it; it fails because the token "a" has been used for a withdrawal.
  EXPECT_FALSE(accepted(Paying("a", "500")));
  // One more than the winnings left, 1100 - 500 = 600, while the deposits would easily cover it.
  EXPECT_FALSE(accepted(Paying("b", "601")));
  EXPECT_EQ(host.Winnings(id), 600);
  EXPECT_EQ(domain.payments.Count(id), 1);
}

TEST_F(Services, LookUpOnlyWellFormedCodesOfTheShippedBanks) {
  // An empty name stands for a code that must not be found: one in lower case, one whose fifth
  // character is not 0, one a character too long and one of an unknown bank.
  for (const auto& [code, bank] :
       std::vector<std::pair<QString, QString>>{{"BREN0001234", "Brenvale Test Bank"},
                                                {"SBIN0005943", "State Bank of India"},
                                                {"HDFC0000240", "HDFC Bank"},
                                                {"MONS0ABC123", "Monsoon Test Co-operative"},
                                                {"bren0001234", ""},
                                                {"BREN1001234", ""},
                                                {"BREN00012345", ""},
                                                {"ABCD0001234", ""}}) {
    const http::Response reply = Send("GET", "/ifsc/" + code, {});
    EXPECT_EQ(bank.isEmpty() ? reply.body : Api("GET", "/ifsc/" + code, {})["BANK"].Text(),
              bank.isEmpty() ? "Not Found" : bank)
        << code.toStdString();
  }
}

TEST_F(Services, TheDemoPageEscapesItsCustomerAndRefusesOddAmounts) {
  const http::Response page = Send("GET", "/demo/pay", {{"amount", "100"}, {"name", "<b>Asha"}});
  EXPECT_TRUE(page.body.contains("&lt;b&gt;Asha"));
  // The check above would pass with the raw name elsewhere on the page, so this one looks for it
  // too.
  EXPECT_FALSE(page.body.contains("<b>Asha"));
  EXPECT_TRUE(page.body.contains("payment-result?isSuccess=true"));
  for (const char* amount : {"", "12.5", "1e3"}) {
    EXPECT_FALSE(Send("GET", "/demo/pay", {{"amount", amount}}).Ok()) << amount;
  }
  // The amount is read from the end of the order's name: DEMO-100 gives 100.
  EXPECT_EQ(Api("GET", "/demo/status/DEMO-100", {})["success"]["amount"].Int(), 100);
}

TEST_F(Services, TakeOnlyImagesAsPhotos) {
  // The same fields and type as in Upload, so the refusal rests on the content.
  const http::Form script = {
      {"filename", QByteArray("<script>").toBase64()}, {"type", "PAN_CARD"}, {"BackendID", id}};
  EXPECT_EQ(Api("POST", "/api/fileUpload", script)["code"].Int(), 400);
}

TEST_F(Services, TheAuditFindsATamperedWallet) {
  EXPECT_TRUE(host.Operate({"audit"}));
  // Changes a balance directly in the database, by a single paisa, with nothing recorded to
  // explain it; the audit has to notice even that.
  domain.context.db.Run("UPDATE balances SET paise = paise + 1 WHERE holder = ?", {id});
  EXPECT_FALSE(host.Operate({"audit"}));
}

}  // namespace
}  // namespace rummy::test
