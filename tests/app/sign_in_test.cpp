/*
 * Drives the sign-in pages of a simulated phone from the landing page to the lobby and back. Items
 * are found by name on the screen, while one-time codes are read straight from the services and
 * either delivered as an SMS or typed in. The clock moves through the screen's waits, so
 * countdowns, expiring proofs and vanishing messages can be checked to the second. The derived
 * fixtures begin further along: one with a number already verified, the other with the older web
 * forms in place of the first page.
 */
#include "accounts/sign_in/otp_panel.h"
#include "app/legacy_forms.h"
#include "app/phone_test.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"

namespace rummy::test {
namespace {

constexpr auto kNumber = "9000000001";

struct SignInTest : PhoneTest {
  void FillRegistration() {
    Tap("registerButton");
    screen->Type("userNameField", "Asha Rao1");
    screen->Type("mobileField", kNumber);
    screen->Type("emailField", "ashaX@@example.com");
    screen->Type("passwordField", "secret1");
    screen->Type("rePasswordField", "secret1");
    screen->Click("termsToggle");
  }

  // Goes from the landing page to the lobby. The code arrives as an SMS and is not typed, so this
  // path also depends on the phone filling in the code from the message. The last tap closes the
  // alert that follows the verification.
  void Register() {
    FillRegistration();
    screen->Shot("sign_in_register");
    Tap("submitButton");
    device.sms.Receive(services.LatestCode(kNumber));
    screen->Shot("sign_in_code");
    Tap("verifyButton");
    Tap("alertPositive");
  }

