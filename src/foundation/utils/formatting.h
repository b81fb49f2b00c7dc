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

QString GetTruncatedPlayerName(const QString& playerName, int limit);

// A byte count in its largest unit above 1: 1024B, 1.5Kb.
QString ToPrettySize(qint64 value, bool toShowUnit, int decimalPlaces);

// Whether the regular expression matches anywhere in the text.
bool Matches(const QString& text, const QString& pattern);

}  // namespace rummy
