#include "table_core/state/match_log.h"

#include <QLocale>
#include <array>
#include <charconv>

namespace rummy {

QString NameOf(MatchLogType type) {
  static constexpr std::array kNames{"Transaction",
                                     "First_Drop",
                                     "Mid_Drop",
                                     "Get_Card_From_Opendeck",
                                     "Get_Card_From_Closedeck",
                                     "DiscardCard",
                                     "FinishCard",
                                     "DeclareWin",
                                     "DeclareLose",
                                     "DeclareFailed",
                                     "Elimination",
                                     "Accept_Split",
                                     "Winner",
                                     "Accept_Rejoin",
                                     "Denail_Rejoin",
                                     "Alert",
                                     "PlayerScore"};
  static_assert(kNames.size() == static_cast<std::size_t>(MatchLogType::PlayerScore) + 1);
  return kNames.at(static_cast<std::size_t>(type));
}

QString AmountText(double amount) {
  return QString::number(amount, 'f', QLocale::FloatingPointShortest);
}

// Widened to a double, a share of 0.7 would read 0.699999988079071.
QString AmountText(float amount) {
  char digits[64];
  const char* end = std::to_chars(digits, std::end(digits), amount, std::chars_format::fixed).ptr;
  return QString::fromLatin1(digits, end - digits);
}

}  // namespace rummy
