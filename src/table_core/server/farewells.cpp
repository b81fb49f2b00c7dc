/*
 * Sends seats away from a match: a losing seat has its loss recorded before it is kicked, a
 * winning one is kicked with its prize written into the message.
 */
#include "table_core/server/farewells.h"

#include "foundation/constants/table_constants.h"
#include "foundation/utils/formatting.h"

namespace rummy {

void Farewells::Eliminate(const QString& playerId) {
  cashier_.RecordLoss(playerId);
  seating_.InactiveUserKick(playerId, StaticStrings::Elimination);
}

void Farewells::EliminateFromPool(const QString& wording,
                                  const std::function<bool(const PlayerState&)>& also) {
  // Walks the ids rather than the seats, since a kick may change the player list.
  for (const QString& id : IdsOf(table_.state.players)) {
    const PlayerState& seat = table_.state.GetPlayerState(id);
    if (!table_.state.IsEliminated(seat) || (also && !also(seat))) continue;
    // Logged before the kick, after which `seat` may refer to nothing.
    table_.Log(MatchLogType::Elimination, seat,
               wording + QString::number(seat.totalPoints) + " : " + seat.Name());
    Eliminate(id);
  }
}

void Farewells::Congratulate(const QString& playerId, const QString& unit) {
  const QString prize = PlainNumber(table_.state.GetPlayerState(playerId).amountWon) + unit;
  seating_.InactiveUserKick(playerId, QString(StaticStrings::WinnerMsg).replace("xxx", prize));
}

}  // namespace rummy
