// Every way into an account. Each returns the id of the account that its caller has proved to own.
#pragma once

#include "services/players/accounts.h"
#include "services/players/one_time_codes.h"
#include "services/players/verification.h"
#include "services/store/tokens.h"

namespace rummy::services {

struct Registration {
  QString display_name;
  QString mobile;
  QString email;
  QString password;
  // What the code check for `mobile` gave this caller.
  QString proof;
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
  QString ByEmail(const QString& email, const QString& password);
  QString ByDevice(const QString& device_id);
  // Takes a remembered sign-in, or the table server's credential.
  QString ByCredential(const QString& credential);

  QString Register(const Registration& registration);
  QString CreateGuest(const QString& device_id);
  // A player with practice chips and blank records, and no way to sign in yet.
  QString CreatePlayer();

  // Makes this the one secret with which the table server signs in.
  void SetTableServerCredential(const QString& credential);

  void SendRecoveryMail(const QString& email);
  // Also ends every session and remembered sign-in of the account.
  void ResetPassword(const QString& reset_token, const QString& password);

 private:
  void UseProof(const QString& proof, const QString& mobile);

  Context& context_;
  Accounts& accounts_;
  Tokens& tokens_;
  OneTimeCodes& codes_;
  Ledger& ledger_;
  PlayerData& data_;
  Verification& verification_;
};

}  // namespace rummy::services
