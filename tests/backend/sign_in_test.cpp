/*
 * Takes a player through registration, the ways of signing in and logging out, and compares the
 * code that each call ends with, 0 for success. The fixture's helpers wrap the callback calls in
 * Run and share one number, kMobile. Registering and signing in by number both need that number
 * proved beforehand, and each proof is spent by one use, so ProveNumber comes before each of them.
 * The later tests slow or cut the connection to see which session survives and what a call reports
 * without one.
 */
#include "backend/backend_world.h"
#include "foundation/utils/common_functions.h"

namespace rummy::test {
namespace {

using hosted::ErrorCode;

struct SignIn : BackendWorld {
  // Asks for a code, misses once and then enters the right one, so a single miss must not spend
  // the code. The result of the first call is not checked, as the helper runs both before and
  // after the number is registered.
  void ProveNumber() {
    MobileCodes& codes = backend().codes;
    Run([&](auto ok, auto fail) { codes.ValidateMobileECS(kMobile, IgnoringResult(ok), fail); });
    EXPECT_EQ(
        Run([&](auto ok, auto fail) { codes.GenerateOTPECS(kMobile, true, false, ok, fail); }), 0);
    EXPECT_EQ(Guess("wrong"), 401);
    EXPECT_EQ(Guess(services.LatestCode(kMobile)), 0);
  }
  int Guess(const QString& code) {
    return Run(
        [&](auto ok, auto fail) { backend().codes.ValidateOTPECS(kMobile, code, true, ok, fail); });
  }
  int Register(const RegisterDetailsRequest& details) {
    return Run(
        [&](auto ok, auto fail) { backend().sign_in.RegisterWithCredentails(details, ok, fail); });
  }
  int ByNumber() {
    return Run([&](auto ok, auto fail) { backend().sign_in.LoginWithMobileNo(kMobile, ok, fail); });
  }
  int ByEmail(const QString& email, const QString& password) {
    return Run([&](auto ok, auto fail) {
      backend().sign_in.LoginWithCredentails(email, password, ok, fail);
    });
  }
  int ByCredential(const QString& secret) {
    return Run([&](auto ok, auto fail) {
      backend().sign_in.LoginWithSessionCredential(secret, ok, fail);
    });
  }