  // Needs the lobby on screen, and answers the question that the logout button raises.
  void LogOut() {
    Tap("logoutButton");
    Tap("confirmPositive");
  }
};

TEST_F(SignInTest, ARegistrationIsRememberedUntilTheLogout) {
  screen->Shot("sign_in");
  Register();
  Restart();
  // The name is on the screen straight after the restart, with no sign-in in between.
  EXPECT_EQ(screen->Text("playerName"), "AshaRao1");
  EXPECT_EQ(player().EmailId, "asha@example.com");
  // The phone may remember the player, but the password must not be among the values it stores.
  EXPECT_FALSE(device.secrets.values.values().contains("secret1"));

  LogOut();
  Restart();
  EXPECT_TRUE(screen->Shows("guestButton"));
  EXPECT_FALSE(screen->Shows("mainMenu"));
}

TEST_F(SignInTest, TheDialogsLogoutQuestionLogsOutThroughTheController) {
  Register();
  // Raises the question through the popup's own method and not through the lobby's button, so both
  // entrances to the logout are covered.
  scene->Get<AlertDialogPopupAction>().ShowLogoutPanel();
  screen->Settle();
  EXPECT_EQ(screen->Text("confirmMessage"), "Are you sure, you want to Logout?");
  Tap("confirmPositive");
  EXPECT_TRUE(screen->Shows("emailButton"));
  EXPECT_FALSE(screen->Shows("mainMenu"));
  // Being back at the landing page is not enough: a sign-in still in storage would show up only
  // after a restart.
  Restart();
  EXPECT_FALSE(screen->Shows("mainMenu")) << "the sign-in is forgotten";
}

// A field wears its active look while it holds anything but white space.
TEST_F(SignInTest, AFieldLooksActiveOnlyWithTextThatIsNotBlank) {
  Tap("registerButton");
  // Gives false as well when the field or its highlight is not found. The rows that expect true
  // are what prove that both exist.
  const auto active = [&](const char* name) {
    const QQuickItem* field = screen->Find(name);
    const QObject* look = field ? field->findChild<QObject*>("highlight") : nullptr;
    return look && look->property("active").toBool();
  };
  EXPECT_FALSE(active("passwordField"));
  // Each text replaces the one before, so the rows also step from active back to inactive: " 1 "
  // is followed by an empty text.
  for (const auto& [text, expected] :
       {std::pair{"   ", false}, {" 1 ", true}, {"", false}, {"a", true}}) {
    screen->Type("passwordField", text);
    EXPECT_EQ(active("passwordField"), expected) << "'" << text << "'";
  }
}

TEST_F(SignInTest, AnAccountSignsInByMailAndByNumber) {
  Register();
  LogOut();
  Tap("emailButton");
  screen->Type("emailField", "asha@example.com");
  screen->Type("passwordField", "mistaken");
  Tap("submitButton");
  EXPECT_NE(screen->Text("errorText"), "");
  Tap("forgotButton");
  EXPECT_EQ(screen->Text("errorText"), "Reset password mail sent successfully");
  screen->Type("emailField", "nobody@example.com");
  Tap("forgotButton");
  EXPECT_EQ(screen->Text("errorText"), "User not found");
  // An unknown address gets the message and no code either.
  EXPECT_EQ(services.LatestCode("nobody@example.com"), "");
  screen->Type("emailField", "asha@example.com");
  screen->Type("passwordField", "secret1");
  // The Return key in the password field submits the form, without the button.
  screen->Press(Qt::Key_Return);
  screen->Settle();
  ASSERT_TRUE(screen->Shows("mainMenu"));

  LogOut();
  Tap("mobileButton");
  Tap("backButton");
  EXPECT_TRUE(screen->Shows("emailButton"))
      << "the mobile panel's back button leads to the landing";
  EXPECT_FALSE(screen->Shows("mobileField"));
  Tap("mobileButton");
  screen->Type("mobileField", "9000000002");
  Tap("submitButton");
  EXPECT_EQ(screen->Text("errorText"), "Mobile number not registered.");
  screen->Type("mobileField", kNumber);
  Tap("submitButton");
  screen->Type("codeField", services.LatestCode(kNumber));
  Tap("verifyButton");
  EXPECT_TRUE(screen->Shows("mainMenu"));
  // The panel is fetched from the login page's property and the pointer is kept over the logout
  // below, so the same panel object is looked at before and after.
  const auto* panel = scene->Get<UIController>().login->property("loginMobile").value<OTPPanel*>();
  // Must hold first, or the check after the logout would pass on a flag that had never been set.
  ASSERT_TRUE(panel->isMobileNoVerified);
  LogOut();
  Tap("mobileButton");
  EXPECT_FALSE(panel->isMobileNoVerified) << "each opening starts unverified";
}

TEST_F(SignInTest, BothAddressFieldsKeepEveryCharacterAnAddressMayHold) {
  const std::pair<const char*, const char*> kTyped[] = {
      {"first-last+tag@ex-ample.co.in", "first-last+tag@ex-ample.co.in"},
      {"o'neil_j!#$%&*/=?^`{|}~@example.com", "o'neil_j!#$%&*/=?^`{|}~@example.com"},
      {"AshaX@@example.com", "sha@example.com"},
      {"asha rao@example.com", "asharao@example.com"},
  };
  for (const char* form : {"emailButton", "registerButton"}) {
    Tap(form);
    for (const auto& [typed, kept] : kTyped) {
      screen->Type("emailField", typed);
      EXPECT_EQ(screen->Text("emailField"), kept) << form << " " << typed;
    }
    // Returns to the landing page, where the button of the next form is found.
    screen->Back();
  }
}

TEST_F(SignInTest, AnAddressWithAPlusAndAHyphenRegistersAndSignsIn) {
  FillRegistration();
  // Replaces the address that FillRegistration typed; the rest of the form stays as it was.
  screen->Type("emailField", "asha-rao+cards@example.com");
  Tap("submitButton");
  device.sms.Receive(services.LatestCode(kNumber));
  Tap("verifyButton");
  Tap("alertPositive");
  EXPECT_EQ(player().EmailId, "asha-rao+cards@example.com");
  LogOut();
  Tap("emailButton");
  screen->Type("emailField", "asha-rao+cards@example.com");
  screen->Type("passwordField", "secret1");
  Tap("submitButton");
  screen->Settle();
  EXPECT_TRUE(screen->Shows("mainMenu"));
}

TEST_F(SignInTest, OpeningTheRegistrationLooksForTheLocationOnce) {
  Tap("registerButton");
  // The search is announced in the message label, and the loading page must not cover the form
  // meanwhile.
  EXPECT_EQ(screen->Text("errorText"), "Fetching location, Please wait!");
  EXPECT_FALSE(screen->Shows("loadingPage"));
  screen->Wait(3);
  EXPECT_EQ(scene->Get<UserDeviceInfo>().LocationStatus(), LocationStatusEnum::FETCHED);
  EXPECT_EQ(screen->Text("errorText"), "");
  // The form is closed and opened again, so a search that started at each opening would bring its
  // message back here.
  screen->Back();
  Tap("registerButton");
  EXPECT_EQ(screen->Text("errorText"), "") << "a known location is not looked for again";
}

TEST_F(SignInTest, BothLabelsEmptyTogetherTwoAndAHalfSecondsAfterTheLastMessage) {
  // Reads the registration form's own label through its property, because that form is no longer
  // on the screen once the mail form is open.
  const auto registration = [this] {
    const QObject* form =
        scene->Get<UIController>().login->property("registration").value<QObject*>();
    return form->property("errorText").toString();
  };
  screen->Click("registerButton");
  ASSERT_EQ(registration(), "Fetching location, Please wait!");
  screen->Wait(2);
  screen->Back();
  screen->Click("emailButton");
  screen->Click("submitButton");
  ASSERT_EQ(screen->Text("errorText"), "Must enter email and password.");
  // The first message is now 4 seconds old and the second 2. With a timer for each label the first
  // would have gone at 2.5 seconds; here the second message has restarted the wait for both.
  screen->Wait(2);
  EXPECT_EQ(registration(), "Fetching location, Please wait!")
      << "the later message keeps the earlier one up";
  EXPECT_EQ(screen->Text("errorText"), "Must enter email and password.");
  // Brings the second message to 2.6 seconds, just past the two and a half after which both labels
  // empty.
  screen->Wait(0.6);
  EXPECT_EQ(registration(), "");
  EXPECT_EQ(screen->Text("errorText"), "");
}

TEST_F(SignInTest, TheLabelsClearingLeavesARegistrationUnderWayCovered) {
  FillRegistration();
  Tap("submitButton");
  device.sms.Receive(services.LatestCode(kNumber));
  screen->Click("verifyButton");
  // Longer than the two and a half seconds after which the labels are emptied, so that clearing
  // falls into the time when the record is still loading. It must not lift the loading page.
  screen->Wait(3);
  EXPECT_TRUE(screen->Shows("loadingPage")) << "the player's record is still loading";
  EXPECT_FALSE(screen->Shows("mainMenu"));
  screen->Settle();
  EXPECT_TRUE(screen->Shows("mainMenu"));
}

TEST_F(SignInTest, OneEyeUncoversBothRegistrationPasswordsUntilTheFormCloses) {
  // The field's "secret" property tells whether its text is covered.
  const auto masked = [&](const char* field) { return screen->Property(field, "secret").toBool(); };
  FillRegistration();
  Tap("eyeButton");
  EXPECT_FALSE(masked("passwordField"));
  EXPECT_FALSE(masked("rePasswordField"));
  screen->Back();
  Tap("registerButton");
  EXPECT_TRUE(masked("passwordField")) << "covered again once the form has gone";
  EXPECT_TRUE(masked("rePasswordField"));
  // Two presses in a row lead back to covered, so the button toggles.
  Tap("eyeButton");
  Tap("eyeButton");
  EXPECT_TRUE(masked("rePasswordField"));
}

TEST_F(SignInTest, ASignInOnASecondDeviceClosesTheFirst) {
  Register();
  bool first_quit = false;
  // The quit request is only recorded, so the first phone can still be looked at afterwards.
  QObject::connect(&*scene, &engine::Scene::QuitRequested, [&] { first_quit = true; });

  // The second phone has its own device, client, random numbers and scene, but shares the web, the
  // clock, the dialer and the table entry with the first. Sharing the web lets both reach the same
  // account, and one clock moves both forward.
  device::FakeDevice other_device;
  // A different id is what makes this another device for the same account.
  other_device.system.id = "second phone";
  http::MemoryClient other_client{web};
  engine::SeededRandom other_random{3};
  engine::Scene other{clock, other_random};
  AssemblePhone(other, other_device, other_client, dialer, {});
  other.Provide<TableEntry>(entry);
  Screen other_screen{other, clock};
  bool second_quit = false;
  QObject::connect(&other, &engine::Scene::QuitRequested, [&] { second_quit = true; });
  other.Start();
  other_screen.Wait(2);
  other_screen.Settle();
  other_screen.Click("emailButton");
  other_screen.Settle();
  other_screen.Type("emailField", "asha@example.com");
  other_screen.Type("passwordField", "secret1");
  other_screen.Click("submitButton");
  ASSERT_TRUE(other_screen.WaitFor("mainMenu"));

  // The first phone gets up to 60 seconds to notice the other sign-in. Only the older one may
  // close, hence the check of the second below.
  EXPECT_TRUE(screen->WaitUntil([&] { return first_quit; }, 60));
  EXPECT_FALSE(second_quit);
  other_screen.Shot("sign_in_second_device");
}

TEST_F(SignInTest, TheResendWaitCountsDownASecondAtATimeFromOneMinuteTwentyNine) {
  FillRegistration();
  Tap("submitButton");
  // The waits add up: 1 second after the submit shows 01:29, 89 seconds show 00:01, and at 90 the
  // button opens with no time behind its text.
  for (const auto& [seconds, shown, open] :
       std::vector<std::tuple<double, QString, bool>>{{1, "Resend OTP 01:29", false},
                                                      {88, "Resend OTP 00:01", false},
                                                      {1, "Resend OTP ", true}}) {
    screen->Wait(seconds);
    EXPECT_EQ(screen->Text("resendButton"), shown);
    EXPECT_EQ(screen->IsEnabled("resendButton"), open) << shown.toStdString();
  }
}

TEST_F(SignInTest, TheFifthCodeIsRefusedWithoutLeavingTheLoadingPageUp) {
  FillRegistration();
  Tap("submitButton");
  // The submit asked for the first code and this loop asks for four more. Each round first sees
  // the button closed and then open after 90 seconds.
  for (int resend = 0; resend < 4; ++resend) {
    EXPECT_FALSE(screen->IsEnabled("resendButton"));
    screen->Wait(90);
    ASSERT_TRUE(screen->IsEnabled("resendButton"));
    Tap("resendButton");
  }
  screen->Wait(90);
  // The same 90 seconds that reopened the button in each round above no longer do so after the
  // fifth code.
  EXPECT_FALSE(screen->IsEnabled("resendButton"));
  // The back key leaves the popup and the form for the landing page.
  screen->Back();
  EXPECT_FALSE(screen->Shows("resendButton"));
  EXPECT_FALSE(screen->Shows("loadingPage"));
  EXPECT_TRUE(screen->Shows("guestButton"));
}

TEST_F(SignInTest, AResendThatFailsCanBeTriedAgain) {
  FillRegistration();
  Tap("submitButton");
  screen->Wait(90);
  client.SetFault(http::MemoryClient::Fault::Unreachable);
  Tap("resendButton");
  // A resend that did not get through must not start the 90 second wait, or the player would be
  // shut out without a code. The one that succeeds below does start it.
  EXPECT_TRUE(screen->IsEnabled("resendButton"));
  client.SetFault(http::MemoryClient::Fault::None);
  Tap("resendButton");
  EXPECT_FALSE(screen->IsEnabled("resendButton"));
  screen->Type("codeField", services.LatestCode(kNumber));
  Tap("verifyButton");
  Tap("alertPositive");
  EXPECT_TRUE(screen->Shows("mainMenu"));
}

// A code confirmed for a number that the services then refuse for another reason: the address is
// another account's.
struct VerifiedNumberTest : SignInTest {
  // Registers one account, then tries a second number with the first account's address. The code
  // for that number is accepted and the address refused, and then a free address is put in, so
  // each test starts with a form ready to submit and a number already verified. If the ASSERT
  // fails, GoogleTest does not run the test's body.
  void SetUp() override {
    Register();
    LogOut();
    Tap("registerButton");
    screen->Type("userNameField", "Ravi Das1");
    screen->Type("mobileField", "9000000003");
    screen->Type("emailField", "asha@example.com");
    screen->Type("passwordField", "secret2");
    screen->Type("rePasswordField", "secret2");
    screen->Click("termsToggle");
    Tap("submitButton");
    screen->Type("codeField", services.LatestCode("9000000003"));
    Tap("verifyButton");
    ASSERT_EQ(screen->Text("errorText"), "Email Id not available");
    screen->Type("emailField", "ravi@example.com");
  }

