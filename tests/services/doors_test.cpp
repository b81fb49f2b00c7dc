// A stranger, or a player, tries the services' doors: passwords, codes, numbers, photos and what
// one player may read of another.

#include <gmock/gmock.h>

#include "platform/engine/virtual_scheduler.h"
#include "support/printers.h"
#include "support/test_services.h"

namespace rummy::test {
namespace {

using json::Node;

// Requests come from here unless a test names another address, so what a test does through the
// helpers adds up in the counts of this one address.
constexpr char kAddress[] = "203.0.113.7";
constexpr char kMobile[] = "9876543210";
// Kept apart from kAddress, so that guesses made there and the owner's own sign-ins fall to
// different addresses.
constexpr char kOwners[] = "192.0.2.10";

// Requests are answered in memory, without a socket: Form and Call build on Send, Function on
// Call, and Prove on Function. A body that does not parse becomes an empty Node, so a broken reply
// shows as a missing field in the expectation that reads it. GoogleTest builds a new fixture for
// each test, so accounts, counts and the clock start afresh.
struct Doors : testing::Test {
  http::Response Send(const QString& path, const QByteArray& body, const QString& ticket = {},
                      const QString& address = kAddress) {
    http::Request request{"POST", "http://127.0.0.1:8470" + path, {}, body};
    if (!ticket.isEmpty()) request.headers["authorization"] = "Bearer " + ticket.toUtf8();
    // Set by hand, as no connection exists to take it from. The limits by address are tried by
    // changing this alone.
    request.peer_address = address;
    return web.Answer(request);
  }
  Node Form(const QString& path, const http::Form& fields, const QString& address = kAddress) {
    return Node::Parse(Send(path, http::EncodeForm(fields), {}, address).body).value_or(Node());
  }
  Node Call(const QString& operation, const Node& argument, const QString& ticket = {},
            const QString& address = kAddress) {
    return Node::Parse(Send("/backend/" + operation, argument.ToJson(), ticket, address).body)
        .value_or(Node());
  }
  // Wraps the parameter the way ExecuteFunction takes it and hands back just the inner result, so
  // callers see the function's own fields.
  Node Function(const QString& ticket, const QString& name, const Node& parameter) {
    return Call("ExecuteFunction",
                Node::Object({{"FunctionName", name}, {"FunctionParameter", parameter}}),
                ticket)["FunctionResult"];
  }
  // Through the old form, which proves no number.
  QString RegisterByForm(const QString& name, const QString& mobile) {
    // The code in the form is the same for each caller and was never asked for. A refused form has
    // no id, so the result is then empty. The e-mail address is made from the name, and SignsIn
    // relies on that.
    return Form("/api/register", {{"email", name + "@example.com"},
                                  {"password", "secret6"},
                                  {"username", name},
                                  {"mobile", mobile},
                                  {"otp", "806391"}})["data"]["id"]
        .Text();
  }
  // Whether the e-mail sign-in or the old form's sign-in let the caller in.
  bool SignsIn(bool by_email, const QString& name, const QString& password,
               const QString& address = kAddress) {
    // The name is the local part of the address at one door and the display name at the other. The
    // account of RegisterOwner is therefore "asha" by e-mail and "Asha" by the form.
    if (by_email) {
      return Call("SignInByEmail",
                  Node::Object({{"Email", name + "@example.com"}, {"Password", password}}), {},
                  address)
          .Has("SessionTicket");
    }
    return Form("/api/login", {{"username", name}, {"password", password}}, address)["status"] ==
           "valid";
  }
  // Asha, with kMobile proved, who signs in from kOwners.
  bool RegisterOwner() {
    // The sign-in runs only if the registration gave an id. It matters beyond its result: it makes
    // kOwners an address where this account has signed in, which the tests on guesses and codes
    // build on.
    return Call("Register", Node::Object({{"DisplayName", "Asha"},
                                          {"Username", kMobile},
                                          {"Email", "asha@example.com"},
                                          {"Password", "secret6"},
                                          {"Proof", Prove(kMobile)}}))
               .Has("PlayerId") &&
           SignsIn(true, "asha", "secret6", kOwners);
  }
  QString Guest(const QString& device) {
    // With CreateAccount set, a new device gets an account and a known one signs in to the account
    // it has.
    return Call("SignInByDevice",
                Node::Object({{"DeviceId", device}, {"CreateAccount", true}}))["SessionTicket"]
        .Text();
  }
  QString IdOf(const QString& ticket) {
    // The ticket must still name a session, as the optional is read without a check. Take the id
    // before a step that ends the session.
    return *domain.tokens.Subject(services::TokenPurpose::Session, ticket);
  }
  // The proof that a code check gives for a number.
  QString Prove(const QString& mobile) {
    // Asking for a code and checking it are functions that need a session, and the number has none
    // yet, so a shared one is opened first. Each call sends a new code and so replaces what
    // LatestCode gives for the number.
    const QString shared =
        Call("SignInByCustomId", Node::Object({{"CustomId", "BRENVALESIGNUPKEY"}}))["SessionTicket"]
            .Text();
    Function(shared, "GenerateOTPECS", Node::Object({{"EmailMobile", mobile}}));
    return Function(shared, "ValidateOTPECS",
                    Node::Object(
                        {{"EmailMobile", mobile}, {"OtpVal", host.LatestCode(mobile)}}))["proof"]
        .Text();
  }

