/*
 * Sends the sign-in and registration forms to the account service and passes the outcome to the
 * owner. Both forms go through Validate, which posts the fields and calls the given handler with
 * the reply's body. An accepted sign-in and a sign-in form left incomplete both end in loginGeust,
 * which calls the owner's GuestLogin after a short wait; what differs is the player data handed
 * over before it.
 */
#include "practice_table/app/web_forms.h"

#include "platform/http/form.h"
#include "platform/http/http.h"

namespace rummy::practice {
namespace {

// A player who waits longer than this takes the form for broken.
constexpr double kTimeoutSeconds = 10;
constexpr double kEntrySeconds = 1;
constexpr char kValid[] = "valid";

}  // namespace

// `heading_` reads the member because the parameter has been moved from by then. Members are
// initialized in the order of their declaration, so `settings_` has to be declared before
// `heading_`.
WebForms::WebForms(engine::Scene& scene, const QString& view, FormsOwner& owner,
                   FormSettings settings)
    : UIHandler(scene, view),
      owner_(owner),
      settings_(std::move(settings)),
      heading_(settings_.heading) {}

// The page has its own link back to the sign-in form, and the back key leaves the page as it is.
void WebForms::OnBack() {}

void WebForms::LoginClick() {
  // One missing field is enough to skip the request and enter by GuestLogin instead.
  if (email_.isEmpty() || password_.isEmpty()) {
    owner_.SetPlayerData();
    owner_.ShowNotification("Please Fill All Details");
    return loginGeust();
  }
  Validate("/api/login", {{"username", email_}, {"password", password_}}, password_,
           &WebForms::LoginResponse);
}

void WebForms::RegisterClick() {
  if (user_name_.isEmpty() || new_password_.isEmpty() || new_email_.isEmpty() ||
      phone_number_.isEmpty()) {
    // Unlike the sign-in form, an incomplete registration does nothing and shows no message.
    return;
  }
  Validate("/api/register",
           {{"email", new_email_},
            {"password", new_password_},
            {"username", user_name_},
            {"mobile", phone_number_},
            {"referred_by_code", ""},
            {"captcha", ""},
            {"otp", settings_.registration_code},
            {"tpid", "91"},
            {"date_of_birth", "10-07-1997"}},
           new_password_, &WebForms::RegisterResponse);
}

// The password travels beside the request because the handler needs it later and does not read it
// from the reply.
void WebForms::Validate(const QString& path, const QList<std::pair<QString, QString>>& fields,
                        const QString& password, Response response) {
  const http::Form form(fields.begin(), fields.end());
  scene().Get<http::Client>().Send(
      http::Post(QUrl(settings_.address + path), "application/x-www-form-urlencoded",
                 http::EncodeForm(form), kTimeoutSeconds),
      tasks().Guard([this, password, response](const http::Response& reply) {
        // Without an answer the handler is not called, so the form stays open for another try.
        if (!reply.Answered()) {
          return owner_.ShowNotification("The account service cannot be reached");
        }
        (this->*response)(reply.body, password);
      }));
}

void WebForms::LoginResponse(const QByteArray& text, const QString& password) {
  const auto reply = json::Node::Parse(text);
  if (!reply || !reply->IsObject()) return owner_.ShowNotification("Something went wrong");
  // The service's message is shown before the status is checked, so a refusal is explained too.
  owner_.ShowNotification((*reply)["message"].Text());
  // A success without the account is none.
  const json::Node& data = (*reply)["data"];
  if ((*reply)["status"].Text() != kValid || !data.IsObject()) return;
  owner_.UpdatePlayerDetails(*reply);
  // The email is the one in the reply, not the text typed into the form.
  owner_.SignedIn(data["email"].Text(), password);
  loginGeust();
}

void WebForms::loginGeust() {
  tasks().Invoke(kEntrySeconds, [this] { owner_.GuestLogin(); });
}

}  // namespace rummy::practice