  // Submits the form to find out, so a call may also complete the registration or use up a
  // refusal.
  bool AsksForACode() {
    Tap("submitButton");
    return screen->Shows("codeField");
  }
};

TEST_F(VerifiedNumberTest, AnotherRefusalKeepsTheNumberVerified) {
  Tap("submitButton");
  EXPECT_FALSE(screen->Shows("codeField"));
  EXPECT_TRUE(screen->Shows("mainMenu"));
}

TEST_F(VerifiedNumberTest, AnEditOfTheNumberAsksForAnotherCode) {
  // Types the same digits that are already there: the edit itself ends the verification, even
  // where the number comes out equal.
  screen->Type("mobileField", "9000000003");
  screen->Press(Qt::Key_Tab);
  EXPECT_TRUE(AsksForACode());
}

TEST_F(VerifiedNumberTest, AnExpiredProofAsksForAnotherCode) {
  // Eleven minutes outlast the proof of the number. The first submit then only reports the
  // refusal, and the next one asks for a new code.
  screen->Wait(11 * 60);
  Tap("submitButton");
  EXPECT_EQ(screen->Text("errorText"), "Verify your mobile number first");
  EXPECT_TRUE(AsksForACode());
  screen->Type("codeField", services.LatestCode("9000000003"));
  Tap("verifyButton");
  EXPECT_TRUE(screen->Shows("mainMenu"));
}

// The older web forms in place of the first page: their account is the one the lobby plays.
struct LegacyFormsTest : SignInTest {
  // The base has already started a phone when this body runs, so the restart is needed for the
  // legacy forms to be added to one.
  LegacyFormsTest() {
    extend = [](engine::Scene& phone) {
      AddLegacyForms(phone, "http://127.0.0.1:8470", services::Options().registration_code);
    };
    Restart();
  }

