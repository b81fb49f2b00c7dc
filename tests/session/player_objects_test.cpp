#include <QRegularExpression>

#include "foundation/log/logger_utils.h"
#include "session/phone/join_flow.h"
#include "support/world.h"
#include "table_client/seats/table_seat_views.h"
#include "table_client/table_client.h"
#include "table_core/state/match_extensions.h"

namespace rummy::test {
namespace {

using enum GameMode;

// Phones with the table screen, whose player objects bind to its seat views.
class PlayerObjects : public testing::Test {
 protected:
  Phone& Sit(const QString& name, const RummyGameData& table) {
    Phone& phone = world.AddPhone(name);
    AddTableClient(phone.scene);
    phone.Enter(table);
    EXPECT_TRUE(
        world.clock.AdvanceUntil([&] { return phone.IsAtTable() && !phone.IsLoading(); }, 60));
    return phone;
  }

  static TableSeatViews& SeatsOf(const Phone& phone) {
    return dynamic_cast<TableSeatViews&>(*phone.session().seats());
  }

  static QStringList Shown(const Phone& phone) {
    QStringList ids;
    for (const PlayerUI& view : phone.scene.Get<RummyGameUIHandler>().board()->seats()) {
      ids << view.playerID();
    }
    return ids;
  }

  // Every player object of the phone is registered once, and bound to the seat view that shows
  // its player; the phone's own player is at the first.
  static void ExpectBound(const Phone& phone, const QStringList& players) {
    const TableSeatViews& seats = SeatsOf(phone);
    const QStringList shown = Shown(phone);
    QStringList registered;
    for (PlayerManager* player : seats.PlayerManagers()) {
      const QString& id = *player->playerID;
      registered << id;
      const PlayerUI* view = seats.ViewOf(player->myUI);
      ASSERT_NE(view, nullptr) << id.toStdString();
      EXPECT_EQ(view->playerID(), id);
      // The view that the screen draws the player in, not only one that names them.
      const auto& row = phone.scene.Get<RummyGameUIHandler>().board()->seats();
      ASSERT_GE(shown.indexOf(id), 0) << id.toStdString();
      EXPECT_EQ(view, &row[shown.indexOf(id)]) << id.toStdString();
      EXPECT_EQ(view->isMine(), id == phone.id()) << id.toStdString();
      EXPECT_EQ(player->isLocalPlayer, id == phone.id()) << id.toStdString();
      EXPECT_EQ(player->myPlayerState.Id(), id);
    }
    registered.sort();
    QStringList expected = players;
    expected.sort();
    EXPECT_EQ(registered, expected);
  }

