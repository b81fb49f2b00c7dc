// Four-digit codes that prove a mobile number or an e-mail address.
#pragma once

#include "services/players/accounts.h"

namespace rummy::services {

class OneTimeCodes {
 public:
  // `UsedUp`: the guesses of this address's code are spent. `Refused`: the guesser, or every
  // guesser but the owner, has made too many wrong guesses of late, and gets no verdict.
  enum class Verdict { Right, Wrong, Expired, UsedUp, Refused };

  OneTimeCodes(Context& context, Accounts& accounts) : context_(context), accounts_(accounts) {}

  // Sends a fresh code, which replaces the recipient's earlier one.
  void Send(const QString& recipient, const QString& address);
  // A right guess uses the code up, and so does the fifth wrong one from the address that asked
  // for it. Wrong guesses count against the recipient and the guessing network together: a
  // network that has made too many gets no more verdicts, and others' codes stay good.
  Verdict Check(const QString& recipient, const QString& guess, const QString& address);
  // What the phone is told; "OTP expired" only of a code whose time is up.
  static QString TextOf(Verdict verdict);

  // Counts one more message to this recipient, asked for from this address; refuses when the
  // address has had too many of late, to any recipient, or its network to this one.
  void CountSending(const QString& recipient, const QString& address);

 private:
  // Whether the recipient is closed to this address for the day: once sendings or wrong guesses
  // have come from many networks, to all but the address from which its account last signed in.
  bool IsClosedTo(const QString& recipient, const QString& address);
  // Whether the address is the one from which the account of this number or e-mail address last
  // signed in.
  bool IsOwnersAddress(const QString& recipient, const QString& address);

  Context& context_;
  Accounts& accounts_;
};

}  // namespace rummy::services
