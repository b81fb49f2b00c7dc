// The old web forms, against an account web API that answers as the test says.

#include "practice_table/app/web_forms.h"

#include <gmock/gmock.h>

#include "foundation/foundation.h"
#include "foundation/pages/ui_controller.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/http/form.h"
#include "platform/http/memory_web.h"
#include "support/fake_device.h"
#include "support/printers.h"

namespace rummy::practice {
namespace {

// Stands in for the owner that the forms report to, and records each call so that a test can check
// it. `entries` goes up after an accepted sign-in as well as after guest play, so it is `guests`
// and `accounts` that tell the two apart.
struct Owner : FormsOwner {
  void SetPlayerData() override { ++guests; }
  void UpdatePlayerDetails(const json::Node& reply) override { accounts.push_back(reply); }
  void ShowNotification(const QString& message) override { notices << message; }
  void GuestLogin() override { ++entries; }

  int guests = 0;
  int entries = 0;
  std::vector<json::Node> accounts;
  QStringList notices;
};

struct WebFormsTest : testing::Test {
  WebFormsTest() {
    // Each request is decoded and kept before the answer goes out, and `reply` is read only when a
    // request arrives. A test therefore sets `reply` before it clicks; left unset, the body is
    // empty under status 200.
    web.Serve(QUrl(kApi), [this](const http::Request& request) {
      requests.push_back(http::DecodeForm(request.body));
      return http::Response{.status = 200, .body = reply};
    });
    AddFoundation(scene, device, client);
    forms = &scene.Add<WebForms>("", owner, FormSettings{kApi, "123456", "Web account"});
    scene.Start();
  }

  static constexpr char kApi[] = "http://accounts.test";
  // Members are built in the order they are declared: `web` and `scene` take `clock`, and `client`
  // takes `web`, so each must stay below what it is given.
  engine::VirtualScheduler clock;
  engine::SeededRandom random{2};
  http::MemoryWeb web{clock};
  http::MemoryClient client{web};
  device::FakeDevice device;
  engine::Scene scene{clock, random};
  Owner owner;
  WebForms* forms = nullptr;
  QByteArray reply;
  std::vector<http::Form> requests;
};

// Only the email is filled in, so the empty password is what turns the login into guest play. The
// notice and the guest data are there by 0.5 s, the entry only by 1.5 s.
TEST_F(WebFormsTest, AnEmptyFieldPlaysAsAGuestWithoutAskingTheWebApi) {
  forms->setProperty("email", "asha");
  forms->LoginClick();
  clock.Advance(0.5);
  EXPECT_EQ(owner.guests, 1);
  EXPECT_EQ(owner.notices, QStringList{"Please Fill All Details"});
  EXPECT_EQ(owner.entries, 0) << "the entry waits a second";
  clock.Advance(1);
  EXPECT_EQ(owner.entries, 1);
  EXPECT_TRUE(requests.empty());
}

TEST_F(WebFormsTest, OnlyAValidReplyWithTheAccountSignsIn) {
  forms->setProperty("email", "asha");
  forms->setProperty("password", "secret6");
  // Signing in takes both the valid status and the account data: the second reply lacks the data,
  // the third has the wrong status and the last is not JSON at all.
  for (const auto& [answer, signs_in] :
       {std::pair{R"({"status": "valid", "message": "Welcome", "data": {"id": "7"}})", true},
        std::pair{R"({"status": "valid", "message": "Welcome"})", false},
        std::pair{R"({"status": "invalid", "message": "Wrong password"})", false},
        std::pair{"<html>", false}}) {
    // The owner outlives each pass, so without this reset the first reply's sign-in would be
    // counted against the three that must fail.
    owner.accounts.clear();
    owner.entries = 0;
    reply = answer;
    forms->LoginClick();
    clock.Advance(2);
    EXPECT_EQ(owner.accounts.size(), signs_in ? 1u : 0u) << answer;
    EXPECT_EQ(owner.entries, signs_in ? 1 : 0) << answer;
    EXPECT_FALSE(owner.notices.back().isEmpty()) << answer;
  }
  // The text typed as `email` travels under the name `username`.
  EXPECT_EQ(requests.back(), (http::Form{{"username", "asha"}, {"password", "secret6"}}));
}

TEST_F(WebFormsTest, RegistrationSendsEveryFieldAndTheCodeOnlyWhenAllAreFilled) {
  forms->setProperty("userName", "Asha");
  forms->setProperty("newPassword", "secret6");
  forms->setProperty("newEmail", "asha@example.com");
  forms->RegisterClick();
  clock.Advance(1);
  EXPECT_TRUE(requests.empty()) << "without a phone number nothing is sent";
  forms->setProperty("phoneNumber", "9876543210");
  forms->RegisterClick();
  clock.Advance(1);
  // Exactly one request after two clicks also shows that the incomplete form did not send anything
  // late.
  ASSERT_EQ(requests.size(), 1u);
  // Four values come from the fields set above, and `otp` is the code given to `FormSettings` in
  // the fixture. The referral code and captcha are sent even when empty.
  EXPECT_EQ(requests[0], (http::Form{{"email", "asha@example.com"},
                                     {"password", "secret6"},
                                     {"username", "Asha"},
                                     {"mobile", "9876543210"},
                                     {"referred_by_code", ""},
                                     {"captcha", ""},
                                     {"otp", "123456"},
                                     {"tpid", "91"},
                                     {"date_of_birth", "10-07-1997"}}));
}

TEST_F(WebFormsTest, TheBackKeyLeavesEitherFormShownAndAsItIs) {
  auto& ui = scene.Get<UIController>();
  // Shown once for both passes, so the second also relies on the first back key having left the
  // form open.
  forms->ShowMe();
  for (const bool registering : {false, true}) {
    forms->setProperty("registering", registering);
    ui.OnBackKey();
    EXPECT_EQ(forms->property("registering").toBool(), registering);
    EXPECT_TRUE(forms->IsShown()) << registering;
  }
}

}  // namespace
}  // namespace rummy::practice
