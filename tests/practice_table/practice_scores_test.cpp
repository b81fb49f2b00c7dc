// The score card and the table's line, as the practice table works them out of its state.

#include "practice_table/app/practice_scores.h"

#include <gmock/gmock.h>

#include "practice_table/app/table_notice.h"
#include "support/cards.h"
#include "support/printers.h"

namespace rummy::practice {
namespace {

using rummy::test::Cards;
using rummy::test::Groups;

// The bars part the groups: 3 + 4 + 3 + 3 cards make the thirteen of a full hand in four groups.
// The four is what the winner's row is counted against when its hand is open.
constexpr auto kWinnerGroups = "AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD";
constexpr auto kHand = "2H 3H 4H 5C 6C 7C 8H 9H 10H JS QS KS AD";

// Builds a seat whose name is its id, so that a row can be found by it. hasDrop follows from the
// numeric order of the states: those from kFirstDrop upwards count as dropped. The cards in hand
// are taken from the declared groups, so the two agree.
PlayerState SeatIn(const QString& id, int seat_state) {
  PlayerState seat;
  seat.ResetState();
  seat.playerData.playerID = id;
  seat.playerData.playerName = id;
  seat.playerData.money = 5000;
  seat.currentState = seat_state;
  seat.hasDrop = seat_state >= kFirstDrop;
  seat.declaredDeck = Groups(seat_state == kWinner ? kWinnerGroups
                                                   : "2H 3H 4H | 5C 6C 7C | 8H 9H "
                                                     "10H | JS QS KS AD");
  seat.currentCards = CardsOf(seat.declaredDeck);
  return seat;
}

// The faces of a row's groups, each group as one text.
QStringList Faces(const PlayerScore& row) {
  // An open winner gives four texts and a hidden hand a single text of backs, so comparing the
  // lists checks both the grouping and the faces.
  QStringList groups;
  for (const QVariant& strip : row.groups) {
    QStringList names;
    for (const QVariant& face : strip.toList()) names << face.value<CardFace>().picture;
    groups << names.join(' ');
  }
  return groups;
}

// The id must belong to one of the rows, since the result of the search is dereferenced unchecked.
// The reference points into the rows, so a temporary list may be used only within the same
// expression.
const PlayerScore& RowOf(const std::vector<PlayerScore>& rows, const QString& id) {
  return *std::ranges::find(rows, id, [](const PlayerScore& row) { return row.player.id; });
}

TEST(PracticeScores, TheHandsOfSeatsThatAreOutStayHiddenAndSoDoesTheWinnersWhenNoneDeclared) {
  const CardAssets theme;
  const QString back = BackOf(theme).picture;
  const QStringList hidden{QStringList(kCardCount, back).join(' ')};
  struct Case {
    std::vector<int> others;  // The states of the seats after the winner.
    bool winner_hidden;
  };
  // The winner's hand is open as soon as one other seat is kDeclared. In the last two cases no
  // seat is, so the winner's row is hidden like the rest.
  const Case cases[] = {
      {{kDeclared, kFirstDrop, kWrongShow}, false},
      {{kMiddleDrop, kDeclared}, false},
      {{kFirstDrop, kMiddleDrop, kWrongShow}, true},
      {{kWrongShow}, true},
  };
  for (const Case& c : cases) {
    GameState state;
    state.currentState = kResult;
    state.players.push_back(SeatIn("w", kWinner));
    for (std::size_t at = 0; at < c.others.size(); ++at) {
      state.players.push_back(SeatIn(QString::number(at), c.others[at]));
    }
    const auto rows = ScoreRows(state, theme);
    ASSERT_EQ(rows.size(), state.players.size());
    EXPECT_EQ(Faces(RowOf(rows, "w")) == hidden, c.winner_hidden) << c.others.size();
    EXPECT_EQ(Faces(RowOf(rows, "w")).size(), c.winner_hidden ? 1 : 4);
    for (const PlayerState& seat : state.players) {
      if (seat.currentState == kWinner) continue;
      const bool out = seat.currentState != kDeclared;
      EXPECT_EQ(Faces(RowOf(rows, seat.id())) == hidden, out) << seat.currentState;
      // This bites for declared seats alone: not one back may be mixed into their open hands.
      EXPECT_FALSE(Faces(RowOf(rows, seat.id())).join(' ').contains(back) && !out);
    }
  }
}

TEST(PracticeScores, ASeatWhoseLossTookEveryChipIsToldSo) {
  GameState state;
  state.currentState = kTurns;
  state.players = {SeatIn("me", kFirstDrop), SeatIn("b", kPlaying), SeatIn("c", kPlaying)};
  state.players[1].SetMyTurn(true, 1);
  struct Case {
    double money_left;
    double lost;
    bool told;
  };
  // Both conditions are needed: 0 left after losing 8139 is told, 1 left after losing 19999 is
  // not, and 0 left with nothing lost is not.
  for (const Case c : {Case{0, 8139, true}, Case{1, 19999, false}, Case{0, 0, false}}) {
    PlayerState& me = state.players[0];
    me.playerData.money = c.money_left;
    me.amountLost = c.lost;
    EXPECT_EQ(NoticeText(state, "me", 2, {}) == kNoChipsLeft, c.told) << c.lost;
    EXPECT_EQ(NoticeText(state, "b", 2, {}), "Your Turn Pick A Card");
    // The same seats are checked again as a finished game, on a copy, so that the next case starts
    // from the turns once more.
    GameState result = state;
    result.currentState = kResult;
    result.players[1].currentState = kWinner;
    result.players[2].currentState = kDeclared;
    EXPECT_EQ(RowOf(ScoreRows(result, {}), "me").status.endsWith(kOutOfChips), c.told) << c.lost;
    EXPECT_EQ(RowOf(ScoreRows(result, {}), "me").amount.startsWith('-'), c.lost > 0) << c.lost;
    EXPECT_FALSE(RowOf(ScoreRows(result, {}), "b").status.endsWith(kOutOfChips));
  }
}

}  // namespace
}  // namespace rummy::practice
