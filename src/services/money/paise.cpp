#include "services/money/paise.h"

#include <cmath>

#include "services/refusal.h"

namespace rummy::services {
namespace {

// Far above any table's pot, and far below where a sum of balances could overflow.
constexpr double kLargestAmount = 1e11;

}  // namespace

Paise ToPaise(double rupees) {
  if (!std::isfinite(rupees) || rupees < 0 || rupees > kLargestAmount) {
    throw Refusal{"The amount is negative or out of range"};
  }
  return std::llround(rupees * kRupee);
}

QString RupeesText(Paise paise) {
  if (paise < 0) return "-" + RupeesText(-paise);
  QString text = QString::number(paise / kRupee);
  if (paise % kRupee == 0) return text;
  text += QString(".%1").arg(paise % kRupee, 2, 10, QChar('0'));
  if (text.endsWith('0')) text.chop(1);
  return text;
}

}  // namespace rummy::services
