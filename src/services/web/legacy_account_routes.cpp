#include "services/store/secrets.h"
#include "services/web/routes.h"

namespace rummy::services {
namespace {

using http::Request;
using http::Response;
using json::Node;

constexpr qsizetype kLargestAccountForm = 4096;
// The number that the old registration form gave, which it never proved.
constexpr char kFormMobile[] = "FormMobile";
// Every reply carries this unless the request was refused.
constexpr char kValid[] = "valid";

Response Refused(const Refusal& refusal) {
  return JsonResponse(Node::Object({{"status", "invalid"}, {"message", refusal.message}}));
}

// The account as the old forms read it. Secrets and password hashes stay here.
json::Node AccountRecord(Domain& domain, const QString& id) {
  const Account account = domain.accounts.GetPlayer(id);
  const double chips = ToRupees(domain.ledger.Balance(Place::Wallet(id, Purse::Chips)));
  const double deposits = ToRupees(domain.ledger.Balance(Place::Wallet(id, Purse::Deposits)));
  const double winnings = ToRupees(domain.ledger.Balance(Place::Wallet(id, Purse::Winnings)));
  json::Node wallet = Node::Object({{"id", 0},
                                    {"fun_chips", chips},
                                    {"in_play_fun_chips", 0},
                                    {"real_chips_deposit", deposits},
                                    {"in_play_real_chips", 0},
                                    {"real_chips_withdrawal", winnings},
                                    {"on_hold_real_chips_withdrawal", 0},
                                    {"total_bonus", 0},
                                    {"total_cash_balance", deposits + winnings}});
  const QString mobile =
      account.mobile.isEmpty() ? domain.data.Get(id, Store::ReadOnly, kFormMobile) : account.mobile;
  return Node::Object({{"id", account.id},
                       {"username", account.display_name},
                       {"email", account.email},
                       {"mobile", mobile},
                       {"profile_pic", account.avatar_url},
                       {"status", 1},
                       {"active", 1},
                       {"wallet_info", std::move(wallet)}});
}

// The room token lets the practice table's room service know the player by their id.
Response Answer(Domain& domain, const QString& id, const QString& message) {
  return JsonResponse(
      Node::Object({{"status", kValid},
                    {"message", message},
                    {"data", AccountRecord(domain, id)},
                    {"room_token", domain.tokens.Issue(TokenPurpose::RoomService, id)}}));
}

// "username" is the player's name or e-mail address. The hashing runs off the loop.
std::optional<Deferred> Login(Domain& domain, const Request& request) {
  const http::Form fields = FieldsOf(request);
  const QString name = http::FormValue(fields, "username").trimmed();
  auto id = domain.accounts.WithEmail(name);
  if (!id) id = domain.accounts.WithDisplayName(name);
  auto attempt = std::make_shared<PasswordAttempt>(domain.sign_in.BeginPasswordSignIn(
      id, http::FormValue(fields, "password"), request.peer_address));
  return Deferred{[attempt] { SignIn::CheckPassword(*attempt); },
                  [&domain, attempt] {
                    const QString signed_in = domain.sign_in.EndPasswordSignIn(
                        *attempt, {"Invalid username or password", ErrorCode::WrongPassword});
                    domain.accounts.NoteSignIn(signed_in, attempt->address);
                    return Answer(domain, signed_in, "Login successful");
                  }};
}

// The registration code is printed in every copy of the form, so it proves nothing: the number is
// kept beside the account, and binds it only once its owner proves it by a one-time code.
std::optional<Deferred> Register(Domain& domain, const Request& request) {
  const http::Form fields = FieldsOf(request);
  if (http::FormValue(fields, "otp") != domain.context.options.registration_code) {
    throw Refusal{"Invalid registration code", ErrorCode::ProofRequired};
  }
  const QString mobile = http::FormValue(fields, "mobile");
  if (!IsMobileNumber(mobile)) throw Refusal{"Invalid mobile number", ErrorCode::InvalidUserName};
  if (domain.accounts.WithMobile(mobile)) {
    throw Refusal{"That number is taken", ErrorCode::UserNameTaken};
  }
  const QString password = http::FormValue(fields, "password");
  return HashingFirst(
      password, domain.context.options.cheap_password_hashes,
      [&domain, fields, mobile, password, address = request.peer_address](const QString& hash) {
        domain.sign_in.CountNewAccount(address);
        const QString id = domain.sign_in.CreatePlayer();
        domain.accounts.SetEmail(id, http::FormValue(fields, "email"));
        domain.data.Set(id, Store::ReadOnly, kFormMobile, mobile);
        domain.accounts.SetDisplayName(id, http::FormValue(fields, "username"));
        domain.accounts.SetPassword(id, password, hash);
        domain.accounts.NoteSignIn(id, address);
        return Answer(domain, id, "Registration successful");
      });
}

// A guest of this device, made on first use. The device id is its sign-in secret: the reply
// names the guest by the account's id only.
Response Guest(Domain& domain, const Request& request) {
  const QString device = http::FormValue(FieldsOf(request), "device_id");
  const bool known = !device.isEmpty() && domain.accounts.WithDevice(device);
  const QString id = known ? domain.sign_in.ByDevice(device)
                           : domain.sign_in.CreateGuest(device, request.peer_address);
  domain.accounts.NoteSignIn(id, request.peer_address);
  return Answer(domain, id, "Welcome, guest");
}

// Ends the room token that a sign-in gave, so that it joins no room after its player has left.
// Whoever holds a token may end it.
Response LogOut(Domain& domain, const Request& request) {
  domain.tokens.Revoke(http::FormValue(FieldsOf(request), "room_token"));
  return JsonResponse(Node::Object({{"status", kValid}, {"message", "Logged out"}}));
}

}  // namespace

void AddLegacyAccountRoutes(Router& router, Domain& domain) {
  router.Add({"POST",
              "/api/login",
              {},
              Refused,
              kLargestAccountForm,
              {},
              std::bind_front(Login, std::ref(domain))});
  router.Add({"POST",
              "/api/register",
              {},
              Refused,
              kLargestAccountForm,
              {},
              std::bind_front(Register, std::ref(domain))});
  router.Add({"POST", "/api/guest", std::bind_front(Guest, std::ref(domain)), Refused,
              kLargestAccountForm});
  router.Add({"POST", "/api/logout", std::bind_front(LogOut, std::ref(domain)), Refused,
              kLargestAccountForm});
}

}  // namespace rummy::services
