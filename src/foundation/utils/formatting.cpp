/*
 * Turns amounts, dates, names and byte counts into display text, and rounds floats to multiples.
 * Amounts pass through ShortForm, which picks the unit, and then Localised, which swaps the
 * decimal separator. Dates are tried against a list of formats in order. The functions keep no
 * state of their own, though amounts depend on the default QLocale.
 */
#include "foundation/utils/formatting.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace rummy {
namespace {

constexpr double kThousand = 1e3;
constexpr double kLakh = 1e5;
constexpr double kMillion = 1e6;
constexpr double kCrore = 1e7;
constexpr double kBillion = 1e9;

// Two-digit years up to this one belong to the 2000s.
constexpr int kLastShortYear = 2049;

QString UpToTwoDecimals(double value) {
  // Rounding comes before the shortest form, which drops trailing zeros: 12.34567 becomes 12.35,
  // and 1.50 becomes 1.5.
  return PlainNumber(std::round(value * 100) / 100);
}

double RoundHalfToEven(double value, int decimals) {
  const double scale = std::pow(10, decimals);
  // nearbyint follows the current floating-point rounding mode, which by default takes halves to
  // even: 2.5 gives 2 and 3.5 gives 4.
  return std::nearbyint(value * scale) / scale;
}

QDate ReadDate(const QString& text, const QString& format) {
  const QDate date = QDate::fromString(text, format);
  const bool short_year = !format.contains("yyyy");
  // Qt reads a two-digit year as 19xx. So 49 is read as 1949 and moved to 2049, while 50 stays
  // 1950. An invalid date stays invalid through addYears.
  return short_year && date.year() + 100 <= kLastShortYear ? date.addYears(100) : date;
}

}  // namespace

QString PlainNumber(double value) {
  // The 'f' format keeps large values out of exponent notation.
  return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

namespace {

// The short forms are built with a point and shown with the current locale's decimal separator.
QString Localised(QString amount) {
  return amount.replace('.', QLocale().decimalPoint());
}

QString ShortForm(double value, bool isIndianFormat) {
  if (isIndianFormat) {
    // Thresholds run from the largest down, so the first match is the largest unit that fits:
    // 25000000 gives 2.5 Cr.
    if (value >= kCrore) return UpToTwoDecimals(value / kCrore) + " Cr";
    if (value >= kLakh) return UpToTwoDecimals(value / kLakh) + " L";
    if (value >= kThousand) return PlainNumber(RoundHalfToEven(value, 0));
    return QString::number(value, 'f', 2);
  }
  if (value >= kBillion) return UpToTwoDecimals(value / kBillion) + " B";
  if (value >= kMillion) return UpToTwoDecimals(value / kMillion) + " M";
  if (value >= kThousand) return UpToTwoDecimals(value / kThousand) + " K";
  return PlainNumber(value);
}

}  // namespace

QString GetAmountAbreviation(double value, bool isIndianFormat) {
  return Localised(ShortForm(value, isIndianFormat));
}

std::optional<QString> ChangeDateFormat(const QString& inputDate,
                                        const QStringList& specificFormats) {
  const QStringList usual = {"d/M/yyyy",   "d/M/yy",     "MM/dd/yyyy",
                             "yyyy/MM/dd", "MM-dd-yyyy", "yyyyMMdd"};
  // Order settles ambiguous dates: 03/04/2024 is taken as 3 April, while 12/25/2024 fails as
  // day-first and is then read month-first, giving 25/12/2024.
  for (const QString& format : specificFormats.isEmpty() ? usual : specificFormats) {
    const QDate date = ReadDate(inputDate, format);
    if (date.isValid()) return date.toString("dd/MM/yyyy");
  }
  return std::nullopt;
}

qsizetype CharacterCount(const QString& text) {
  return text.size() -
         std::ranges::count_if(text, [](QChar half) { return half.isLowSurrogate(); });
}

QString LeftCharacters(const QString& text, qsizetype count) {
  qsizetype end = 0;
  for (; count > 0 && end < text.size(); --count) {
    // A surrogate pair is stepped over as a whole, so the cut does not split an emoji. A lone half
    // at the end counts as one.
    end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
  }
  return text.left(end);
}

QString GetTruncatedPlayerName(const QString& palyerName, int limit) {
  // The dots come on top of the limit: "Alexander" with a limit of 4 becomes "Alex...".
  return CharacterCount(palyerName) > limit ? LeftCharacters(palyerName, limit) + "..."
                                            : palyerName;
}

QString ToPrettySize(qint64 value, bool toShowUnit, int decimalPlaces) {
  using namespace ConverterExtension;
  static constexpr std::pair<qint64, const char*> kUnits[] = {
      {OneTb, "Tb"}, {OneGb, "Gb"}, {OneMb, "Mb"}, {OneKb, "Kb"}};
  for (const auto& [unit_size, unit] : kUnits) {
    // The rounded size is what gets compared, so 1536 bytes with no decimals is 1.5, rounds to 2
    // and shows as 2Kb.
    const double size = RoundHalfToEven(double(value) / double(unit_size), decimalPlaces);
    if (size > 1) return PlainNumber(size) + (toShowUnit ? unit : "");
  }
  return QString::number(value) + (toShowUnit ? "B" : "");
}

namespace FloatExtensions {
namespace {

double Rounded(double quotient, ROUNDING roundTowards) {
  switch (roundTowards) {
    case ROUNDING::UP:
      return std::ceil(quotient);
    case ROUNDING::DOWN:
      return std::floor(quotient);
    case ROUNDING::CLOSEST:
      break;
  }
  return std::nearbyint(quotient);
}

}  // namespace

float ToNearestMultiple(float f, int multiple, ROUNDING roundTowards) {
  // 7 to a multiple of 5 has the quotient 1.4, so UP gives 10 and CLOSEST gives 5.
  return float(Rounded(double(f) / multiple, roundTowards) * multiple);
}

float ToNearestMultiple(float f, float multiple, ROUNDING roundTowards) {
  constexpr double kHundredths = 100;
  const double value = std::nearbyint(double(f) * kHundredths);
  // The multiple must round to at least one hundredth, since the step is a divisor. For 0.25 and
  // 0.1 the quotient is 25 / 10 = 2.5, so CLOSEST gives 0.2 and UP gives 0.3.
  const double step = std::nearbyint(double(multiple) * kHundredths);
  return float(Rounded(value / step, roundTowards) * step / kHundredths);
}

}  // namespace FloatExtensions

bool Matches(const QString& text, const QString& pattern) {
  return QRegularExpression(pattern).match(text).hasMatch();
}

}  // namespace rummy
