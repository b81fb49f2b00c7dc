// The information strip at the head of the table: the stake, the mode, the most one can win and the
// round, captions and values by turns.
#include <gmock/gmock.h>

#include "foundation/utils/formatting.h"
#include "support/cards.h"
#include "support/test_scene.h"
#include "table_client/hud/game_hud.h"

namespace rummy::test {
namespace {

TEST(GameInfoTest, TheStripShowsTheModeUnderItsCaptionAndTheRoundAsEachModeCountsIt) {
  const QString stake = GetAmountAbreviation(5);
  const struct {
    GameMode mode;
    const char* name;
    QString most;
    const char* round_caption;
    QString round;
  } cases[] = {
      {GameMode::POINTRUMMY, "Point Rummy", GetAmountAbreviation(5 * 80 * 6), "", "-"},
      {GameMode::DEALRUMMY, "Deals Rummy", GetAmountAbreviation(5 * 6), "No Of Rounds",
       "Round : 2 / 3"},
      {GameMode::POOLRUMMY, "Pool 101", GetAmountAbreviation(5 * 6), "Current Round", "Round 2"},
  };
  for (const auto& [mode, name, most, round_caption, round] : cases) {
    TestScene world;
    TableSnapshot table;
    table.state.currentState = TablePhase::Turns;
    table.state.currentDeal = 2;
    table.state.dealCount = 3;
    RummyGameData& choice = table.state.gameController;
    choice.CurrentGameMode = mode;
    choice.CurrentGamePlayerCount = 6;
    choice._GameModeModel.Name = name;
    choice._GameModeModel.BootAmount = 5;
    GameHUD hud(world.scene, table);
    hud.Refresh();
    const QString amount = mode == GameMode::POINTRUMMY ? "Per Point" : "Amount";
    EXPECT_EQ(hud.property("gameInfo").toStringList(),
              QStringList(
                  {amount, stake, "Game Mode", name, "Max Win Amount", most, round_caption, round}))
        << name;
  }
}

// The local player's tab comes first, names cut to ten letters; each tab shows that player's
// throws in pile order, and a card that nobody threw in every tab.
TEST(GameInfoTest, TheDiscardViewerShowsEachPlayersThrowsInPileOrder) {
  TestScene world;
  TableSnapshot table;
  table.my_id = "me";
  table.state.currentState = TablePhase::Turns;
  for (const char* id : {"rival", "me"}) {
    PlayerState& seat = table.state.players.emplace_back();
    seat.playerData.playerID = id;
    seat.playerData.playerName = QString(id) == "me" ? "Me" : "A rival with a long name";
  }
  const std::pair<const char*, const char*> pile[] = {
      {"2S", ""}, {"3H", "rival"}, {"4D", "me"}, {"5C", "rival"}};
  for (const auto& [card, by] : pile) {
    table.state.opencard.push_back(Card(card));
    table.state.opencard.back().playerid = by;
  }
  GameHUD hud(world.scene, table);
  const auto names = [&] {
    QStringList shown;
    for (const QVariant& face : hud.property("discards").toList()) {
      shown << face.value<CardFace>().name;
    }
    return shown;
  };
  hud.Refresh();
  EXPECT_EQ(hud.property("discardNames").toStringList(), QStringList({"Me", "A rival wi..."}));
  EXPECT_THAT(names(), testing::IsEmpty()) << "while the viewer is closed";
  hud.onPlayerChange(0);
  EXPECT_THAT(names(), testing::ElementsAre("2 of spades", "4 of diamonds"));
  hud.onPlayerChange(1);
  EXPECT_THAT(names(), testing::ElementsAre("2 of spades", "3 of hearts", "5 of clubs"));
}

// A Points table labels the drop with its price; the others with the points that the local seat
// would lose, and a two-seat Deals table, which knows no drop, with a dash.
TEST(GameInfoTest, TheDropButtonIsLabelledAsEachTableCountsADrop) {
  const struct {
    GameMode mode;
    int seats;
    int my_turns;  // -1: the local player has no seat this round.
    const char* label;
  } cases[] = {{GameMode::DEALRUMMY, 2, 0, "-"},    {GameMode::DEALRUMMY, 2, 5, "-"},
               {GameMode::DEALRUMMY, 6, 1, "20"},   {GameMode::DEALRUMMY, 6, 2, "40"},
               {GameMode::POOLRUMMY, 6, -1, "20"},  {GameMode::POOLRUMMY, 2, 3, "40"},
               {GameMode::POINTRUMMY, 6, 3, "1.2K"}};
  for (const auto& [mode, seats, my_turns, label] : cases) {
    TestScene world;
    TableSnapshot table;
    table.my_id = "me";
    table.state.gameController.CurrentGameMode = mode;
    table.state.gameController.CurrentGamePlayerCount = seats;
    if (my_turns >= 0) {
      PlayerState& mine = table.state.players.emplace_back();
      mine.playerData.playerID = "me";
      mine.turnCount = my_turns;
    }
    GameHUD hud(world.scene, table);
    hud.SetDropValueOnBtnTxt(1200);
    EXPECT_EQ(hud.dropValueTxt(), mode == GameMode::POINTRUMMY ? GetAmountAbreviation(1200) : label)
        << static_cast<int>(mode) << " " << seats << " " << my_turns;
  }
}

}  // namespace
}  // namespace rummy::test
