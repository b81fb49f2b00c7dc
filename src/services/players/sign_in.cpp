/*
 * Turns a proof of identity, be it a password, a token, a device id or a verified number, into an
 * account id, and makes and recovers accounts. A password sign-in runs in three steps that share
 * one `PasswordAttempt`: the first asks the limits and copies the hash, the second compares
 * without touching any account, the third reports the outcome to the limits. Proofs and links are
 * tokens tied to a purpose, so one issued for one purpose does not serve another. Players pass
 * through `Admit`, or the room token's own check, which turn away the banned.
 */
#include "services/players/sign_in.h"

#include "services/refusal.h"
#include "services/store/recent_counts.h"
#include "services/store/secrets.h"

namespace rummy::services {
namespace {

QString Found(const std::optional<QString>& id) {
  if (!id) throw Refusal{"User not found", ErrorCode::AccountNotFound};
  return *id;
}

// Made once, at the cost of every other hash of its kind. Whatever matches it, nothing signs in.
const QString& StandInHash(bool cheap) {
  // One static for each cost, each made when first needed. The language makes this initialisation
  // happen once even when several threads get here together, as `CheckPassword` may run on any
  // thread.
  if (cheap) {
    static const QString kCheap = HashPassword("no account", true);
    return kCheap;
  }
  static const QString kFull = HashPassword("no account", false);
  return kFull;
}

}  // namespace

QString SignIn::ByCustomId(const QString& custom_id, const QString& proof) {
  if (custom_id == context_.options.shared_custom_id) return accounts_.IdOf(Role::Shared);
  // Comes before the lookup, so a caller without a proof gets the same refusal whether or not the
  // number has an account.
  UseProof(proof, custom_id);
  return Admit(Found(accounts_.WithMobile(custom_id)));
}

PasswordAttempt SignIn::BeginByEmail(const QString& email, const QString& password,
                                     const QString& address) {
  return BeginPasswordSignIn(accounts_.WithEmail(email), password, address);
}

PasswordAttempt SignIn::BeginPasswordSignIn(const std::optional<QString>& account,
                                            const QString& password, const QString& address) {
  // The check comes before the start is noted, or the attempt would count itself among the pending
  // ones. Each start is taken back by `EndPasswordSignIn`; one that never gets there stops
  // counting after a minute.
  limits_.Check(account.value_or(QString()), address);
  limits_.NoteStart(account.value_or(QString()));
  return {.account = account,
          .address = address,
          .password = password,
          .hash = account ? accounts_.Get(*account).password_hash : QString(),
          .cheap = context_.options.cheap_password_hashes};
}

void SignIn::CheckPassword(PasswordAttempt& attempt) {
  const bool stand_in = attempt.hash.isEmpty();
  if (stand_in) attempt.hash = StandInHash(attempt.cheap);
  attempt.matches = PasswordMatches(attempt.password, attempt.hash) && !stand_in;
}

QString SignIn::EndPasswordSignIn(const PasswordAttempt& attempt, const Refusal& wrong,
                                  const std::optional<Refusal>& unknown) {
  const QString account = attempt.account.value_or(QString());
  if (!attempt.matches) {
    limits_.NoteFailure(account, attempt.address);
    // A name without an account gets `unknown` only if the caller gave one; otherwise it gets
    // `wrong`, the same as a bad password.
    throw attempt.account || !unknown ? wrong : *unknown;
  }
  // A banned player's right password still counts as a success, as the ban is looked at
  // afterwards. `matches` can be true only when there is an account, so the id is not empty here.
  limits_.NoteSuccess(account, attempt.address);
  return Admit(account);
}

QString SignIn::ByDevice(const QString& device_id) {
  return Admit(Found(accounts_.WithDevice(device_id)));
}

QString SignIn::ByCredential(const QString& credential) {
  if (const auto server = tokens_.Subject(TokenPurpose::TableServer, credential)) return *server;
  const auto player = tokens_.Subject(TokenPurpose::RememberedSignIn, credential);
  if (!player) throw Refusal{"The credential is no longer valid", ErrorCode::NotSignedIn};
  Admit(*player);
  // Reached only once `Admit` has passed, so a banned player's credential is not kept anew.
  tokens_.Keep(TokenPurpose::RememberedSignIn, credential, *player);
  return *player;
}

std::optional<QString> SignIn::ByRoomToken(const QString& token) {
  const auto player = tokens_.Subject(TokenPurpose::RoomService, token);
  // Both failures give nothing rather than a refusal, so the caller must handle the empty result.
  if (!player || data_.IsBanned(*player)) return std::nullopt;
  return player;
}

QString SignIn::Register(const Registration& registration) {
  if (!IsMobileNumber(registration.mobile)) {
    throw Refusal{"Invalid mobile number", ErrorCode::InvalidUserName};
  }
  // A refusal below rolls this back, so the same proof serves the corrected form.
  UseProof(registration.proof, registration.mobile);
  CountNewAccount(registration.address);
  const QString id = CreatePlayer();
  accounts_.SetMobileAndEmail(id, registration.mobile, registration.email);
  accounts_.SetDisplayName(id, registration.display_name);
  accounts_.SetPassword(id, registration.password, registration.password_hash);
  return id;
}

QString SignIn::CreateGuest(const QString& device_id, const QString& address) {
  if (device_id.isEmpty()) throw Refusal{"The device id is empty"};
  CountNewAccount(address);
  const QString id = CreatePlayer();
  accounts_.LinkDevice(id, device_id);
  return id;
}

void SignIn::CountNewAccount(const QString& address) {
  // Without an address there is nothing to count by, so the account is let through.
  if (address.isEmpty()) return;
  using namespace std::chrono;
  // Counted under a name that no recipient of a message can have.
  CountRecent(context_, "accounts from " + AddressKeyOf(address),
              {{minutes(10), context_.options.accounts_per_address},
               {hours(24), context_.options.accounts_per_address_daily}},
              "Too many accounts were made from this address. Try again later.");
}

QString SignIn::CreatePlayer() {
  const QString id = accounts_.Create(Role::Player);
  // The chips are moved from the house's account into the wallet, so even the first balance has an
  // entry in the ledger.
  ledger_.Move("starting chips", id,
               {{Place::House(Currency::Chips), Place::Wallet(id, Purse::Chips),
                 context_.options.starting_chips * kRupee}});
  data_.SetBanned(id, false);
  data_.Set(id, Store::User, "ReferralCode", id, Visibility::Public);
  verification_.AddBlankRecords(id);
  return id;
}

void SignIn::SetTableServerCredential(const QString& credential) {
  const QString server = accounts_.IdOf(Role::TableServer);
  // A changed credential first ends all the server's tokens, the former secret included. When the
  // same one is set again, nothing is revoked.
  if (tokens_.Subject(TokenPurpose::TableServer, credential) != server) tokens_.RevokeAll(server);
  tokens_.Keep(TokenPurpose::TableServer, credential, server);
}

void SignIn::SendRecoveryMail(const QString& email, const QString& address) {
  const Account account = accounts_.Get(Found(accounts_.WithEmail(email)));
  // Counted under the address stored in the account, not the text that was typed, and before the
  // token is issued, so a refused request leaves no token behind.
  codes_.CountSending(account.email, address);
  const QString token = tokens_.Issue(TokenPurpose::PasswordReset, account.id);
  context_.Send("mail", account.email,
                QString("Choose a new Brenvale password within the hour: %1%2?token=%3")
                    .arg(context_.options.public_url, kResetPath, token));
}

void SignIn::ResetPassword(const QString& reset_token, const QString& password,
                           const QString& password_hash) {
  const auto id = tokens_.Subject(TokenPurpose::PasswordReset, reset_token);
  if (!id) throw Refusal{"This link has expired or was already used."};
  accounts_.SetPassword(*id, password, password_hash);
  tokens_.RevokeAll(*id);
  // Lets the owner use the new password at once, even if wrong guesses had paused the account.
  limits_.Forgive(*id);
}

void SignIn::UseProof(const QString& proof, const QString& mobile) {
  // The proof must have been given for this very number; an unknown or expired one has no subject,
  // which equals no number. Revoking it afterwards makes it good for one use.
  if (tokens_.Subject(TokenPurpose::ProofOfNumber, proof) != mobile) {
    throw Refusal{"Verify your mobile number first", ErrorCode::ProofRequired};
  }
  tokens_.Revoke(proof);
}

// Returns the reference it was given, so a caller that passes a temporary must copy the result
// within the same expression, as the functions here do by returning a `QString`.
const QString& SignIn::Admit(const QString& id) {
  if (data_.IsBanned(id)) throw Refusal{"You have been banned.", ErrorCode::Forbidden};
  return id;
}

}  // namespace rummy::services
