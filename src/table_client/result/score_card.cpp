#include "table_client/result/score_card.h"

#include "foundation/utils/formatting.h"

namespace rummy {
namespace {

constexpr std::size_t kFewestArrangedCards = 4;

// The match's winner is whoever holds the most points at its end; the first of them on a tie.
const PlayerState* TopPlayer(const GameState& state) {
  const auto top = std::ranges::max_element(
      state.players,
      [](const PlayerState& a, const PlayerState& b) { return a.totalPoints < b.totalPoints; });
  return top == state.players.end() ? nullptr : &*top;
}

double AmountOf(const PlayerState& seat, const GameState& state) {
  if (state.gameController.IsPoints()) {
    return seat.currentState == SeatState::Winner ? seat.amountWon : seat.amountLost;
  }
  if (state.IsPoolMatchOver()) {
    return seat.currentState == SeatState::Winner ? state.totalPot : seat.amountLost;
  }
  if (!state.IsDealsMatchOver()) return 0;
  const PlayerState* top = TopPlayer(state);
  return top && top->Id() == seat.Id() ? state.totalPot : seat.amountLost;
}

}  // namespace

QVariantList FacesOf(const PlayerState& seat, int wild_rank, const CardAssets& theme) {
  const bool arranged = CardsOf(seat.declaredDeck).size() >= kFewestArrangedCards;
  return FaceStrips(arranged ? seat.declaredDeck : GroupList{{.cardDataArray = seat.Hand()}},
                    wild_rank, theme);
}

QVariantList FaceStrips(const GroupList& groups, int wild_rank, const CardAssets& theme) {
  QVariantList strips;
  int room = kCardCount;
  for (const GroupCardData& group : groups) {
    std::vector<CardFace> faces;
    for (const CardData& card : WithoutBlanks(group.cardDataArray)) {
      if (room-- > 0) faces.push_back(FaceOf(card, wild_rank, theme));
    }
    if (!faces.empty()) strips.append(QVariant(AsModel(faces)));
  }
  return strips;
}

std::vector<PlayerScore> ScoreRows(const TableSnapshot& table, const CardAssets& theme) {
  std::vector<PlayerState> seats = table.state.players;
  std::ranges::stable_sort(
      seats, {}, [](const PlayerState& seat) { return std::pair(seat.currentState, seat.point); });

  std::vector<PlayerScore> rows;
  for (const PlayerState& seat : seats) {
    const bool winner = seat.currentState == SeatState::Winner;
    const int points = winner ? 0 : seat.point;
    const QString dropped = DropStatus(seat);
    rows.push_back({.player = table.PortraitOf(seat),
                    .winner = winner,
                    .status = dropped.isEmpty() ? "Lost" : dropped,
                    .points = table.choice().IsDeals() ? -points : points,
                    .total = seat.totalPoints,
                    .amount = GetAmountAbreviation(AmountOf(seat, table.state)),
                    .groups = FacesOf(seat, table.state.WildRank(), theme)});
  }
  return rows;
}

void ScoreCard::Show(const TableSnapshot& table) {
  ShowRows(ScoreRows(table, CardThemeOf(scene())), !table.choice().IsPoints());
}

void ScoreCard::ShowRows(std::vector<PlayerScore> rows, bool has_totals) {
  rows_ = AsModel(rows);
  timer_.clear();
  SetScorredBoardAdditionalHeader(has_totals);
  can_leave_ = false;
  shown_ = true;
  Q_EMIT RowsChanged();
  Q_EMIT Changed();
}

}  // namespace rummy
