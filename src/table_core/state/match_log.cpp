/*
 * Turns a log row's kind into its text by using the enum value as an index into a table of names.
 */
#include "table_core/state/match_log.h"

#include <array>

namespace rummy {

QString NameOf(MatchLogType type) {
  // The order must follow MatchLogType exactly, and each spelling is what gets recorded.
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
  // PlayerScore is 16, so 17 names are required. This catches a missing name only while
  // PlayerScore stays the last member, and it does not notice two names swapped.
  static_assert(kNames.size() == static_cast<std::size_t>(MatchLogType::PlayerScore) + 1);
  return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace rummy
