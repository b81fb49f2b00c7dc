// Four-digit codes that prove a mobile number or an e-mail address.
#pragma once

#include "services/context.h"

namespace rummy::services {

class OneTimeCodes {
 public:
  enum class Verdict { Right, Wrong, Expired };

  explicit OneTimeCodes(Context& context) : context_(context) {}

  // Sends a fresh code, which replaces the recipient's earlier one.
  void Send(const QString& recipient, const QString& address);
  // A right guess uses the code up, and so does the fifth wrong one.
  Verdict Check(const QString& recipient, const QString& guess);

  // Counts one more message to this recipient, asked for from this address; refuses when either
  // has had too many of late.
  void CountSending(const QString& recipient, const QString& address);

 private:
  Context& context_;
};

}  // namespace rummy::services
