// The old web forms' sign-in and registration.

#include <gmock/gmock.h>

#include "platform/engine/virtual_scheduler.h"
#include "support/printers.h"
#include "support/test_services.h"

namespace rummy::test {
namespace {

using json::Node;

// Posts the web forms' fields to the services over an in-memory web and reads the JSON replies.
// Register builds a whole registration around a name and a mobile number, and it goes through Post
// just as the sign-ins do. The outcome is read from the reply's "status", because a refusal too
// must arrive as a successful HTTP response. The scheduler, web and host are declared in the order
// in which they need one another, and each test gets a fresh set.
struct LegacyAccounts : testing::Test {
  Node Post(const QString& path, const http::Form& fields) {
    const http::Response reply =
        web.Answer({"POST", "http://127.0.0.1:8470" + path, {}, http::EncodeForm(fields)});
    EXPECT_TRUE(reply.Ok());
    // A body that does not parse becomes an empty node, so the caller's comparison fails and the
    // test goes on.
    return Node::Parse(reply.body).value_or(Node());
  }
  Node Register(const QString& name, const QString& mobile, const QString& code = "806391") {
    return Post("/api/register", {{"email", name + "@example.com"},
                                  {"password", "secret6"},
                                  {"username", name},
                                  {"mobile", mobile},
                                  {"referred_by_code", ""},
                                  {"captcha", ""},
                                  {"otp", code},
                                  {"tpid", "91"},
                                  {"date_of_birth", "10-07-1997"}});
  }

  engine::VirtualScheduler clock;
  http::MemoryWeb web{clock};
  TestServices host{clock, web};
};

TEST_F(LegacyAccounts, ARegisteredPlayerSignsInByNameOrAddressWithPracticeChips) {
  const Node registered = Register("Asha", "9876543210");
  ASSERT_EQ(registered["status"].Text(), "valid") << registered.ToJson().toStdString();
  const QString id = registered["data"]["id"].Text();
  EXPECT_EQ(registered["data"]["wallet_info"]["fun_chips"].Number(), 10000);

  for (const char* name : {"Asha", "Asha@example.com"}) {
    const Node signed_in = Post("/api/login", {{"username", name}, {"password", "secret6"}});
    EXPECT_EQ(signed_in["status"].Text(), "valid") << name;
    EXPECT_EQ(signed_in["data"]["id"].Text(), id);
    EXPECT_EQ(signed_in["data"]["username"].Text(), "Asha");
    EXPECT_FALSE(signed_in.ToJson().contains("password")) << "no secret leaves the services";
  }
  const Node wrong = Post("/api/login", {{"username", "Asha"}, {"password", "secret7"}});
  EXPECT_EQ(wrong["status"].Text(), "invalid");
  EXPECT_FALSE(wrong["message"].Text().isEmpty());
  EXPECT_FALSE(wrong.Has("data"));
}

TEST_F(LegacyAccounts, RegistrationWantsTheCodeAndAFreshNameAndChangesNothingWhenRefused) {
  EXPECT_EQ(Register("Ravi", "9876543211", "123456")["status"].Text(), "invalid");
  // The default code is accepted below, so here the five-digit number causes the refusal.
  EXPECT_EQ(Register("Ravi", "98765")["status"].Text(), "invalid");
  // The name and number of the first refusal again: this fails if a refusal reserves either.
  ASSERT_EQ(Register("Ravi", "9876543211")["status"].Text(), "valid");
  EXPECT_EQ(Register("Ravi", "9876543212")["status"].Text(), "invalid")
      << "the name and address are taken";
  EXPECT_EQ(host.domain().accounts.PlayerIds().size(), 1) << "refusals leave no account behind";
  EXPECT_EQ(Post("/api/login", {{"username", ""}, {"password", ""}})["status"].Text(), "invalid");
}

}  // namespace
}  // namespace rummy::test
