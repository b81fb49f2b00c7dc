/*
 * Registers a connectivity probe, an echo of the caller's address, the password reset page and
 * three cloud functions offered as web forms. The reset page works in two steps: the GET carries
 * the token from the address into a hidden field, and the POST hashes the new password before
 * handing everything to domain.sign_in. The routes keep a reference to the domain, so it must
 * outlive the router.
 */
#include "services/api/endpoints.h"
#include "services/web/html.h"
#include "services/web/routes.h"

namespace rummy::services {
namespace {

using http::Request;
using http::Response;

// In bytes. The router refuses a longer body before the function runs, and one of exactly 2048
// still passes.
constexpr qsizetype kLargestCodeForm = 2048;

Response Probe(const Request&) {
  return {http::kNoContent};
}

Response CurrentIp(const Request& request) {
  return JsonResponse(Succeeded(request.peer_address));
}

// Serves a cloud function as a web form with the same fields.
Response RunAsForm(Domain& domain, const Endpoint& function, const Request& request) {
  // Form values are text, so the function receives strings even where a field looks like a number.
  json::Node argument;
  for (const auto& [name, value] : FieldsOf(request)) argument.Set(name, value);
  return JsonResponse(function.run({domain, argument, {}, request.peer_address}));
}

// The token is not looked up here, so the form appears whatever the address holds. It is used only
// once the form is posted.
Response ShowResetForm(const Request& request) {
  return HtmlPage("Choose a new password",
                  R"(<form method="post">)" +
                      HiddenField("token", http::FormValue(FieldsOf(request), "token")) +
                      R"(<label>New password <input type="password" name="password" minlength="6"
                         autocomplete="new-password" required></label>
                         <button>Save password</button></form>)");
}

std::optional<Deferred> ResetPassword(Domain& domain, const Request& request) {
  const http::Form fields = FieldsOf(request);
  const QString token = http::FormValue(fields, "token");
  const QString password = http::FormValue(fields, "password");
  // The lambda runs after the hashing, when this call has long returned, so it holds copies of the
  // token and password. Only the domain is held by reference.
  return HashingFirst(password, domain.context.options.cheap_password_hashes,
                      [&domain, token, password](const QString& hash) {
                        domain.sign_in.ResetPassword(token, password, hash);
                        return HtmlPage("Password changed",
                                        "<p>You can now sign in with your new password.</p>");
                      });
}

}  // namespace

void AddAccountRoutes(Router& router, Domain& domain) {
  router.Add({"GET", "/generate_204", Probe, RefuseInBody});
  router.Add({"GET", "/currentIp", CurrentIp, RefuseInBody});
  router.Add({"GET", SignIn::kResetPath, ShowResetForm, RefuseWithPage});
  // The handler is left empty because ResetPassword returns a Deferred each time, and the router
  // calls a handler only when there is none.
  router.Add({"POST",
              SignIn::kResetPath,
              {},
              RefuseWithPage,
              kLargestForm,
              {},
              std::bind_front(ResetPassword, std::ref(domain))});

  // bind_front copies each function into its route, so this table may go when the call ends. The
  // names in the loop must be keys of it.
  const Endpoints functions = CodeFunctions();
  for (const auto& [path, name] :
       {std::pair<QString, QString>{"/api/validateMobile", "ValidateMobileECS"},
        {paths::kGenerateOtp, "GenerateOTPECS"},
        {paths::kValidateOtp, "ValidateOTPECS"}}) {
    router.Add({"POST", path, std::bind_front(RunAsForm, std::ref(domain), functions.at(name)),
                RefuseInBody, kLargestCodeForm});
  }
}

}  // namespace rummy::services
