// Four-digit codes that prove a mobile number or an e-mail address.
#pragma once

#include "services/players/accounts.h"

namespace rummy::services {

class OneTimeCodes {
 public:
  enum class Verdict { Right, Wrong, Expired };

  OneTimeCodes(Context& context, Accounts& accounts) : context_(context), accounts_(accounts) {}

  // Sends a fresh code, which replaces the recipient's earlier one.
  void Send(const QString& recipient, const QString& address);
  // A right guess uses the code up, and so does the fifth wrong one from the address that asked
  // for it. Wrong guesses count against the recipient and the guessing address together: an
  // address that has made too many gets no more verdicts, and others' codes stay good.
  Verdict Check(const QString& recipient, const QString& guess, const QString& address);

  // Counts one more message to this recipient, asked for from this address; refuses when the
  // address has had too many of late, to this recipient or to any, or the recipient has had too
  // many from all addresses. The address from which the recipient's account last signed in is
  // held only by its own counts, so that strangers run out before the owner does.
  void CountSending(const QString& recipient, const QString& address);

 private:
  // Whether the address is the one from which the account of this number or e-mail address last
  // signed in.
  bool IsOwnersAddress(const QString& recipient, const QString& address);

  Context& context_;
  Accounts& accounts_;
};

}  // namespace rummy::services
