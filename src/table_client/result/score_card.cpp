/*
 * Turns the players' results into display rows and holds the card that shows them. ScoreRows sorts
 * a copy of the seats and fills a row for each through SetPlayerScoreAs, with AmountOf choosing
 * the money and FaceStrips building the cards. ScoreCard::Show passes these rows to ShowRows,
 * which also clears what the last round left on the card. The timer, the totals header and the
 * offer to leave are therefore set after showing.
 */
#include "table_client/result/score_card.h"

#include "foundation/utils/avatars.h"
#include "foundation/utils/formatting.h"

namespace rummy {
namespace {

// With fewer declared cards than this, the seat counts as not having arranged its hand, and its
// plain hand is shown as one group.
constexpr std::size_t kFewestArrangedCards = 4;
constexpr int kNameLength = 10;

// The match's winner is whoever holds the most points at its end; the first of them on a tie.
const PlayerState* TopPlayer(const GameState& state) {
  const auto top = std::ranges::max_element(
      state.players,
      [](const PlayerState& a, const PlayerState& b) { return a.totalPoints < b.totalPoints; });
  return top == state.players.end() ? nullptr : &*top;
}

// Points tables settle every round, while Pool and Deals pay out only when the match is over;
// until then the amount is 0.
double AmountOf(const PlayerState& seat, const GameState& state) {
  if (state.gameController.IsPoints()) {
    return seat.currentState == SeatState::Winner ? seat.amountWon : seat.amountLost;
  }
  if (state.IsPoolMatchOver()) {
    return seat.currentState == SeatState::Winner ? state.totalPot : seat.amountLost;
  }
  if (!state.IsDealsMatchOver()) return 0;
  // The pot goes by total points, not by who won the last deal: with totals of 80 and 120, the
  // seat with 120 gets it even if the other won that deal. On a tie, the order of the seats in the
  // state decides.
  const PlayerState* top = TopPlayer(state);
  return top && top->Id() == seat.Id() ? state.totalPot : seat.amountLost;
}

}  // namespace

// Reads the row's wild_rank, theme and amount_type, so these must be set before the call. It sets
// `winner` but never clears it, so it expects a fresh row.
void PlayerScore::SetPlayerScoreAs(const QString& playerName, int /*avatarIndex*/,
                                   const QString& profilePicURL, const QString& point,
                                   double amountVal, const GroupList& declaredDeck, int status,
                                   int total, bool /*isPointrummy*/, bool /*showOnlyBackImage*/) {
  player.name = GetTruncatedPlayerName(playerName, kNameLength);
  player.avatar = GetProfilePicture(profilePicURL);
  // Text that is not a whole number gives 0.
  points = point.toInt();
  amount = GetAmountAbreviation(amountVal);
  chipIcon = amount_type == CashType::SILVER ? "marks/chip" : "marks/cash";
  this->total = total;  // Its cell is hidden in Points rummy.
  switch (static_cast<SeatState>(status)) {
    case SeatState::Winner:
      winner = true;
      this->status.clear();
      break;
    case SeatState::FirstDrop:
    case SeatState::MiddleDrop:
      this->status = "Dropped";
      break;
    case SeatState::WrongShow:
      this->status = "Wrong Declare";
      break;
    // Every state not named above reads as lost.
    default:
      this->status = "Lost";
  }
  // Without a theme no faces can be made, and the row has no cards.
  groups = theme ? FaceStrips(declaredDeck, wild_rank, *theme) : QVariantList();
}

QVariantList FacesOf(const PlayerState& seat, int wild_rank, const CardAssets& theme) {
  const bool arranged = CardsOf(seat.declaredDeck).size() >= kFewestArrangedCards;
  return FaceStrips(arranged ? seat.declaredDeck : GroupList{{.cardDataArray = seat.Hand()}},
                    wild_rank, theme);
}

QVariantList FaceStrips(const GroupList& groups, int wild_rank, const CardAssets& theme) {
  QVariantList strips;
  // One allowance for all the groups together: with room for 13, groups of 5, 5 and 5 are drawn as
  // 5, 5 and 3. A group left with no faces adds no strip.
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
  // A copy, so that sorting leaves the order of the seats in the snapshot alone.
  std::vector<PlayerState> seats = table.state.players;
  // Sorts by the order of the SeatState values and then by points; seats equal in both keep their
  // table order.
  std::ranges::stable_sort(
      seats, {}, [](const PlayerState& seat) { return std::pair(seat.currentState, seat.point); });

  const GameState& state = table.state;
  const bool deals = table.choice().IsDeals();
  const auto playing =
      std::ranges::count_if(seats, [](const PlayerState& seat) { return !seat.hasDrop; });
  std::vector<PlayerScore> rows;
  for (const PlayerState& seat : seats) {
    const bool winner = seat.currentState == SeatState::Winner;
    const int points = winner ? 0 : seat.point;
    const bool arranged = CardsOf(seat.declaredDeck).size() >= kFewestArrangedCards;
    // The theme, wild rank and money type go in first because SetPlayerScoreAs reads them.
    PlayerScore& row =
        rows.emplace_back(PlayerScore{.player = table.PortraitOf(seat),
                                      .wild_rank = state.WildRank(),
                                      .theme = &theme,
                                      .amount_type = table.choice().CurrentAmountType});
    // Deals tables show points as a loss: 30 becomes -30, and the winner's 0 stays 0.
    row.SetPlayerScoreAs(seat.Name(), AvatarIndexOf(seat.playerData.profilePicURL),
                         seat.playerData.profilePicURL, QString::number(deals ? -points : points),
                         AmountOf(seat, state),
                         arranged ? seat.declaredDeck : GroupList{{.cardDataArray = seat.Hand()}},
                         static_cast<int>(seat.currentState), seat.totalPoints,
                         table.choice().IsPoints(), seat.hasDrop || playing == 1);
    // The faces are made by now, so the returned row keeps no pointer to a theme that it does not
    // own.
    row.theme = nullptr;
  }
  return rows;
}

void ScoreCard::Show(const TableSnapshot& table) {
  // has_totals stays at its default of false here, so a caller that wants the total columns has to
  // turn them on after this call.
  ShowRows(ScoreRows(table, CardThemeOf(scene())));
}

void ScoreCard::ShowRows(std::vector<PlayerScore> rows, bool has_totals) {
  rows_ = AsModel(rows);
  timer_.clear();
  SetScorredBoardAdditionalHeader(has_totals);
  can_leave_ = false;
  shown_ = true;
  // The rows have a signal of their own, so a change of the timer does not make the view build
  // every row again.
  Q_EMIT RowsChanged();
  Q_EMIT Changed();
}

}  // namespace rummy
