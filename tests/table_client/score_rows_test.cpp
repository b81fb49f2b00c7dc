// The amounts that the score card gives each player at a round's end.
#include <gmock/gmock.h>

#include "foundation/utils/formatting.h"
#include "support/cards.h"
#include "support/test_scene.h"
#include "table_client/hud/game_hud.h"
#include "table_client/result/score_card.h"

namespace rummy {
namespace {

// Builds small table snapshots by hand and checks what the score card makes of them: each player's
// amount, status, points and cards, and the money marks and totals header. The amount tests turn a
// list of seats into a Deals table, run it through ScoreRows and reduce the rows to a map from
// name to amount. The last two tests fill a single row directly, and put a real card and HUD into
// a test scene. Expected amounts go through the same formatter as the rows, so the tests fix the
// number and not its notation.
struct Seat {
  const char* id;
  SeatState state;
  int total;
  double won;
  double lost;
};

TableSnapshot DealsTable(int deal, const std::vector<Seat>& seats) {
  TableSnapshot table;
  table.state.gameController.CurrentGameMode = GameMode::DEALRUMMY;
  // With two deals in the match, a current deal of 3 stands for a match that is over, while 1 or 2
  // leaves it open.
  table.state.dealCount = 2;
  table.state.currentDeal = deal;
  table.state.totalPot = 540;
  for (const Seat& seat : seats) {
    PlayerState& record = table.state.players.emplace_back();
    // One string serves as both id and name, so the keys in Amounts are the ids given to the
    // seats.
    record.playerData.playerID = record.playerData.playerName = seat.id;
    record.currentState = seat.state;
    record.totalPoints = seat.total;
    record.amountWon = seat.won;
    record.amountLost = seat.lost;
  }
  return table;
}

// Player name to the amount shown beside it.
std::map<QString, QString> Amounts(const TableSnapshot& table) {
  // The map sorts by name, so expectations list players alphabetically and not by seat. Names must
  // differ, as a repeated one would overwrite the earlier amount.
  std::map<QString, QString> amounts;
  for (const PlayerScore& row : ScoreRows(table, CardAssets()))
    amounts[row.player.name] = row.amount;
  return amounts;
}

TEST(ScoreRowsTest, TheDealsMatchsEndGivesThePotToTheTopPlayerAndEachOtherTheirLoss) {
  // The round's winner is not the match's: Kavya leads on points over both deals.
  const std::vector<Seat> seats = {{"Arjun", SeatState::Winner, 150, 90, 0},
                                   {"Kavya", SeatState::Declared, 170, 0, 0},
                                   {"Meera", SeatState::Declared, 40, 0, 270}};
  // Arjun's recorded win of 90 must not show: Kavya's 170 points beat his 150, so she gets the
  // whole pot of 540 although her own amountWon is 0.
  EXPECT_THAT(Amounts(DealsTable(3, seats)),
              testing::ElementsAre(testing::Pair("Arjun", GetAmountAbreviation(0)),
                                   testing::Pair("Kavya", GetAmountAbreviation(540)),
                                   testing::Pair("Meera", GetAmountAbreviation(270))));
  // Before the last deal nobody's money has moved.
  for (const auto& [name, amount] : Amounts(DealsTable(2, seats))) {
    // The same seats at deal 2 of 2 show zero, even though 90 won and 270 lost are already on
    // record.
    EXPECT_EQ(amount, GetAmountAbreviation(0)) << name.toStdString();
  }
}

// Both have 160 points, so seat order decides: Arjun gets 540, and Kavya shows her loss of 40
// despite her Winner state.
TEST(ScoreRowsTest, ATieForTheMostPointsGivesThePotToTheFirstSeatedOfThem) {
  const std::vector<Seat> seats = {{"Arjun", SeatState::Declared, 160, 0, 30},
                                   {"Kavya", SeatState::Winner, 160, 0, 40}};
  const auto amounts = Amounts(DealsTable(3, seats));
  EXPECT_EQ(amounts.at("Arjun"), GetAmountAbreviation(540));
  EXPECT_EQ(amounts.at("Kavya"), GetAmountAbreviation(40));
}

TEST(ScoreRowsTest, ARowSaysHowThePlayerEndedAndDrawsAtMostThirteenCards) {
  const struct {
    SeatState state;
    bool winner;
    const char* status;
  } cases[] = {{SeatState::Winner, true, ""},
               {SeatState::Declared, false, "Lost"},
               {SeatState::FirstDrop, false, "Dropped"},
               {SeatState::MiddleDrop, false, "Dropped"},
               {SeatState::WrongShow, false, "Wrong Declare"}};
  // Each row keeps a pointer to the theme, so it is declared outside the loop to outlive them.
  const CardAssets theme;
  for (const auto& [state, winner, status] : cases) {
    PlayerScore row{.theme = &theme};
    // The hand has 5 and 9 cards around an empty group, 14 in all, so one card must go undrawn.
    // The twelve-letter name is cut to ten letters and dots.
    row.SetPlayerScoreAs("Venkataraman", 2, "2", "-25", 270,
                         test::Groups("AS 2S 3S 4S 5S | | 6H 7H 8H 9H 10H JH QH KH AH"),
                         static_cast<int>(state), 80, false, true);
    EXPECT_EQ(row.winner, winner) << status;
    EXPECT_EQ(row.status, status);
    EXPECT_EQ(row.player.name, "Venkataram...");
    EXPECT_EQ(row.points, -25);
    EXPECT_EQ(row.amount, GetAmountAbreviation(270));
    // This is an assertion because the next check indexes both groups.
    ASSERT_EQ(row.groups.size(), 2) << "the empty group has no strip";
    EXPECT_EQ(row.groups[0].toList().size() + row.groups[1].toList().size(), 13);
  }
}

// The rows and the HUD carry the mark of the table's money; only Points rummy has no totals.
TEST(ScoreRowsTest, TheRowsMarkTheTablesMoneyAndTheTotalsShowOutsidePointsRummy) {
  const struct {
    GameMode mode;
    CashType money;
    const char* mark;
    bool totals;
  } cases[] = {{GameMode::POINTRUMMY, CashType::CASH, "marks/cash", false},
               {GameMode::POINTRUMMY, CashType::SILVER, "marks/chip", false},
               {GameMode::POOLRUMMY, CashType::SILVER, "marks/chip", true},
               {GameMode::DEALRUMMY, CashType::CASH, "marks/cash", true}};
  for (const auto& [mode, money, mark, totals] : cases) {
    TableSnapshot table = DealsTable(
        1, {{"Arjun", SeatState::Winner, 0, 90, 0}, {"Kavya", SeatState::Declared, 30, 0, 90}});
    // Replaces the Deals mode that DealsTable sets, so one helper serves all three modes.
    table.state.gameController.CurrentGameMode = mode;
    table.state.gameController.CurrentAmountType = money;
    for (const PlayerScore& row : ScoreRows(table, CardAssets())) {
      EXPECT_EQ(row.chipIcon, mark) << row.player.name.toStdString();
    }

    test::TestScene scene;
    ScoreCard card(scene.scene);
    // The HUD is given the card's address, so the card is declared first and destroyed after it.
    GameHUD hud(scene.scene, table, nullptr, &card);
    // The flag is the inverse of the totals: true goes with Points rummy, where the card has none.
    card.SetScorredBoardAdditionalHeader(!totals);
    card.Show(table);
    hud.ShowResultBtn();
    EXPECT_EQ(card.property("hasTotals").toBool(), totals) << static_cast<int>(mode);
    hud.EnableIcons();
    EXPECT_EQ(hud.property("chipIcon").toBool(), money == CashType::SILVER);
    EXPECT_EQ(hud.property("rupeeIcon").toBool(), money == CashType::CASH);
  }
}

}  // namespace
}  // namespace rummy
