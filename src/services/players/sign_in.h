// Every way into an account. Each returns the id of the account that its caller has proved to own.
#pragma once

#include "services/players/accounts.h"
#include "services/players/one_time_codes.h"
#include "services/players/sign_in_limits.h"
#include "services/players/verification.h"
#include "services/refusal.h"
#include "services/store/tokens.h"

namespace rummy::services {

struct Registration {
  QString display_name;
  QString mobile;
  QString email;
  QString password;
  // What the code check for `mobile` gave this caller.
  QString proof;
  // Where the form came from, when it came over the network.
  QString address = {};
  // The password's, when it was hashed already.
  QString password_hash = {};
};

// A sign-in by password, taken in three steps so that the hashing between them can run off the
// loop: `BeginPasswordSignIn`, `CheckPassword` and `EndPasswordSignIn`.
struct PasswordAttempt {
  std::optional<QString> account;  // None when nobody has the name that was given.
  QString address;
  QString password;
  // Empty when there is no account, or it has no password, until `CheckPassword` puts a stand-in
  // of the same cost in its place, so that the time of the answer tells nothing.
  QString hash;
  bool cheap = false;
  bool matches = false;
};

class SignIn {
 public:
  static constexpr char kResetPath[] = "/reset-password";

  SignIn(Context& context, Accounts& accounts, Tokens& tokens, OneTimeCodes& codes, Ledger& ledger,
         PlayerData& data, Verification& verification)
      : context_(context),
        accounts_(accounts),
        tokens_(tokens),
        codes_(codes),
        ledger_(ledger),
        data_(data),
        verification_(verification) {}

  // The shared account's id needs no proof; any other is a mobile number, which does.
  QString ByCustomId(const QString& custom_id, const QString& proof);
  // Refuses only while the address or the account must wait. An address that has no account is
  // hashed against a stand-in like any other, and refused only at the end.
  PasswordAttempt BeginByEmail(const QString& email, const QString& password,
                               const QString& address);
  // Refuses only while the address or the account must wait.
  PasswordAttempt BeginPasswordSignIn(const std::optional<QString>& account,
                                      const QString& password, const QString& address);
  // Touches nothing but the attempt, so any thread may run it.
  static void CheckPassword(PasswordAttempt& attempt);
  // Counts the outcome, and gives the account, or `wrong` as a refusal: `unknown` instead, when
  // it is given and nobody has the name.
  QString EndPasswordSignIn(const PasswordAttempt& attempt, const Refusal& wrong,
                            const std::optional<Refusal>& unknown = std::nullopt);
  QString ByDevice(const QString& device_id);
  // Takes a remembered sign-in, or the table server's credential.
  QString ByCredential(const QString& credential);
  // The player for whom the room service may seat this token's holder.
  std::optional<QString> ByRoomToken(const QString& token);

  QString Register(const Registration& registration);
  QString CreateGuest(const QString& device_id, const QString& address);
  // Counts one more account made from this address; refuses when it has made too many of late.
  void CountNewAccount(const QString& address);
  // A player with practice chips and blank records, and no way to sign in yet.
  QString CreatePlayer();

  // Refuses a banned player, at every door; gives the id back.
  const QString& Admit(const QString& id);

  // Makes this the one secret with which the table server signs in.
  void SetTableServerCredential(const QString& credential);

  void SendRecoveryMail(const QString& email, const QString& address);
  // Also ends every session and remembered sign-in of the account.
  void ResetPassword(const QString& reset_token, const QString& password,
                     const QString& password_hash = {});

 private:
  void UseProof(const QString& proof, const QString& mobile);

  Context& context_;
  Accounts& accounts_;
  Tokens& tokens_;
  OneTimeCodes& codes_;
  Ledger& ledger_;
  PlayerData& data_;
  Verification& verification_;
  SignInLimits limits_{context_, accounts_};
};

}  // namespace rummy::services