  // Filled by position: a field added in the middle of the struct would shift all the values after
  // it.
  const RegisterDetailsRequest form{kEmail,  "secret1", "secret1", "AshaRao",
                                    kMobile, "",        true,      true};
};

TEST_F(SignIn, RegistrationReportsItsFirstFaultOnly) {
  // Several rows have more than one fault and so fix the order of the checks. The fourth has a
  // short number, no name and no repeated password, and 99008 shows that the number is looked at
  // first. The last row is sound in form, and fails only because no code has proved its number.
  const std::pair<RegisterDetailsRequest, int> cases[] = {
      {{}, 99000},
      {{"Asha@example.com"}, 99001},
      {{kEmail, "short"}, 99004},
      {{kEmail, "secret1", "", "", "12345"}, 99008},
      {{kEmail, "secret1", "", "Asha", kMobile}, 99005},
      {{kEmail, "secret1", "", "AshaRao", kMobile, "12345"}, 99010},
      {{kEmail, "secret1", "Secret1", "AshaRao", kMobile}, 99003},
      {{kEmail, "secret1", "secret1", "AshaRao", kMobile}, -3},
      {{kEmail, "secret1", "secret1", "AshaRao", kMobile, "", false, true}, -2},
      {form, int(ErrorCode::ProofRequired)},
  };
  for (const auto& [details, code] : cases) EXPECT_EQ(Register(details), code);
}

TEST_F(SignIn, ARegisteredPlayerReturnsByEmailOrByAFreshCode) {
  ProveNumber();
  ASSERT_EQ(Register(form), 0);
  LoadPlayer();
  const QString id = record().BackendID;
  EXPECT_EQ(record().NickName, "AshaRao");
  EXPECT_EQ(record().MobileNo, kMobile);
  gates().LogOut();

  EXPECT_EQ(ByNumber(), int(ErrorCode::ProofRequired)) << "a proof serves once";
  // An unknown address and a wrong password give different codes.
  EXPECT_EQ(ByEmail("nobody@example.com", "secret1"), 1001);
  EXPECT_EQ(ByEmail(kEmail, "secret2"), int(ErrorCode::WrongPassword));
  EXPECT_EQ(ByEmail(kEmail, "secret1"), 0);
  gates().LogOut();
  ProveNumber();
  EXPECT_EQ(ByNumber(), 0);
  // Both ways back must lead to the account that was registered, not to a new one.
  EXPECT_EQ(backend().link.session().PlayerId, id);
}

TEST_F(SignIn, LoggingOutRevokesTheRememberedSignIn) {
  ProveNumber();
  Register(form);
  const QString credential = backend().sign_in.SessionCredential();
  scene.Get<CommonFunctions>().SaveCredentailLogin(kEmail, credential);
  backend().sign_in.ForgetAllCredentials();
  // Forgetting the credentials on the phone does not revoke them: the kept string still signs in.
  // Only the logout below makes the same string worthless.
  EXPECT_EQ(ByCredential(credential), 0);

  gates().LogOut();
  clock.Advance(1);
  EXPECT_FALSE(backend().HasSession());
  EXPECT_FALSE(scene.Get<CommonFunctions>().GetSavedCredentailLogin());
  EXPECT_EQ(ByCredential(credential), int(ErrorCode::NotSignedIn));
}

TEST_F(SignIn, LoggingOutEndsTheRoomTokensOfThatSignIn) {
  const QString id = EnterAsGuest();
  QString token;
  EXPECT_EQ(Run([&](auto ok, auto fail) {
              // The reply carries a value and ok takes none, so the lambda keeps the token and
              // then calls ok to end the Run.
              backend().sign_in.GetRoomServiceToken(
                  [&token, ok](const json::Node& reply) {
                    token = reply["Token"].Text();
                    ok();
                  },
                  fail);
            }),
            0);
  // The token must work before the logout, or its failure afterwards would prove nothing.
  ASSERT_EQ(services.domain().sign_in.ByRoomToken(token), id);

  gates().LogOut();
  clock.Advance(1);
  EXPECT_EQ(services.domain().sign_in.ByRoomToken(token), std::nullopt);
}

TEST_F(SignIn, ACodeAllowsFiveGuesses) {
  ProveNumber();
  Run([&](auto ok, auto fail) {
    backend().codes.GenerateOTPCredentails(kMobile, true, true, ok, fail);
  });
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Guess("wrong"), 401);
  // The sixth guess is the right code and still fails, with -1 instead of 401, because five misses
  // have used the code up.
  EXPECT_EQ(Guess(services.LatestCode(kMobile)), -1);
}

TEST_F(SignIn, AGuestStartsWithChipsBlankRecordsAndAnAvatar) {
  const QString id = EnterAsGuest();
  EXPECT_EQ(record().NickName, "Guest_" + id);
  EXPECT_EQ(record().SilverVal, 10000);
  EXPECT_EQ(record().GoldVal, 0);
  EXPECT_EQ(record().MaxPing, 2000);
  EXPECT_EQ(record().KYCDetails.size(), 2u);
  EXPECT_EQ(record().BankDetails.size(), 1u);
  EXPECT_EQ(record().PaymentCollectUrl, "http://127.0.0.1:8470/pay");
  const QUrl avatar = record().AvatarSprite;
  EXPECT_FALSE(avatar.isEmpty());

  gates().LogOut();
  // The same guest comes back after a logout, so the avatar must be the one first given and not a
  // new choice.
  EXPECT_EQ(EnterAsGuest(), id);
  EXPECT_EQ(record().AvatarSprite, avatar);
}

TEST_F(SignIn, ALateSharedSessionDoesNotReplaceThePlayers) {
  // The shared sign-in takes 10 seconds and the guest's 0.02, so the older request is answered
  // last. Its reply must leave the player's ticket in place.
  client.SetRoundTrip(10);
  backend().MasterLogin();
  client.SetRoundTrip(0.02);
  EnterAsGuest();
  clock.Advance(10);
  EXPECT_FALSE(backend().PlayerTicket().isEmpty());
}

TEST_F(SignIn, TheNumberCheckGivesUpWhenNoSessionComes) {
  client.SetFault(http::MemoryClient::Fault::Unreachable);
  // The success callback is left out, so only a reported failure can give the -1.
  EXPECT_EQ(Run([&](auto, auto fail) { backend().codes.ValidateMobileECS(kMobile, {}, fail); }),
            -1);
}

TEST_F(SignIn, ThereIsNoSocialNetwork) {
  EXPECT_EQ(Run([&](auto ok, auto fail) {
              backend().social.LoginWithFacebook({"token"}, true, ok, fail);
            }),
            int(ErrorCode::NoSocialNetwork));
}

}  // namespace
}  // namespace rummy::test