  World world;
};

TEST_F(PlayerObjects, EachIsBoundToTheSeatViewThatShowsItsPlayerAndTheJoinHandsTheOwnOneOver) {
  const RummyGameData table = TableOf(POINTRUMMY, 6);
  Phone& asha = Sit("asha", table);
  Phone& bala = Sit("bala", table);
  Phone& chitra = Sit("chitra", table);
  world.clock.Advance(3);
  const QStringList players{asha.id(), bala.id(), chitra.id()};

  for (const Phone* phone : {&asha, &bala, &chitra}) {
    SCOPED_TRACE(phone->id().toStdString());
    ExpectBound(*phone, players);
    // Each phone sees the others in other seats, turned about its own.
    EXPECT_EQ(Shown(*phone).front(), phone->id());
    const TableSeatViews& seats = SeatsOf(*phone);
    EXPECT_EQ(seats.myPlayer, phone->session().localPlayer());
    EXPECT_EQ(seats.myPlayerID, phone->id());
    EXPECT_EQ(seats.myPlayerState.Id(), phone->id());
    EXPECT_TRUE(phone->scene.Get<LoggerUtils>()
                    .Messages()
                    .filter(QRegularExpression(": ERROR: ui missing$"))
                    .isEmpty());
  }
  EXPECT_NE(Shown(asha), Shown(bala));
  // A seat record never shows in another player's view.
  SeatsOf(asha).GetUI(bala.id())->UpdateStatus(world.state().GetPlayerState(chitra.id()), false);
  EXPECT_EQ(Shown(asha).count(chitra.id()), 1);
  EXPECT_EQ(Shown(asha).count(bala.id()), 1);
  // A stale view that still names a player lets go of them once the player's view is asked for.
  PlayerUI& stale = asha.scene.Get<RummyGameUIHandler>().board()->seats()[Shown(asha).indexOf("")];
  stale.UpdateStatus({.player = {.id = bala.id()}});
  ASSERT_EQ(Shown(asha).count(bala.id()), 2);
  EXPECT_NE(SeatsOf(asha).ViewOf(SeatsOf(asha).GetUI(bala.id())), &stale);
  EXPECT_FALSE(stale.IsFull());
  EXPECT_EQ(Shown(asha).count(bala.id()), 1);

  // The join check of another player's object writes its console line and does nothing else.
  PlayerManager& other = *asha.session().FindPlayer(bala.id());
  const auto lines = [&] { return asha.scene.Get<LoggerUtils>().Messages(); };
  const qsizetype written = lines().size();
  JoinFlow::Of(other).CheckJoinStatus();
  ASSERT_EQ(lines().size(), written + 1);
  EXPECT_TRUE(lines().back().endsWith("CheckJoinStatus called"));
  EXPECT_EQ(SeatsOf(asha).myPlayer, asha.session().localPlayer());

  // Asking every object for a new seat view changes nothing that the player sees, then or after.
  const QStringList before = Shown(bala);
  SeatsOf(bala).LinkPlayerManagerToUI(true);
  EXPECT_EQ(Shown(bala), before);
  world.clock.Advance(2);
  EXPECT_EQ(Shown(bala), before);
  ExpectBound(bala, players);
}

// A player object carries the table controller of its room, on the table server and on the phone,
// and the room's match id; a player who leaves the room takes none of them along.
TEST_F(PlayerObjects, AnObjectCarriesItsRoomsTableControllerUntilItLeaves) {
  Phone& asha = Sit("asha", TableOf(POINTRUMMY, 6));
  const TableRoomInfo& room = world.rooms().roomList().front();
  QPointer<PlayerManager> own = room.ObjectOf(asha.id());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->gameManager, &room.gameManager);
  EXPECT_EQ(own->gameManagerNetID, room.gameManager.net_id());
  EXPECT_EQ(own->networkMatch.matchId(), MatchExtensions::ToGuid(room.roomName));
  PlayerManager& mine = *asha.session().localPlayer();
  EXPECT_EQ(mine.gameManager, asha.session().table());
  EXPECT_EQ(mine.GetPlayerID(), asha.id());

  world.rooms().RoomOf(*own)->Abandon(asha.id());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->gameManager, nullptr);
  EXPECT_EQ(own->gameManagerNetID, 0U);
  EXPECT_TRUE(own->networkMatch.matchId().isNull());
}

// The join hands the signed-in player's record over to the phone's table controller; the server's
// answer to a leave undoes the hand-over.
TEST_F(PlayerObjects, ALeaveUndoesTheHandOverOfTheOwnRecord) {
  const RummyGameData table = TableOf(POINTRUMMY, 6);
  Phone& asha = Sit("asha", table);
  Sit("bala", table);
  world.clock.Advance(3);
  TableSeatViews& seats = SeatsOf(asha);
  ASSERT_TRUE(seats.isPlayerstateInitialized);

  asha.session().localPlayer()->CmdDisconnectGame();
  ASSERT_TRUE(world.clock.AdvanceUntil([&] { return !asha.app().isInGame; }, 10));
  EXPECT_FALSE(seats.isPlayerstateInitialized);
}

