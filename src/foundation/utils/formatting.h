// How amounts, dates, names and sizes are written for the player.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rummy {

// The shortest plain decimal form: 40, 2.5.
QString PlainNumber(double value);

// Indian: 50.00, 1234, 1.5 L, 2.5 Cr. Western: 999, 1 K, 1.5 M, 2 B.
QString GetAmountAbreviation(double value, bool isIndianFormat = true);

// Rewrites a date as "dd/MM/yyyy"; the first format that fits wins, day-first by default.
std::optional<QString> ChangeDateFormat(const QString& inputDate,
                                        const QStringList& specificFormats = {});

// Characters as a player counts them: an emoji, which takes two halves in a QString, counts once.
qsizetype CharacterCount(const QString& text);
QString LeftCharacters(const QString& text, qsizetype count);

QString GetTruncatedPlayerName(const QString& palyerName, int limit);

namespace ConverterExtension {
inline constexpr qint64 OneKb = 1024;
inline constexpr qint64 OneMb = 1048576;
inline constexpr qint64 OneGb = 1073741824;
inline constexpr qint64 OneTb = 1099511627776;
}  // namespace ConverterExtension

namespace FloatExtensions {
enum class ROUNDING { UP = 0, DOWN = 1, CLOSEST = 2 };
// CLOSEST takes a half to the even multiple.
float ToNearestMultiple(float f, int multiple, ROUNDING roundTowards);
// Works in whole hundredths, so that 0.1 and 0.3 are exact.
float ToNearestMultiple(float f, float multiple, ROUNDING roundTowards);
}  // namespace FloatExtensions

// A byte count in its largest unit above 1: 1024B, 1.5Kb.
QString ToPrettySize(qint64 value, bool toShowUnit, int decimalPlaces);

// Whether the regular expression matches anywhere in the text.
bool Matches(const QString& text, const QString& pattern);

}  // namespace rummy
