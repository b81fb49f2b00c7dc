// Signing in and out, registration, and the details of an account.

#include "platform/hosted/client.h"
#include "services/api/endpoints.h"
#include "services/store/secrets.h"

namespace rummy::services {
namespace {

using json::Node;

// `address` is where the caller signed in from, which the account remembers.
hosted::Session OpenSession(Domain& domain, const QString& id, const QString& address) {
  // Every sign-in of this file, and registration too, gets its ticket here. The ticket is issued
  // whether or not the account is a player's; IsPlayer tells the app which it got.
  domain.accounts.NoteSignIn(id, address);
  return {.PlayerId = id,
          .SessionTicket = domain.tokens.Issue(TokenPurpose::Session, id),
          .IsPlayer = domain.accounts.IsPlayer(id)};
}

// Adds a credential with which SignInByCredential can later open a new session. An account that is
// not a player's gets the ticket alone, so it cannot be remembered in this way.
Node RememberableSession(Domain& domain, const QString& id, const QString& address) {
  hosted::Session session = OpenSession(domain, id, address);
  if (session.IsPlayer)
    session.Credential = domain.tokens.Issue(TokenPurpose::RememberedSignIn, id);
  return json::ToNode(session);
}

Node SignInByCustomId(const Call& call) {
  return RememberableSession(
      call.domain,
      call.domain.sign_in.ByCustomId(call.Text("CustomId"), call.argument["Proof"].Text()),
      call.address);
}

// The hashing runs off the loop, so that one guesser delays nobody else.
SlowCall SignInByEmail(const Call& call) {
  // Both steps below share this attempt, and the shared pointer keeps it alive after this function
  // has returned. The first step leaves its result in it for the second.
  auto attempt = std::make_shared<PasswordAttempt>(
      call.domain.sign_in.BeginByEmail(call.Text("Email"), call.Text("Password"), call.address));
  // This step runs off the loop, so it touches nothing but the attempt. Reaching for the domain
  // here would use the database and the accounts beside the loop.
  return {[attempt] { SignIn::CheckPassword(*attempt); },
          [&domain = call.domain, attempt] {
            // The session is opened only in this step, once the password has been checked. It
            // holds the domain by reference but takes the address from the attempt, because the
            // call itself need not live this long.
            return RememberableSession(
                domain,
                domain.sign_in.EndPasswordSignIn(
                    *attempt, {"Email Id or Password is not Valid", ErrorCode::WrongPassword},
                    Refusal{"User not found", ErrorCode::AccountNotFound}),
                attempt->address);
          }};
}

Node SignInByDevice(const Call& call) {
  Domain& domain = call.domain;
  const QString device = call.Text("DeviceId");
  // An account is made only when the app asks for one and the device is unknown. A known device
  // signs in to its account even with "CreateAccount" set, and an unknown one without it is left
  // to ByDevice.
  const bool create = call.argument["CreateAccount"].Bool() && !domain.accounts.WithDevice(device);
  hosted::Session session = OpenSession(
      domain,
      create ? domain.sign_in.CreateGuest(device, call.address) : domain.sign_in.ByDevice(device),
      call.address);
  // The session comes from OpenSession and not from RememberableSession, so the reply carries no
  // credential; the device id serves for the next sign-in.
  session.NewlyCreated = create;
  return json::ToNode(session);
}

Node SignInByCredential(const Call& call) {
  const QString credential = call.Text("Credential");
  hosted::Session session =
      OpenSession(call.domain, call.domain.sign_in.ByCredential(credential), call.address);
  // The credential that was sent goes back unchanged and no new one is issued here, so repeated
  // sign-ins do not pile up tokens.
  if (session.IsPlayer) session.Credential = credential;
  return json::ToNode(session);
}

// The password is hashed off the loop.
SlowCall Register(const Call& call) {
  // Copies all that the later steps need out of the call, since they run after this function has
  // returned. Both steps share the form: the first fills in the hash, the second reads it.
  auto form = std::make_shared<Registration>(Registration{.display_name = call.Text("DisplayName"),
                                                          .mobile = call.Text("Username"),
                                                          .email = call.Text("Email"),
                                                          .password = call.Text("Password"),
                                                          .proof = call.argument["Proof"].Text(),
                                                          .address = call.address});
  // Comes before the hashing is set up, so that a password refused here costs no hash.
  Accounts::CheckPassword(form->password);
  // Read here, on the loop, so that the hashing step captures a plain bool and needs nothing of
  // the domain.
  const bool cheap = call.domain.context.options.cheap_password_hashes;
  return {[form, cheap] { form->password_hash = HashPassword(form->password, cheap); },
          [&domain = call.domain, form] {
            // The account is made only now. Other calls may have run while the password was
            // hashed, so whatever was true when the form arrived may have changed.
            return RememberableSession(domain, domain.sign_in.Register(*form), form->address);
          }};
}

// Whoever holds a token may end it, even when their session has already expired. Ending a session
// also ends the room tokens that it was given.
Node SignOut(const Call& call) {
  for (const Node& token : call.argument["Tokens"].items()) call.domain.tokens.Revoke(token.Text());
  return {};
}

Node VerifySession(const Call& call) {
  Domain& domain = call.domain;
  const auto id = domain.tokens.Subject(TokenPurpose::Session, call.Text("SessionTicket"));
  // An unknown ticket, an account that is not a player's and a banned player all get the same
  // answer, without a reason. The test of id must stay first, because the other two dereference
  // it.
  if (!id || !domain.accounts.IsPlayer(*id) || domain.data.IsBanned(*id)) {
    return Node::Object({{"Valid", false}});
  }
  const auto balance = [&](Purse purse) {
    return domain.ledger.Balance(Place::Wallet(*id, purse));
  };
  // Cash is deposits and winnings together; chips are reported apart. The sum is made in paise and
  // turned into rupees once: 5,000 and 2,550 paise make 7,550, which is 75.50 rupees.
  const Paise cash = balance(Purse::Deposits) + balance(Purse::Winnings);
  return Node::Object({{"Valid", true},
                       {"PlayerId", *id},
                       {"DisplayName", domain.accounts.Get(*id).display_name},
                       {"GoldVal", ToRupees(cash)},
                       {"SilverVal", ToRupees(balance(Purse::Chips))}});
}

// Registration has already tied the proved number to the account, and no other may be linked.
Node LinkCustomId(const Call& call) {
  // The test for an empty number is needed: for an account without one, an empty "CustomId" would
  // otherwise compare equal and be accepted. When the numbers match there is nothing left to
  // store.
  if (call.caller.mobile.isEmpty() || call.Text("CustomId") != call.caller.mobile) {
    throw Refusal{"Only the account's own number can be linked", ErrorCode::Forbidden};
  }
  return {};
}

Node UnlinkDevice(const Call& call) {
  call.domain.accounts.UnlinkDevice(call.caller.id, call.Text("DeviceId"));
  return {};
}

// Serves both the signing in and the linking entry of the table, so either call ends in a refusal
// with its own error code.
Node NoSocialNetwork(const Call&) {
  throw Refusal{"Signing in with a social network is not available", ErrorCode::NoSocialNetwork};
}

Node SendRecoveryMail(const Call& call) {
  call.domain.sign_in.SendRecoveryMail(call.Text("Email"), call.address);
  return {};
}

Node SetContactEmail(const Call& call) {
  call.domain.accounts.SetContactEmail(call.caller.id, call.Text("Email"));
  return {};
}

Node SetDisplayName(const Call& call) {
  call.domain.accounts.SetDisplayName(call.caller.id, call.Text("DisplayName"));
  return {};
}

Node SetAvatarUrl(const Call& call) {
  call.domain.accounts.SetAvatarUrl(call.caller.id, call.Text("ImageUrl"));
  return {};
}

Node GetRoomServiceToken(const Call& call) {
  Domain& domain = call.domain;
  // Must come before the token is issued: a refusal thrown by Admit then leaves no token behind.
  // IssueUnder ties the token to the caller's session, which is how ending that session ends it
  // too.
  const QString& player = domain.sign_in.Admit(call.caller.id);
  return Node::Object(
      {{"Token", domain.tokens.IssueUnder(TokenPurpose::RoomService, player, call.session)}});
}

}  // namespace

// An entry has either a plain handler or, after a nullptr in its place, a slow one whose hashing
// runs off the loop. VerifySession is the one entry for the table server; the others are for
// players or for anyone.
Endpoints SessionOperations() {
  return {
      {"SignInByCustomId", {Access::Anyone, SignInByCustomId}},
      {"SignInByEmail", {Access::Anyone, nullptr, SignInByEmail}},
      {"SignInByDevice", {Access::Anyone, SignInByDevice}},
      {"SignInByCredential", {Access::Anyone, SignInByCredential}},
      {"SignInBySocialToken", {Access::Anyone, NoSocialNetwork}},
      {"Register", {Access::Anyone, nullptr, Register}},
      {"SignOut", {Access::Anyone, SignOut}},
      {"SendRecoveryMail", {Access::Anyone, SendRecoveryMail}},
      {"VerifySession", {Access::TableServer, VerifySession}},
      {"LinkCustomId", {Access::Player, LinkCustomId}},
      {"LinkSocialToken", {Access::Player, NoSocialNetwork}},
      {"UnlinkDevice", {Access::Player, UnlinkDevice}},
      {"SetContactEmail", {Access::Player, SetContactEmail}},
      {"SetDisplayName", {Access::Player, SetDisplayName}},
      {"SetAvatarUrl", {Access::Player, SetAvatarUrl}},
      {"GetRoomServiceToken", {Access::Player, GetRoomServiceToken}},
  };
}

}  // namespace rummy::services
