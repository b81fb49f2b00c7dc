/*
 * Turns the final state of a game into the rows of the score card. It works on a sorted copy of
 * the players, so the state keeps its seat order, and decides for each seat which cards may be
 * seen and how its result reads.
 */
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
      // A seat that declared and did not win ends up here too.
      return "Lost";
  }
}

bool IsOut(const PlayerState& seat) {
  return seat.currentState == kFirstDrop || seat.currentState == kMiddleDrop ||
         seat.currentState == kWrongShow;
}

// A hand that stays hidden: one group of thirteen backs.
QVariantList HiddenHand(const CardAssets& theme) {
  return {QVariant(AsModel(std::vector<CardFace>(kCardCount, BackOf(theme))))};
}

}  // namespace

std::vector<PlayerScore> ScoreRows(const GameState& state, const CardAssets& theme) {
  // True when nobody but the winner stayed in. A winner with one first drop and one wrong show
  // hides every hand; a single declared seat is enough to show the winner's groups.
  const bool all_out = std::ranges::all_of(state.players, [](const PlayerState& seat) {
    return seat.currentState == kWinner || IsOut(seat);
  });
  std::vector<PlayerState> seats = state.players;
  // The order rests on the numeric values of the states, then on points from low to high. Seats
  // equal in both keep their table order.
  std::ranges::stable_sort(
      seats, {}, [](const PlayerState& seat) { return std::pair(seat.currentState, seat.point); });
  std::vector<PlayerScore> rows;
  for (const PlayerState& seat : seats) {
    const bool winner = seat.currentState == kWinner;
    // Any other seat that is not out shows its hand as a single group.
    const bool arranged = winner || seat.currentState == kDeclared;
    // Paid with the last chip it had: the loss was more than the seat held.
    const bool broke = !winner && seat.amountLost > 0 && seat.playerData.money <= 0;
    // With a pot of 8000, the winner's row has 0 points and the amount 8000, while a seat that
    // lost 2000 has its own points and a minus before its amount.
    rows.push_back({.player = {.id = seat.id(),
                               .name = seat.playerData.playerName,
                               .botMark = seat.playerData.isBot},
                    .winner = winner,
                    .status = StatusOf(seat) + (broke ? kOutOfChips : ""),
                    .points = winner ? 0 : seat.point,
                    // A seat that paid nothing lost nothing: no minus sign before its zero.
                    .amount = winner || seat.amountLost <= 0
                                  ? GetAmountAbreviation(winner ? state.totalPot : 0)
                                  : "-" + GetAmountAbreviation(seat.amountLost),
                    .groups = all_out || IsOut(seat)
                                  ? HiddenHand(theme)
                                  : FaceStrips(arranged ? seat.declaredDeck
                                                        : GroupList{{.cardDataArray = seat.Hand()}},
                                               state.wildRank(), theme)});
  }
  return rows;
}

}  // namespace rummy::practice