  // The web and the host are built on this clock, so it comes before them and outlives them. Waits
  // pass only when a test advances it.
  engine::VirtualScheduler clock;
  http::MemoryWeb web{clock};
  TestServices host{clock, web};
  services::Domain& domain = host.domain();
};

TEST_F(Doors, PasswordsCanBeGuessedOnlyAFewTimesAtEitherDoor) {
  // Each round has its own account, so the guesses at the first do not count against the second.
  for (const bool by_email : {true, false}) {
    const QString name = by_email ? "Asha" : "Ravi";
    RegisterByForm(name, by_email ? "9876543211" : "9876543212");
    EXPECT_FALSE(SignsIn(by_email, name, "wrong1"));
    EXPECT_FALSE(SignsIn(by_email, name, "wrong2"));
    EXPECT_TRUE(SignsIn(by_email, name, "secret6")) << "two slips, then in as ever";
    EXPECT_TRUE(SignsIn(by_email, name, "secret6", "198.51.100.1")) << "and elsewhere";

    for (int guess = 0; guess < 5; ++guess) EXPECT_FALSE(SignsIn(by_email, name, "guess"));
    // The password is right this time, so the refusal shows the wait and not a judgement of the
    // password.
    EXPECT_FALSE(SignsIn(by_email, name, "secret6")) << "the guessing address waits";
    EXPECT_TRUE(SignsIn(by_email, name, "secret6", "198.51.100.1")) << "the owner, elsewhere";
    const Node refusal = Form("/api/login", {{"username", name}, {"password", "secret6"}});
    // In the round by e-mail the five guesses went through the other door, so this reply also
    // shows that the two doors share one count.
    EXPECT_EQ(refusal["message"].Text(), "Too many wrong passwords. Try again in 1 minute.");

    // The first wait is over after 61 seconds, and one more wrong guess starts the second. That
    // one still holds after 61 seconds and is over after 121, so it is longer than the first.
    clock.Advance(61);
    EXPECT_FALSE(SignsIn(by_email, name, "guess"));
    clock.Advance(61);
    EXPECT_FALSE(SignsIn(by_email, name, "secret6")) << "each further failure waits longer";
    clock.Advance(60);
    EXPECT_TRUE(SignsIn(by_email, name, "secret6"));
  }
}

TEST_F(Doors, OneAddressGuessingManyAccountsWaitsItself) {
  for (int account = 0; account < 20; ++account) {
    const QString name = QString("Player%1").arg(account);
    // The account is padded to two digits, 7 becoming 07, so each of the twenty numbers is
    // different and has ten digits.
    RegisterByForm(name, QString("98765400%1").arg(account, 2, 10, QChar('0')));
    // One slip for each account is far below the five that make a single account wait. What
    // refuses the sign-ins below is therefore the address's own count of twenty.
    EXPECT_FALSE(SignsIn(true, name, "guess"));
  }
  EXPECT_FALSE(SignsIn(false, "Player0", "secret6"));
  EXPECT_FALSE(SignsIn(true, "nobody", "secret6"));
  EXPECT_TRUE(SignsIn(false, "Player1", "secret6", "198.51.100.1")) << "others are not held up";
}

TEST_F(Doors, OneAddressSendsOnlyAFewCodesWhateverTheNumbers) {
  int sent = 0;
  for (int number = 0; number < 12; ++number) {
    const http::Form form = {{"EmailMobile", QString("91234567%1").arg(number, 2, 10, QChar('0'))}};
    // The comparison adds one for a code sent and nothing for a refusal. Each request names a new
    // number, so no number's own limit comes into it.
    sent += Form("/api/generateOtp", form)["code"] == 200;
  }
  EXPECT_EQ(sent, 10);
  EXPECT_EQ(Form("/api/generateOtp", {{"EmailMobile", "9123456799"}}, "198.51.100.1")["code"], 200);
}

TEST_F(Doors, AFormsNumberIsNoProofAndItsOwnerLandsInNoStrangersAccount) {
  const QString stranger = RegisterByForm("Stranger", kMobile);
  ASSERT_FALSE(stranger.isEmpty());
  EXPECT_EQ(
      Form("/api/login", {{"username", "Stranger"}, {"password", "secret6"}})["data"]["mobile"]
          .Text(),
      kMobile)
      << "the form keeps its replies";

  // The number is proved here, but the account that names it got it from a form. The sign-in must
  // find no account at all rather than open the stranger's.
  const Node by_code =
      Call("SignInByCustomId", Node::Object({{"CustomId", kMobile}, {"Proof", Prove(kMobile)}}));
  EXPECT_FALSE(by_code.Has("SessionTicket"));
  // The proof is made anew instead of using the one from the failed sign-in again. The new account
  // takes the number although the stranger's form named it first.
  const Node owner = Call("Register", Node::Object({{"DisplayName", "Owner"},
                                                    {"Username", kMobile},
                                                    {"Email", "owner@example.com"},
                                                    {"Password", "secret7"},
                                                    {"Proof", Prove(kMobile)}}));
  ASSERT_TRUE(owner.Has("PlayerId")) << owner.ToJson().toStdString();
  EXPECT_NE(owner["PlayerId"].Text(), stranger);
  // Looking up the number now gives the one who proved it, and from then on the form can no longer
  // claim it.
  EXPECT_EQ(domain.accounts.WithMobile(kMobile), owner["PlayerId"].Text());
  EXPECT_TRUE(RegisterByForm("Another", kMobile).isEmpty()) << "a proven number is taken";
}

TEST_F(Doors, APhotoComesOnlyFromItsOwnPlayersSession) {
  const QString ticket = Guest("phone");
  const QString other = IdOf(Guest("other phone"));
  const auto upload = [&](const QString& as, const QString& player, const QByteArray& photo) {
    const QByteArray form = http::EncodeForm(
        {{"filename", photo.toBase64()}, {"type", "PAN_CARD"}, {"BackendID", player}});
    return Node::Parse(Send("/api/fileUpload", form, as).body).value_or(Node())["code"].Int();
  };
  const QByteArray jpeg = "\xff\xd8\xff\xd9";
  // Each call changes one thing: no session, then a session with another player's id, then the
  // player's own id with bytes of the wrong kind, and at last all as it should be. The first three
  // thus fail for different reasons.
  EXPECT_NE(upload({}, other, jpeg), 200);
  EXPECT_NE(upload(ticket, other, jpeg), 200);
  EXPECT_NE(upload(ticket, IdOf(ticket), "GIF89a"), 200);
  EXPECT_EQ(upload(ticket, IdOf(ticket), jpeg), 200);

  // The head alone decides, before the body is read.
  services::Router& router = host.services().router();
  http::Request head{"POST", QUrl("/api/fileUpload")};
  // Admit is given the head and the length of the body, and answers zero to let the request in or
  // the HTTP status to refuse it with. Without a session even a length that is allowed is refused.
  EXPECT_EQ(router.Admit(head, 1 << 20), http::kForbidden);
  head.headers["authorization"] = "Bearer " + ticket.toUtf8();
  EXPECT_EQ(router.Admit(head, 1 << 20), 0);
  // 1 MiB passed on the same head, so the 16 MiB are refused for their length alone.
  EXPECT_EQ(router.Admit(head, 16 << 20), http::kBodyTooLarge);
  EXPECT_EQ(router.Admit({"POST", QUrl("/generate_204")}, 65 * 1024), http::kBodyTooLarge);
  // Routes without photos stop far lower: 64 KiB still passes here, while 65 KiB was refused
  // above.
  EXPECT_EQ(router.Admit({"POST", QUrl("/backend/SignInByEmail")}, 64 * 1024), 0);

  // An operator who lowers the cap lowers it everywhere but on the photos.
  http::MemoryWeb strict_web{clock};
  TestServices strict{clock, strict_web, {.largest_body = 1024}};
  // The second host has players and sessions of its own, so the head needs a ticket from that
  // host.
  head.headers["authorization"] = "Bearer " + strict.IssueTicket(strict.CreatePlayer()).toUtf8();
  // The photo route still takes 1 MiB under a cap of 1024 bytes, while the sign-in below is
  // refused at 1025, one byte over.
  EXPECT_EQ(strict.services().router().Admit(head, 1 << 20), 0);
  EXPECT_EQ(strict.services().router().Admit({"POST", QUrl("/backend/SignInByEmail")}, 1025),
            http::kBodyTooLarge);
}

TEST_F(Doors, OfAnotherPlayerOnlyTheShortPublicListIsRead) {
  const QString ticket = Guest("phone");
  const QString other_ticket = Guest("other phone");
  const QString other = IdOf(other_ticket);
  domain.accounts.SetMobileAndEmail(other, kMobile, "other@example.com");
  // All four are stored as Public, and three of them must still stay hidden below. What the phone
  // says of visibility does not by itself open a value to others.
  for (const char* key : {"FullName", "DateOfBirth", "InitialDeposit", "AvatarIndex"}) {
    domain.data.SetFromPhone(other, key, "1", services::Visibility::Public);
  }
  domain.data.AddToStatistic(other, "PaiseWon", 500000);
  // A won game gives the other player the GamesWon that the profile and the leaderboard show
  // below.
  domain.table_money.CountGame(other, true);

  const Node data = Call("GetUserData", Node::Object({{"PlayerId", other}}), ticket)["Data"];
  EXPECT_TRUE(data.Has("AvatarIndex"));
  EXPECT_TRUE(data.Has("GamesWon"));
  for (const char* key : {"FullName", "DateOfBirth", "InitialDeposit"}) {
    EXPECT_FALSE(data.Has(key)) << key;
  }
  const auto leaderboard = [&](const QString& statistic) {
    return Call("GetLeaderboard",
                Node::Object({{"StatisticName", statistic},
                              {"MaxResultsCount", 10},
                              {"ProfileFields", Node::Object({{"Statistics", true}})}}),
                ticket);
  };
  // The reply has no Leaderboard at all, not an empty one, so money won cannot be ranked by asking
  // for it by name.
  EXPECT_FALSE(leaderboard("PaiseWon").Has("Leaderboard"));
  const Node ranks = leaderboard("GamesWon")["Leaderboard"];
  // Only the other player has won a game, so there is one row, and its statistics must leave out
  // the money just as the profile does.
  ASSERT_EQ(ranks.items().size(), 1u);
  EXPECT_FALSE(ranks.items()[0]["Statistics"].Has("PaiseWon"));
  EXPECT_TRUE(ranks.items()[0]["Statistics"].Has("GamesWon"));

  // Asking tells nothing of who plays here, and makes no friend until the other side accepts.
  const auto add = [&](const char* field, const QString& value) {
    // Returns the whole reply as text, so comparing two calls would show a difference in any
    // field, not just in the code or the message.
    return Call("AddFriend", Node::Object({{field, value}}), ticket).ToJson();
  };
  EXPECT_EQ(add("FriendUsername", kMobile), add("FriendUsername", "9999999999"));
  EXPECT_EQ(add("FriendEmail", "other@example.com"), add("FriendEmail", "none@example.com"));
  const auto friends = [&](const QString& as) {
    return Call("GetFriends",
                Node::Object({{"ProfileFields", Node::Object({{"Statistics", true}})}}),
                as)["Friends"]
        .items()
        .size();
  };
  // The requests by number and by e-mail both named the same player, and until an answer comes
  // they count for nothing. Accepting then makes one friendship, not two, and it shows on both
  // sides.
  EXPECT_EQ(friends(ticket), 0u);
  EXPECT_EQ(Function(other_ticket, "AcceptFriendRequest",
                     Node::Object({{"FriendBackendId", IdOf(ticket)}}))["code"],
            200);
  EXPECT_EQ(friends(ticket), 1u);
  EXPECT_EQ(friends(other_ticket), 1u);

  // A request that is denied leaves no friendship, and cannot be accepted after.
  const QString third_ticket = Guest("third phone");
  Call("AddFriend", Node::Object({{"FriendBackendId", other}}), third_ticket);
  const auto answer = [&](const char* function) {
    return Function(other_ticket, function,
                    Node::Object({{"FriendBackendId", IdOf(third_ticket)}}))["code"];
  };
  // The order is the point: both answers name the same request, and once it is denied there is
  // nothing left to accept.
  EXPECT_EQ(answer("DenyFriendRequest"), 200);
  EXPECT_NE(answer("AcceptFriendRequest"), 200);
  EXPECT_EQ(friends(third_ticket), 0u);
  EXPECT_EQ(friends(other_ticket), 1u);
}

TEST_F(Doors, PagesOverTlsTellTheBrowserToKeepToIt) {
  // The same request is handled twice with only `secure` changed, so the header depends on that
  // flag alone. Browsers ignore this header over plain HTTP.
  http::Request page{"GET", QUrl("http://127.0.0.1:8470/generate_204")};
  EXPECT_FALSE(host.services().Handle(page).headers.contains("strict-transport-security"));
  page.secure = true;
  EXPECT_TRUE(
      host.services().Handle(page).Header("strict-transport-security").startsWith("max-age"));
}

TEST_F(Doors, GuessesAtAnAccountKeepOutTheGuessersAndNeverItsOwner) {
  for (const bool by_email : {true, false}) {
    const QString name = by_email ? "Asha" : "Ravi";
    RegisterByForm(name, by_email ? "9876543211" : "9876543212");
    // This success must come before the guesses, as it is what sets the owner's address apart from
    // those that never signed in.
    EXPECT_TRUE(SignsIn(by_email, name, "secret6", kOwners)) << "the owner's usual place";
    // The attacker names the account at the other door from the one the owner uses.
    for (int guess = 0; guess < 5; ++guess) EXPECT_FALSE(SignsIn(!by_email, name, "guess"));
    EXPECT_FALSE(SignsIn(!by_email, name, "secret6")) << "the guesser waits";
    EXPECT_TRUE(SignsIn(by_email, name, "secret6", kOwners)) << "the owner does not";

    // Many addresses each try once: each of them waits after, the owner's address does not.
    const auto attacker = [](int number) { return QString("198.51.100.%1").arg(number); };
    // One failure each is too few to hold up an address by itself. That the right password is then
    // refused from all twelve shows a count kept for the account over its unknown addresses.
    for (int number = 1; number <= 12; ++number) {
      EXPECT_FALSE(SignsIn(!by_email, name, "guess", attacker(number)));
    }
    for (int number = 1; number <= 12; ++number) {
      EXPECT_FALSE(SignsIn(!by_email, name, "secret6", attacker(number))) << number;
    }
    EXPECT_TRUE(SignsIn(by_email, name, "secret6", kOwners));
    EXPECT_FALSE(SignsIn(!by_email, name, "secret6", attacker(1)));

    // A new password lifts every wait on the account, the guessers' too.
    Call("SendRecoveryMail", Node::Object({{"Email", name + "@example.com"}}));
    // The mail just sent is the last in the outbox. The section runs from the marker to the end of
    // the text, so the token must be the last thing in the mail.
    const QString mail = domain.context.outbox.Messages().back().text;
    const QString token = mail.section("token=", 1);
    ASSERT_FALSE(token.isEmpty()) << mail.toStdString();
    Send("/reset-password", http::EncodeForm({{"token", token}, {"password", "secret8"}}));
    // Both addresses tried here were refused a moment ago, and the clock has not moved, so only
    // the new password can have let them in.
    EXPECT_TRUE(SignsIn(!by_email, name, "secret8"));
    EXPECT_TRUE(SignsIn(!by_email, name, "secret8", attacker(2)));
  }
}

TEST_F(Doors, GuessesFromAnyNumberOfAddressesAreFewPerAccountAndTheOwnerKeepsAWayIn) {
  ASSERT_TRUE(RegisterOwner());
  // Writes the number in base 256: 5000 gives the last parts 0, 19 and 136. Different numbers give
  // different addresses, so no address guesses twice.
  const auto fresh = [](int number) {
    return QString("10.%1.%2.%3").arg(number / 65536).arg(number / 256 % 256).arg(number % 256);
  };

  // An hour of guesses, one a second, each from an address never seen before, at both doors.
  int verdicts = 0;
  // The clock moves one second after each guess. Even numbers go to the e-mail door and odd ones
  // to the form, so a limit kept for each door apart would let twice as many through.
  for (int number = 0; number < 3600; ++number, clock.Advance(1)) {
    const bool by_email = number % 2 == 0;
    const Node reply =
        by_email ? Call("SignInByEmail",
                        Node::Object({{"Email", "asha@example.com"}, {"Password", "guess"}}), {},
                        fresh(number))
                 : Form("/api/login", {{"username", "Asha"}, {"password", "guess"}}, fresh(number));
    const QString message = reply[by_email ? "errorMessage" : "message"].Text();
    // A reply that does not speak of too many tries has judged the password, and such replies are
    // what a guesser can learn from.
    verdicts += !message.startsWith("Too many");
  }
  // Five guesses, then one after each pause of 1, 2, 4, 8 and 16 minutes, would make ten: the next
  // pause would end after 63 minutes, past the hour. Twelve leaves a little room.
  EXPECT_LE(verdicts, 12) << "a few wrong passwords before each doubling pause";
  EXPECT_FALSE(SignsIn(true, "asha", "secret6", fresh(5000))) << "the right one, from a stranger";
  EXPECT_TRUE(SignsIn(true, "asha", "secret6", kOwners)) << "the owner, where they sign in";

  // From somewhere new the owner is sent to the code, and may use the password there after.
  constexpr char kNew[] = "198.51.100.77";
  // The password is right but the address is new and the account is under guesses, so the refusal
  // has to point to the way that is still open.
  const Node refusal =
      Call("SignInByEmail", Node::Object({{"Email", "asha@example.com"}, {"Password", "secret6"}}),
           {}, kNew);
  EXPECT_TRUE(refusal["errorMessage"].Text().contains("code")) << refusal.ToJson().toStdString();
  EXPECT_TRUE(Call("SignInByCustomId",
                   Node::Object({{"CustomId", kMobile}, {"Proof", Prove(kMobile)}}), {}, kNew)
                  .Has("SessionTicket"));
  // Signing in with the proven number made kNew an address of the owner's, so the password now
  // works there, and at the other door too.
  EXPECT_TRUE(SignsIn(false, "Asha", "secret6", kNew));

  // Guesses sent all at once, before any is answered, pass no more than the limit together.
  clock.Advance(24 * 3600);
  int started = 0;
  // Beginning, checking and ending are separate steps, so many attempts can be under way at once.
  // Holding them here keeps them all unanswered.
  std::vector<services::PasswordAttempt> attempts;
  for (int number = 0; number < 50; ++number) {
    try {
      // The place has to be taken at the beginning. If only ended attempts counted, all fifty
      // would start before the first failure was known.
      attempts.push_back(
          domain.sign_in.BeginByEmail("asha@example.com", "guess", fresh(10000 + number)));
      ++started;
    } catch (const services::Refusal&) {
    }
  }
  EXPECT_EQ(started, 5);
  for (services::PasswordAttempt& attempt : attempts) {
    // Works on the attempt alone, without the domain. The verdict takes effect when
    // EndPasswordSignIn is given the attempt, and a wrong password is then thrown as a Refusal.
    services::SignIn::CheckPassword(attempt);
    EXPECT_THROW(domain.sign_in.EndPasswordSignIn(attempt, {"wrong"}), services::Refusal);
  }
  EXPECT_TRUE(SignsIn(true, "asha", "secret6", kOwners));
}

// At both doors, by name and by e-mail address.
TEST_F(Doors, AnUnknownNameCostsTheHashOfAKnownOne) {
  RegisterByForm("Asha", "9876543211");
  const auto hashed = [&](bool by_email, const QString& name) {
    // Beginning yields an attempt for an unknown name as well, so the check has a hash to work
    // through in both cases.
    services::PasswordAttempt attempt =
        by_email ? domain.sign_in.BeginByEmail(name + "@example.com", "guess", kAddress)
                 : domain.sign_in.BeginPasswordSignIn(domain.accounts.WithDisplayName(name),
                                                      "guess", kAddress);
    services::SignIn::CheckPassword(attempt);
    EXPECT_FALSE(attempt.matches) << name.toStdString();
    // The algorithm and its costs, before the salt and the digest.
    return attempt.hash.section('$', 0, 3);
  };
  for (const bool by_email : {false, true}) {
    EXPECT_THAT(hashed(by_email, "Asha").toStdString(), testing::StartsWith("$argon2id$"));
    EXPECT_EQ(hashed(by_email, "nobody"), hashed(by_email, "Asha")) << by_email;
  }
  EXPECT_EQ(Form("/api/login", {{"username", "nobody"}, {"password", "secret6"}})["message"],
            "Invalid username or password");
  const Node unknown = Call(
      "SignInByEmail", Node::Object({{"Email", "nobody@example.com"}, {"Password", "secret6"}}));
  EXPECT_EQ(unknown["errorMessage"], "User not found");
}

// Each count by address holds a whole IPv6 network as the connection caps do, and no other.
TEST_F(Doors, EveryCountByAddressTakesAnIpv6NetworkAsOneAddress) {
  const auto in_network = [](const char* network, int host) {
    // The host is written in hexadecimal as the last group. Multiplying by 2053 spreads the hosts
    // out, and the largest, 25 * 2053 = 51325, still fits the group's sixteen bits.
    return QString("%1::%2").arg(network).arg(host, 0, 16);
  };
  // Shared by the cases, so that each try names a number or device not used before and a refusal
  // can only come from the count by address.
  int number = 0;
  struct Case {
    const char* what;
    int limit;
    // True means that the address was not turned away. For passwords that is a verdict of wrong,
    // not a sign-in.
    std::function<bool(const QString& address)> try_once;
  };
  const Case cases[] = {
      {"wrong passwords", 20,
       [&](const QString& address) {
         const Node reply =
             Call("SignInByEmail",
                  Node::Object({{"Email", "nobody@example.com"}, {"Password", "x"}}), {}, address);
         return !reply["errorMessage"].Text().startsWith("Too many");
       }},
      {"codes", 10,
       [&](const QString& address) {
         return Form("/api/generateOtp",
                     {{"EmailMobile", QString("91234%1").arg(++number, 5, 10, QChar('0'))}},
                     address)["code"] == 200;
       }},
      {"number checks", 20,
       [&](const QString& address) {
         return Form("/api/validateMobile",
                     {{"phone", QString("92234%1").arg(++number, 5, 10, QChar('0'))}},
                     address)["code"] == 200;
       }},
      {"accounts", 10,
       [&](const QString& address) {
         return Form("/api/guest", {{"device_id", QString("device %1").arg(++number)}},
                     address)["status"] == "valid";
       }},
  };
  const char* networks[] = {"2001:db8:0:1", "2001:db8:0:2", "2001:db8:0:3", "2001:db8:0:4"};
  for (int index = 0; index < std::ssize(cases); ++index) {
    const Case& attack = cases[index];
    int passed = 0;
    // Five tries more than the limit, each from a different host. If hosts were counted singly,
    // all of them would pass.
    for (int host = 1; host <= attack.limit + 5; ++host) {
      // Each case has a network of its own, so what one case has used up cannot lower the count of
      // the next.
      passed += attack.try_once(in_network(networks[index], host * 2053));
    }
    EXPECT_EQ(passed, attack.limit) << attack.what;
    EXPECT_TRUE(attack.try_once("2001:db8:1:1::1")) << attack.what << ", from another network";
  }
}

TEST_F(Doors, StrangersRunOutOfCodesForANumberBeforeItsOwnerAndCannotSpoilTheirs) {
  ASSERT_TRUE(RegisterOwner());
  // Registering the owner sent a code to this number. A day later it no longer weighs on the
  // limits measured here.
  clock.Advance(24 * 3600);
  const auto stranger = [](int number) { return QString("198.51.100.%1").arg(number); };
  const auto send = [&](const QString& address) {
    return Form("/api/generateOtp", {{"EmailMobile", kMobile}}, address)["code"] == 200;
  };
  const auto guess = [&](const QString& code, const QString& address) {
    return Form("/api/validateOtp", {{"EmailMobile", kMobile}, {"OtpVal", code}}, address);
  };

  // A day of strangers asking for codes to the number, from a hundred addresses of one network.
  int sent = 0;
  // 144 rounds of a hundred requests each. Spreading them over the day lets shorter waits run out,
  // so what holds the sum at ten is a limit for the whole day.
  for (int minutes = 0; minutes < 24 * 60; minutes += 10, clock.Advance(600)) {
    for (int number = 1; number <= 100; ++number) sent += send(stranger(number));
  }
  EXPECT_EQ(sent, 10) << "the number's owner gets no more than this from one network in a day";
  EXPECT_TRUE(send(kOwners)) << "the owner still gets a code";
  // Read after the owner's request, as the strangers' codes to the same number came before it.
  const QString code = host.LatestCode(kMobile);

  // Wrong guesses from many addresses of one network: it gets a code's worth of verdicts, and
  // the owner's code stays good.
  int verdicts = 0;
  for (int number = 1; number <= 60; ++number) {
    for (int tries = 0; tries < 8; ++tries) {
      // Counts up from the code, wraps at 10000 and pads to four digits: for 9998 the tries are
      // 9999, 0000, 0001 and so on. Eight steps never come round to the right code.
      const QString wrong =
          QString::number((code.toInt() + 1 + tries) % 10000).rightJustified(4, '0');
      // Counts the guesses that were judged. Most of the 480 are turned away with another status
      // and tell nothing about the code.
      verdicts += guess(wrong, stranger(number))["status"] == "OTP invalid";
    }
  }
  EXPECT_EQ(verdicts, 5) << "a code's worth of wrong guesses from one network";
  EXPECT_EQ(guess(code, kOwners)["code"], 200);
}

// Strangers on a few networks, at loopback addresses of their choice, try to close a number to
// everyone else; it takes twenty networks to close it for the day, and never to its owner.
TEST_F(Doors, AFewNetworksCannotCloseANumberToAnyoneElse) {
  // The network fills the two middle parts and the host the last: 300 would give 1 and 44. Each
  // scene below uses network numbers of its own, so its counts start clean.
  const auto at = [](int network, int host) {
    return QString("127.%1.%2.%3").arg(network / 256).arg(network % 256).arg(host);
  };
  const auto send = [&](const QString& number, const QString& address) {
    return Form("/api/generateOtp", {{"EmailMobile", number}}, address)["code"] == 200;
  };
  const auto guess = [&](const QString& number, const QString& code, const QString& address) {
    return Form("/api/validateOtp", {{"EmailMobile", number}, {"OtpVal", code}}, address);
  };
  const auto wrong = [&](const QString& number) {
    // One past the latest code, wrapped at 10000, so it is wrong whatever was sent. The latest
    // code is read on each call, so the guess follows a newer one.
    return QString::number((host.LatestCode(number).toInt() + 1) % 10000).rightJustified(4, '0');
  };
  constexpr char kHonest[] = "198.51.100.20";

  // A number that has no account yet: ten sends from two addresses, then a day of them.
  const QString unclaimed = "9123400001";
  for (int send_number = 0; send_number < 10; ++send_number) {
    send(unclaimed, at(1 + send_number % 2, 1));
  }
  EXPECT_TRUE(send(unclaimed, kHonest)) << "within the ten minutes";
  // Two requests every ten minutes make 288 in the day from two networks, and an address on a
  // third must still get its code.
  for (int minutes = 0; minutes < 24 * 60; minutes += 10, clock.Advance(600)) {
    for (int address = 1; address <= 2; ++address) send(unclaimed, at(address, 1));
  }
  EXPECT_TRUE(send(unclaimed, kHonest)) << "after forty and more in the day";
  EXPECT_EQ(guess(unclaimed, host.LatestCode(unclaimed), kHonest)["code"], 200);

  // The owner on a network it never signed in from, after nine sends from two addresses.
  ASSERT_TRUE(RegisterOwner());
  for (int send_number = 0; send_number < 9; ++send_number) {
    send(kMobile, at(3 + send_number % 2, 1));
  }
  // The owner has not signed in from here, so this address has no standing with the number and
  // must get through as any newcomer would.
  constexpr char kOwnerAway[] = "198.51.100.77";
  ASSERT_TRUE(send(kMobile, kOwnerAway));
  EXPECT_EQ(guess(kMobile, host.LatestCode(kMobile), kOwnerAway)["code"], 200);

  // A hundred wrong guesses from twenty addresses of two networks: a fresh code stays good, and
  // the guessers are told that they have tried too often, not that the code expired.
  clock.Advance(24 * 3600);
  const QString target = "9123400002";
  ASSERT_TRUE(send(target, at(5, 1)));
  int refused = 0;
  for (int address = 0; address < 20; ++address) {
    for (int tries = 0; tries < 5; ++tries) {
      // Each of twenty hosts, ten on each network, guesses five times. One network was sent the
      // code and the other never asked for one.
      const Node answer = guess(target, wrong(target), at(5 + address % 2, 1 + address));
      EXPECT_NE(answer["status"], "OTP expired");
      refused += answer["status"] == "Too many wrong codes were tried. Try again later.";
    }
  }
  // Shows that the limit was reached at all. Without it the loop would also pass if all hundred
  // guesses had been judged.
  EXPECT_GT(refused, 0);
  ASSERT_TRUE(send(target, kHonest));
  EXPECT_EQ(guess(target, host.LatestCode(target), kHonest)["code"], 200);
  ASSERT_TRUE(send(target, kHonest));
  clock.Advance(301);
  // The guess is wrong as well as late and is still answered as expired, so the time is looked at
  // before the digits.
  EXPECT_EQ(guess(target, wrong(target), kHonest)["status"], "OTP expired")
      << "a code whose time is up";

  // Twenty networks together do close the number for the day, to all but its owner's address.
  clock.Advance(24 * 3600);
  // One request from each of twenty networks is enough, though none comes near a limit of its own.
  // Network 200 is the twenty-first and has asked for nothing in this day.
  for (int network = 0; network < 20; ++network) send(kMobile, at(100 + network, 1));
  EXPECT_FALSE(send(kMobile, at(200, 1)));
  // The code is not judged: the closed number refuses the guess before that, in the same words as
  // for too many guesses.
  EXPECT_EQ(guess(kMobile, "0000", at(200, 1))["status"],
            "Too many wrong codes were tried. Try again later.");
  ASSERT_TRUE(send(kMobile, kOwners));
  EXPECT_EQ(guess(kMobile, host.LatestCode(kMobile), kOwners)["code"], 200);
  clock.Advance(24 * 3600);
  EXPECT_TRUE(send(kMobile, at(200, 1))) << "closed for a day";
}

TEST_F(Doors, OneAddressMakesOnlyAFewAccountsAndReturningDevicesSignInAsBefore) {
  const auto device = [](int number) { return QString("device %1").arg(number); };
  // Three ways to make an account, taken in turn by number % 3. If each kept its own count, all
  // twelve tries in a round would pass.
  const std::function<bool(int)> doors[] = {
      [&](int number) {
        return Form("/api/guest", {{"device_id", device(number)}})["status"] == "valid";
      },
      [&](int number) { return !Guest(device(number)).isEmpty(); },
      [&](int number) {
        return !RegisterByForm(QString("Player%1").arg(number),
                               QString("98765%1").arg(number, 5, 10, QChar('0')))
                    .isEmpty();
      },
  };
  int made = 0;
  int number = 0;
  for (int minutes = 0; minutes < 70; minutes += 10) {
    for (int tries = 0; tries < 12; ++tries, ++number) made += doors[number % 3](number);
    // Ten pass in each ten minutes until forty are made, so the sums run 10, 20, 30, 40 and then
    // stay at 40. The flat end shows a second, longer limit above the short one.
    EXPECT_EQ(made, std::min(10 * (minutes / 10 + 1), 40)) << minutes << " minutes on";
    clock.Advance(10 * 60);
  }
  const Node refusal = Form("/api/guest", {{"device_id", "one more"}});
  EXPECT_EQ(refusal["message"].Text(),
            "Too many accounts were made from this address. Try again later.");
  EXPECT_FALSE(Call("SignInByDevice", Node::Object({{"DeviceId", "one more"},
                                                    {"CreateAccount", true}}))["errorMessage"]
                   .Text()
                   .isEmpty());

  // Devices 0, 1 and 4 got their accounts in the first round, 0 by the web form and the others by
  // device sign-in. They come back while new devices are refused, so returning uses up no
  // allowance.
  EXPECT_EQ(Form("/api/guest", {{"device_id", device(0)}})["status"], "valid");
  EXPECT_FALSE(Guest(device(1)).isEmpty()) << "a device made an account on the other door";
  EXPECT_FALSE(Guest(device(4)).isEmpty());
  EXPECT_EQ(Form("/api/guest", {{"device_id", "one more"}}, "198.51.100.1")["status"], "valid");
  // Forty from the first address and one from the second. The refused tries and the returning
  // devices left no accounts behind.
  EXPECT_EQ(domain.accounts.PlayerIds().size(), 41u);
}

TEST_F(Doors, ABanClosesEveryDoorAndTheTokensIssuedBeforeIt) {
  const QString ticket = Guest("phone");
  const QString player = IdOf(ticket);
  // One player is given a number, an e-mail address, a name and a password, so that each door
  // below leads to the same account.
  domain.accounts.SetMobileAndEmail(player, kMobile, "asha@example.com");
  domain.accounts.SetDisplayName(player, "Asha");
  domain.accounts.SetPassword(player, "secret6");
  const Node web = Form("/api/guest", {{"device_id", "phone"}});
  ASSERT_EQ(web["data"]["id"].Text(), player);
  const QString room_tokens[] = {
      Call("GetRoomServiceToken", Node::Object(), ticket)["Token"].Text(),
      web["room_token"].Text(),
  };
  const QString credential =
      Call("SignInByEmail",
           Node::Object({{"Email", "asha@example.com"}, {"Password", "secret6"}}))["Credential"]
          .Text();
  // Tries each way in and names those that open, so one comparison covers all of them and a
  // failure says which door it was. With nothing banned there are nine: seven doors and the two
  // room tokens.
  const auto doors_that_open = [&] {
    QStringList open;
    if (Call("SignInByDevice", Node::Object({{"DeviceId", "phone"}, {"CreateAccount", true}}))
            .Has("SessionTicket")) {
      open << "device";
    }
    if (Form("/api/guest", {{"device_id", "phone"}})["status"] == "valid") open << "web guest";
    if (SignsIn(false, "Asha", "secret6")) open << "web sign-in";
    if (SignsIn(true, "asha", "secret6")) open << "e-mail";
    // Makes a new proof on each call, so a used or old one cannot be why this door stays shut.
    if (Call("SignInByCustomId", Node::Object({{"CustomId", kMobile}, {"Proof", Prove(kMobile)}}))
            .Has("SessionTicket")) {
      open << "number";
    }
    if (Call("SignInByCredential", Node::Object({{"Credential", credential}}))
            .Has("SessionTicket")) {
      open << "remembered";
    }
    if (Call("GetRoomServiceToken", Node::Object(), ticket).Has("Token")) open << "room token";
    for (const QString& token : room_tokens) {
      // A token that no longer stands gives an empty optional, which is never equal to the
      // player's id.
      if (domain.sign_in.ByRoomToken(token) == player) open << "room";
    }
    return open;
  };
  ASSERT_EQ(doors_that_open().size(), 9);

  ASSERT_TRUE(host.Operate({"ban", player}));
  // The device door is asked to create accounts, so an empty list also shows that a banned device
  // gets no fresh account in place of the old one.
  EXPECT_EQ(doors_that_open(), QStringList());
  EXPECT_EQ(Form("/api/guest", {{"device_id", "phone"}})["message"].Text(),
            "You have been banned.");
  EXPECT_FALSE(Guest("another phone").isEmpty()) << "others come in as ever";

  // The phone's session reads of the ban, and nothing else: the head of an upload is refused.
  http::Request upload{"POST", QUrl("/api/fileUpload")};
  upload.headers["authorization"] = "Bearer " + ticket.toUtf8();
  EXPECT_NE(host.services().router().Admit(upload, 1024), 0);
  // The old ticket must still serve this one read, or the phone could not learn why everything
  // else refuses it.
  EXPECT_EQ(Call("GetUserData", Node::Object({{"Keys", Node::Array({"BlockStatus"})}}),
                 ticket)["Data"]["BlockStatus"]["Value"],
            "1");
  EXPECT_FALSE(
      Call("SetDisplayName", Node::Object({{"DisplayName", "Asha2"}}), ticket)["errorMessage"]
          .Text()
          .isEmpty());

  ASSERT_TRUE(host.Operate({"unban", player}));
  // The session ticket is also from before the ban, yet it gives out room tokens again. The
  // remembered credential and both room tokens do not come back.
  EXPECT_EQ(doors_that_open(),
            QStringList({"device", "web guest", "web sign-in", "e-mail", "number", "room token"}))
      << "the remembered sign-in and the room tokens of before stay ended";
}

TEST_F(Doors, ANameIsStoredAsTypedAndItsLimitsCountCharacters) {
  const QString ticket = Guest("phone");
  const QString id = IdOf(ticket);
  // This character takes two UTF-16 units, so 25 of them have a QString size of 50. Counting units
  // would refuse the row of 25 and accept the row of two, whose size is 4.
  const QString emoji = "😀";
  struct Case {
    QString name;
    bool taken;
  };
  // The rows stand on both sides of each limit: 25 is taken and 26 is not, three is taken and two
  // is not. The last has three characters but is refused, while spaces within and after a longer
  // name are stored as they are.
  const Case cases[] = {
      {"राहुल 😀", true},
      {"Asha  Rao ", true},
      {emoji.repeated(25), true},
      {emoji.repeated(26), false},
      {emoji.repeated(3), true},
      {"😀😀", false},
      {" a ", false},
  };
  for (const Case& name : cases) {
    SCOPED_TRACE(name.name.toStdString());
    // Read again for each row, as an accepted name carries over to the next and a refused one must
    // leave it unchanged.
    const QString before = domain.accounts.Get(id).display_name;
    const Node answer = Call("SetDisplayName", Node::Object({{"DisplayName", name.name}}), ticket);
    EXPECT_EQ(answer["errorMessage"].Text().isEmpty(), name.taken) << answer.ToJson().toStdString();
    EXPECT_EQ(domain.accounts.Get(id).display_name, name.taken ? name.name : before);
  }
}

TEST_F(Doors, SigningOutEndsTheRoomTokensOfThatSignInOnly) {
  const QString first = Guest("phone");
  // Without CreateAccount, since the device has its account already: this is a second session of
  // the same player.
  const QString second =
      Call("SignInByDevice", Node::Object({{"DeviceId", "phone"}}))["SessionTicket"].Text();
  const auto room_token = [&](const QString& ticket) {
    return Call("GetRoomServiceToken", Node::Object(), ticket)["Token"].Text();
  };
  // Both room tokens are taken before the sign-out, each through its own session, so the test can
  // tell which of them ends.
  const QString first_room = room_token(first);
  const QString second_room = room_token(second);
  // Has to be read now, because after the sign-out the first ticket no longer names a session.
  const QString player = IdOf(first);

  Call("SignOut", Node::Object({{"Tokens", Node::Array({first})}}));
  EXPECT_EQ(domain.sign_in.ByRoomToken(first_room), std::nullopt);
  EXPECT_EQ(domain.sign_in.ByRoomToken(second_room), player) << "the other sign-in plays on";
  EXPECT_TRUE(room_token(first).isEmpty());
}

}  // namespace
}  // namespace rummy::test