// The bindings that the table controller asks for are its own routines: an object that ends its
// routines while its player is not in the phone's table state yet is still bound once it is.
TEST_F(PlayerObjects, TheTableControllersBindingsOutliveTheRoutinesOfTheObject) {
  const RummyGameData table = TableOf(POINTRUMMY, 6);
  Phone& asha = Sit("asha", table);
  Phone& bala = Sit("bala", table);
  world.clock.Advance(3);
  GameManager& controller = *asha.session().table();
  PlayerManager& other = *asha.session().FindPlayer(bala.id());
  std::erase_if(controller.gameState.players,
                [&](const PlayerState& seat) { return seat.Id() == bala.id(); });
  other.myUI = nullptr;
  SeatsOf(asha).LinkPlayerManagerToUI(false);
  other.tasks().StopRoutines();
  EXPECT_EQ(other.myUI, nullptr);

  controller.phone().mirror.UpdateGameState();
  world.clock.Advance(1);
  ExpectBound(asha, {asha.id(), bala.id()});
}

// A view that shows somebody else, as one of a screen that has not caught up may, is given up for
// a free one by a player who waits for the next round, and kept by a seated player.
TEST_F(PlayerObjects, OnlyAWaitingPlayerGivesUpAViewThatShowsAnother) {
  const RummyGameData table = TableOf(POINTRUMMY, 6);
  Phone& asha = Sit("asha", table);
  Phone& bala = Sit("bala", table);
  world.clock.Advance(3);
  TableSeatViews& seats = SeatsOf(asha);
  GameState& known = asha.session().table()->gameState;
  auto& row = asha.scene.Get<RummyGameUIHandler>().board()->seats();
  PlayerManager& player = *asha.session().FindPlayer(bala.id());
  for (const bool waits : {false, true}) {
    SCOPED_TRACE(waits ? "waiting" : "seated");
    if (waits) {
      // As the phone knows the table just before the next decode.
      known.waitingPlayers.push_back(known.GetPlayerState(bala.id()));
      std::erase_if(known.players, [&](const PlayerState& seat) { return seat.Id() == bala.id(); });
    }
    SeatView* drawn = seats.GetUI(bala.id());
    const PlayerUI* view = seats.ViewOf(drawn);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->playerID(), bala.id());
    const auto at = std::ranges::find_if(row, [&](const PlayerUI& seat) { return &seat == view; });
    at->UpdateStatus({.player = {.id = "stranger"}});
    player.myUI = nullptr;
    JoinFlow::Of(player).StartInitPlayerManager(false);
    EXPECT_EQ(player.myUI != drawn, waits);
    EXPECT_FALSE(player.myUI == nullptr);
    // Whichever view it holds, the screen shows the player in their own seat only.
    EXPECT_EQ(Shown(asha).count(bala.id()), 1);
    EXPECT_EQ(Shown(asha).indexOf(bala.id()), at - row.begin());
  }
}

// At a table of two, the other player sits opposite; a view that shows nobody is handed out from
// the end of the row, and a view that is shown nowhere once every one shows somebody.
TEST_F(PlayerObjects, AViewThatShowsNobodyIsTakenFromTheEndOfTheRow) {
  const RummyGameData table = TableOf(POINTRUMMY, 2);
  Phone& asha = Sit("asha", table);
  Phone& bala = Sit("bala", table);
  world.clock.Advance(3);
  ExpectBound(asha, {asha.id(), bala.id()});
  EXPECT_EQ(Shown(asha).indexOf(bala.id()), 3);

  TableSeatViews& seats = SeatsOf(asha);
  std::vector<int> handed;
  for (int stranger = 0; stranger < 5; ++stranger) {
    SeatView* view = seats.GetAvailableUI();
    ASSERT_FALSE(view->IsFull());
    const PlayerUI* shown = seats.ViewOf(view);
    auto& row = asha.scene.Get<RummyGameUIHandler>().board()->seats();
    handed.push_back(
        shown ? static_cast<int>(std::ranges::find_if(
                                     row, [&](const PlayerUI& seat) { return &seat == shown; }) -
                                 row.begin())
              : -1);
    if (shown) {
      row[handed.back()].UpdateStatus({.player = {.id = QString("x%1").arg(stranger)}});
    }
  }
  EXPECT_EQ(handed, (std::vector<int>{5, 4, 2, 1, -1}));
}

}  // namespace
}  // namespace rummy::test