  // Waits first, because the forms reach the lobby with a delay. The balance of 10000 shows that
  // the account has chips and is not just a name on the page.
  void ExpectPlayableLobby(const QString& name) {
    ASSERT_TRUE(screen->WaitFor("mainMenu"));
    screen->Settle();
    EXPECT_EQ(screen->Text("playerName"), name);
    EXPECT_EQ(screen->Text("chipBalance"), "10000");
  }
};

TEST_F(LegacyFormsTest, TheFormsAccountIsTheOneTheLobbyPlays) {
  Tap("registerLink");
  screen->Type("newUserNameField", "Meera");
  screen->Type("newPasswordField", "secret9");
  screen->Type("newEmailField", "meera@example.com");
  screen->Type("phoneField", "9000000009");
  Tap("registerButton");
  ExpectPlayableLobby("Meera");

  LogOut();
  // After a logout the practice page comes up first, and the sign-in form is one step behind it.
  ASSERT_TRUE(screen->WaitFor("practiceLogin"));
  Tap("backToSignIn");
  screen->Type("userNameField", "Meera");
  screen->Type("passwordField", "secret9");
  Tap("signInButton");
  ExpectPlayableLobby("Meera");
  screen->Shot("legacy_forms_lobby");

  LogOut();
  ASSERT_TRUE(screen->WaitFor("signInButton"));
  screen->Type("passwordField", "");
  Tap("signInButton");  // Without a password: the device's guest.
  ASSERT_TRUE(screen->WaitFor("mainMenu"));
  // The guest's name shows that the empty password did not lead back to Meera's account, although
  // her name may still stand in the form.
  EXPECT_TRUE(player().NickName.startsWith("Guest_"));
  Tap("pointsTile");
  screen->Click("playButton");
  EXPECT_EQ(entry.joins, 1) << "the table takes the player's chips";
}

TEST_F(SignInTest, WithTheServicesDownAGuestSignInOnlyLiftsTheLoadingPageAndCanBeTriedAgain) {
  client.SetFault(http::MemoryClient::Fault::Unreachable);
  Tap("guestButton");
  // The failure ends quietly: no loading page, no message, and the button is ready for another
  // press.
  EXPECT_FALSE(screen->Shows("loadingPage"));
  EXPECT_EQ(screen->Text("errorText"), "");
  EXPECT_TRUE(screen->IsEnabled("guestButton"));
  client.SetFault(http::MemoryClient::Fault::None);
  Tap("guestButton");
  EXPECT_TRUE(screen->Shows("mainMenu"));
}

}  // namespace
}  // namespace rummy::test
