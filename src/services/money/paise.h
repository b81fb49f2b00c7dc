// Amounts of money as whole paise, and their conversions from and to rupees.
#pragma once

#include <QString>

namespace rummy::services {

using Paise = qint64;

inline constexpr Paise kRupee = 100;

// Rounds to the nearest paisa. Refuses an amount that is negative, not finite or absurdly large.
Paise ToPaise(double rupees);

inline double ToRupees(Paise paise) {
  return static_cast<double>(paise) / kRupee;
}

// The shortest exact decimal form: "150", "12.5", "0.07".
QString RupeesText(Paise paise);

}  // namespace rummy::services
