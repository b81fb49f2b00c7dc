/*
 * Reads reply codes and typed amounts strictly, so that anything unexpected becomes no value
 * instead of a zero.
 */
#include "accounts/wallet/money_request.h"

#include "accounts/verification/field_filters.h"
#include "platform/json/node.h"

namespace rummy {

std::optional<int> ReplyCode(const QString& body) {
  const std::optional<json::Node> reply = json::Node::Parse(body);
  if (!reply || !reply->IsObject()) return std::nullopt;
  const json::Node* code = reply->Find("code");
  if (!code || !code->IsNumber()) return std::nullopt;
  return code->Int();
}

std::optional<int> WholeNumber(const QString& text) {
  const QString digits = text.trimmed();
  // A sign or a decimal point fails here, so "-5" and "12.5" give none.
  if (digits.isEmpty() || !std::ranges::all_of(digits, IsAsciiDigit)) {
    return std::nullopt;
  }
  bool fits = false;
  const qint64 value = digits.toLongLong(&fits);
  // "0050" gives 50; twenty digits overflow and give kHuge.
  return fits && value < kHuge ? static_cast<int>(value) : kHuge;
}

}  // namespace rummy
