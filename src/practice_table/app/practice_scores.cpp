#include "practice_table/app/practice_scores.h"

#include "foundation/utils/formatting.h"

namespace rummy::practice {
namespace {

QString StatusOf(const PlayerState& seat) {
  switch (seat.currentState) {
    case kWinner:
      return "Winner";
    case kFirstDrop:
      return "First drop";
    case kMiddleDrop:
      return "Middle drop";
    case kWrongShow:
      return "Wrong show";
    default:
      return "Lost";
  }
}

}  // namespace

std::vector<PlayerScore> ScoreRows(const GameState& state, const CardAssets& theme) {
  std::vector<PlayerState> seats = state.players;
  std::ranges::stable_sort(
      seats, {}, [](const PlayerState& seat) { return std::pair(seat.currentState, seat.point); });
  std::vector<PlayerScore> rows;
  for (const PlayerState& seat : seats) {
    const bool winner = seat.currentState == kWinner;
    const bool arranged = winner || seat.currentState == kDeclared;
    rows.push_back({.player = {.id = seat.id(),
                               .name = seat.playerData.playerName,
                               .botMark = seat.playerData.isBot},
                    .winner = winner,
                    .status = StatusOf(seat),
                    .points = winner ? 0 : seat.point,
                    .amount = winner ? GetAmountAbreviation(state.totalPot)
                                     : "-" + GetAmountAbreviation(seat.amountLost),
                    .groups = FaceStrips(
                        arranged ? seat.declaredDeck : GroupList{{.cardDataArray = seat.Hand()}},
                        state.wildRank(), theme)});
  }
  return rows;
}

}  // namespace rummy::practice
