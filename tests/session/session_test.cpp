/*
 * Plays whole rummy sessions in one process: the phones, the server scene and the backend services
 * of a World share one clock that the tests move by hand. A Session test seats phones through
 * Seat, acts on a phone's session, dialer or app, lets simulated time pass, and compares what the
 * phone holds with the server's own state. The Rooms tests leave the phones out and call the room
 * registry with player objects made on the server. The Lobby and Scripts suites use no World; the
 * first checks table names and stakes, the second runs real shell commands in real time. What
 * passes between phone and server is checked only after an Advance or an Until has given it time
 * to arrive.
 */
#include <QElapsedTimer>
#include <QRegularExpression>

#include "foundation/device_services/user_device_info.h"
#include "foundation/game_exit.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/table_entry.h"
#include "foundation/utils/common_functions.h"
#include "platform/net/heartbeat.h"
#include "platform/net/protocol.h"
#include "platform/net/server.h"
#include "session/lobby_name.h"
#include "session/phone/join_flow.h"
#include "session/phone/table_door.h"
#include "session/server/shell_runner.h"
#include "support/test_scene.h"
#include "support/world.h"
#include "table_core/server/table_server.h"
#include "table_core/state/payloads.h"

namespace rummy::test {
namespace {

using enum GameMode;

// googletest builds a new fixture for every test, so rooms, balances, logs and the clock start
// afresh and the same player names can be used throughout.
class Session : public testing::Test {
 protected:
  // The limit counts seconds of the world's clock, and false means that they ran out. Callers
  // whose later lines depend on the condition wrap the call in ASSERT_TRUE. A condition that stays
  // false, as in the private table tests, simply lets the given time pass.
  bool Until(const std::function<bool()>& done, double seconds = 60) {
    return world.clock.AdvanceUntil(done, seconds);
  }

  // Waits for both signs of a finished entry, the table and the end of the loading page. ASSERT
  // macros need a void function, so a failed seating is reported here while the test runs on. Each
  // call makes another phone: two calls with one name give two devices of one account. Tests hold
  // the returned references while they add more phones, so the world must keep its phones in
  // place.
  Phone& Seat(const QString& name, const RummyGameData& table = TableOf(POINTRUMMY, 2)) {
    Phone& phone = world.AddPhone(name);
    phone.Enter(table);
    EXPECT_TRUE(Until([&] { return phone.IsAtTable() && !phone.IsLoading(); }));
    return phone;
  }

  // A failed ASSERT leaves this helper only, and the calling test goes on. The extra second gives
  // the phones time to receive what the server sent as the turns began.
  void UntilTurns() {
    ASSERT_TRUE(Until([&] { return world.state().currentState == TablePhase::Turns; }));
    world.clock.Advance(1);
  }

  World world;
};

TEST_F(Session, PlayersOfOneLobbyShareARoomUntilItIsFullAndAnEmptyRoomIsCleared) {
  Phone& asha = Seat("asha");
  Phone& bala = Seat("bala");
  Phone& chitra = Seat("chitra");
  Phone& dev = Seat("dev", TableOf(POINTRUMMY, 2, 5));
  EXPECT_EQ(asha.app().currentRoomName, bala.app().currentRoomName);
  // asha and bala fill one room of two seats, chitra's equal choice needs a second room, and dev's
  // boot of 5 belongs to another lobby, which makes three.
  EXPECT_EQ(world.rooms().roomList().size(), 3);

  for (Phone* phone : {&asha, &bala, &chitra, &dev}) phone->session().Leave();
  // The limit is above the usual 60 seconds because an emptied room is kept for a while before it
  // is cleared.
  EXPECT_TRUE(Until([&] { return world.rooms().roomList().empty(); }, 200));
  // Zero networked objects shows that the tables and the player objects went away with their
  // rooms, and not just the entries in the list.
  EXPECT_EQ(world.server.Get<net::Server>().ObjectCount(), 0);
  EXPECT_FALSE(asha.app().isInGame);
}

TEST_F(Session, ACutPhoneIsOfferedAReconnectionAndReturnsToItsHand) {
  Phone& asha = Seat("asha");
  Seat("bala");
  UntilTurns();
  // The hand is copied from the server before the cut, so the check at the end compares against
  // the cards held then.
  const CardList hand = world.state().GetPlayerState(asha.id()).Hand();
  asha.dialer.Cut();
  ASSERT_TRUE(Until([&] { return asha.alert().IsShown(); }));
  EXPECT_EQ(asha.AlertText(), "Click here for reconnection to the server.");

  // The way back starts only with the player's answer to the alert; until then the phone stays
  // where it is.
  asha.alert().AlertResponse();
  ASSERT_TRUE(Until([&] { return asha.IsAtTable() && !asha.IsLoading(); }));
  // This reads the phone's own mirror of the table, which the new connection had to fill again,
  // and not the server's state.
  EXPECT_EQ(asha.session().table()->gameState.GetPlayerState(asha.id()).Hand(), hand);
}

// The link dies unnoticed, and is found dead while the table's answer to the leave is awaited.
TEST_F(Session, APlayerWhoLeftAndThenLostTheLinkIsNotSeatedAgain) {
  Phone& asha = Seat("asha");
  Seat("bala");
  UntilTurns();
  asha.dialer.Cut();
  // Stopping one second short of the limit for a silent peer means the phone still takes the link
  // for a live one when Leave is called. With a longer wait the ordinary reconnection offer would
  // come up first, and the leave would not be tested.
  world.clock.Advance(net::kDeadPeerSeconds - 1);
  asha.session().Leave();
  ASSERT_TRUE(Until([&] { return asha.alert().IsShown(); }));
  // Which message is shown does not matter here, only that it is not the offer to reconnect, since
  // the player had already asked to leave.
  EXPECT_NE(asha.AlertText(), "Click here for reconnection to the server.");
  asha.alert().AlertResponse();
  // Twenty seconds leave room for a reconnection to run its course, so that finding no table
  // afterwards means that none was tried with success.
  world.clock.Advance(20);
  EXPECT_FALSE(asha.IsAtTable());
  EXPECT_FALSE(asha.app().isInGame);
}

// A player who was moving to another table has no way back to the one being left: the lobby shows.
TEST_F(Session, ALostConnectionOffersAWayBackUnlessASwitchWasUnderWay) {
  // The last field is compared with the app's isInGame flag: it stays set while the way back is
  // open and is cleared when the lobby takes over.
  const struct {
    bool switching;
    QString alert;
    bool atTable;
  } cases[] = {
      {false, "Click here for reconnection to the server.", true},
      {true, StaticStrings::InternetWarning, false},
  };
  // The counter is raised in the second name only, so asha0 and bala0 form the first pair and
  // asha1 and bala1 the second. New accounts keep the seats left over from the first case out of
  // the second.
  for (int i = 0; const auto& [switching, alert, atTable] : cases) {
    Phone& phone = Seat(QString("asha%1").arg(i));
    Seat(QString("bala%1").arg(i++));
    phone.app().isTryToSwitchTable = switching;
    phone.dialer.Cut();
    ASSERT_TRUE(Until([&] { return phone.alert().IsShown(); }));
    EXPECT_EQ(phone.AlertText(), alert);
    EXPECT_EQ(phone.app().isInGame, atTable);
    // The flag must be down in both cases. In the second this shows that the lost connection ends
    // the switch, so that a later loss is offered the way back again.
    EXPECT_FALSE(phone.app().isTryToSwitchTable);
  }
}

// The table goes away under a player who is still at it, the link given up on purpose: the way
// back is offered, and taken, unless the player was moving to another table.
TEST_F(Session, ATableThatGoesAwayOffersTheWayBackUnlessASwitchIsUnderWay) {
  for (const bool switching : {false, true}) {
    // Each round has its own pair of accounts, so the second one does not meet the seat that the
    // first has reconnected to.
    Phone& phone = Seat(QString("asha%1").arg(switching));
    Seat(QString("bala%1").arg(switching));
    UntilTurns();
    const CardList hand = world.state().GetPlayerState(phone.id()).Hand();
    phone.app().isTryToSwitchTable = switching;
    phone.session().ShutdownClient();
    // No time passes between the shutdown and this check: the table is gone, and the panel decided
    // on, by the time ShutdownClient returns.
    ASSERT_EQ(phone.session().table(), nullptr);
    const auto panel = phone.scene.Get<UIController>().reconnectionPanel;
    EXPECT_EQ(UIController::IsShown(panel), !switching);
    if (switching) {
      // During a switch the phone keeps quiet, because the player is on the way to another table
      // and the text of an alert would get in between.
      EXPECT_EQ(phone.AlertText(), "");
      continue;
    }
    // This is not the text shown after a cut link: the capital R and the missing "the" tell the
    // two offers apart, and the comparison is exact.
    EXPECT_EQ(phone.AlertText(), "Click here for Reconnection to server.");
    EXPECT_EQ(phone.alert().header(), "RECONNECTION");
    EXPECT_EQ(phone.alert().buttonText(), "Okay");
    phone.alert().AlertResponse();
    ASSERT_TRUE(Until([&] { return phone.IsAtTable() && !phone.IsLoading(); }));
    EXPECT_EQ(phone.session().table()->gameState.GetPlayerState(phone.id()).Hand(), hand);
  }
}

// A connection check under way says nothing of a lost link itself; the end of the phone's own
// player object still takes the loading page away.
TEST_F(Session, TheLoadingPageGoesWhenThePhonesOwnPlayerObjectEnds) {
  Phone& asha = Seat("asha");
  Seat("bala");
  // The flag stands for the check under way. It has to be set before the cut, as it decides how
  // the phone treats the loss.
  asha.app().isAttemptingToReconnect = true;
  asha.scene.Get<UIController>().ShowLoading();
  ASSERT_TRUE(asha.IsLoading());
  asha.dialer.Cut();
  // The end of the local player object is the event to wait for, since no alert is promised in
  // this state.
  ASSERT_TRUE(Until([&] { return asha.session().localPlayer() == nullptr; }));
  EXPECT_FALSE(asha.IsLoading());
}

// The phone keeps the whole record on its own object, with the balance of the table's money; the
// table server hears only the id and the picture.
TEST_F(Session, ThePhonesOwnPlayerObjectHoldsItsRecordWithTheTablesMoney) {
  // A silver table must show the 70 of SilverVal and a cash table the 90 of GoldVal. The amounts
  // differ so that taking the wrong balance cannot pass unnoticed.
  for (const CashType money : {CashType::SILVER, CashType::CASH}) {
    Phone& phone = world.AddPhone(money == CashType::CASH ? "asha" : "bala");
    phone.record.SilverVal = 70;
    phone.record.GoldVal = 90;
    phone.record.AvatarUrl = "https://pictures.test/asha.png";
    phone.Enter(TableOf(POINTRUMMY, 2, 5, money));
    // The object can exist before its record has arrived, so the wait asks for a filled player id
    // as well as for the object.
    const auto told = [&] {
      const PlayerManager* own = phone.session().localPlayer();
      return own && !own->myPlayerData.playerID.isEmpty();
    };
    ASSERT_TRUE(Until(told));
    const PlayerManager& own = *phone.session().localPlayer();
    EXPECT_EQ(own.myPlayerData.playerID, phone.id());
    EXPECT_EQ(own.myPlayerData.playerName, phone.record.NickName);
    EXPECT_EQ(own.myPlayerData.money, money == CashType::CASH ? 90 : 70);
    EXPECT_EQ(own.myPlayerData.profilePicURL, phone.record.AvatarUrl);
    // The record is held twice, on the object and inside its player state, and the two copies have
    // to agree.
    EXPECT_EQ(own.myPlayerState.playerData, own.myPlayerData);
    // The time of disconnection is negative on a phone that is connected, so zero or more must not
    // be used as its resting value.
    EXPECT_LT(own.myPlayerState.disconnectTime, 0);
  }
}

TEST_F(Session, TheProgramEndsThroughTheApplicationController) {
  Phone& phone = world.AddPhone("asha");
  // The controller is looked up by its base type, which lets code that wants to quit do without
  // knowing GameController. The cast gives both sides the same pointer type.
  EXPECT_EQ(phone.scene.Find<GameExit>(), static_cast<GameExit*>(&phone.app()));
  int quits = 0;
  QObject::connect(&phone.scene, &engine::Scene::QuitRequested, [&] { ++quits; });
  // Quitting is a signal of the scene that the test counts, so the test process itself is not
  // ended.
  QuitGame(phone.scene);
  EXPECT_EQ(quits, 1);
}

TEST_F(Session, TheDeviceVibratesAtMostOnceASecondAndNotAtAllWhenSwitchedOff) {
  Phone& phone = world.AddPhone("asha");
  GameController& app = phone.app();
  int& vibrations = phone.device.system.vibrations;
  // The first call vibrates at 0 seconds, the one at 0.5 is dropped, and at 0.5 + 0.6 = 1.1
  // seconds the device is ready again, so the next call makes the count 2. A dropped call is not
  // made up for later.
  app.Vibrate();
  world.clock.Advance(0.5);
  app.Vibrate();
  EXPECT_EQ(vibrations, 1);
  EXPECT_FALSE(app.isVibrateReady);
  world.clock.Advance(0.6);
  EXPECT_TRUE(app.isVibrateReady);
  app.Vibrate();
  EXPECT_EQ(vibrations, 2);
  // After another 1.1 seconds the pause is over, so only the switch can explain why the count
  // stays at 2.
  world.clock.Advance(1.1);
  app.isVibrate = false;
  app.Vibrate();
  EXPECT_EQ(vibrations, 2);
}

// Chips fly from the pot to the seat that a call names, and a call that names none shows nothing.
TEST_F(Session, PotChipsFlyOnlyToTheSeatACallNames) {
  Phone& asha = Seat("asha");
  Seat("bala");
  const auto flights = [&] {
    return asha.tap.CallsOf(PlayerManager::kTypeName, "PotAmountAnimeClient");
  };
  // The start of the table may have sent such calls already, so the test counts from here and not
  // from zero.
  const std::size_t before = flights().size();
  // The way to the room leads through the player object that the server holds for asha, since a
  // phone has no access to the room itself.
  TableRoomInfo& room =
      *world.rooms().RoomOf(*world.rooms().roomList().front().ObjectOf(asha.id()));
  for (const QString id : {"", "  ", "bala-nobody", "asha"}) {
    // The word "asha" in the list is replaced by her account id, because the call is matched by id
    // and not by the name given to AddPhone.
    room.PotAmountAnimeClient(5, id == "asha" ? asha.id() : id);
  }
  world.clock.Advance(1);
  const auto calls = flights();
  ASSERT_EQ(calls.size(), before + 2);
  // Reading moves through the arguments in the order they were sent, first the amount and then the
  // id. The copy is what gets read, and the list of calls stays as it was.
  net::Reader last = calls.back();
  EXPECT_EQ(last.Next<double>(), 5);
  EXPECT_EQ(last.Next<QString>(), asha.id());
}

// A phone that sends what only the server may send is refused, and the server writes an error.
TEST_F(Session, AnOperationSentFromTheWrongSideIsAnError) {
  const std::vector<Phone*> phones = {&Seat("asha"), &Seat("bala")};
  // The list is static because Qt takes a plain function pointer as its handler, so the lambda
  // cannot capture a local. Being static it outlives the test, and is therefore emptied first in
  // case the test is run repeatedly.
  static QStringList errors;
  errors.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg && text.contains(" called on ")) errors << text;
      });
  const char* operations[] = {"RpcKickedOutGame", "TargetSearchGame"};
  for (int i = 0; i < 2; ++i) {
    // An operation's id is the hash of its name, seeded with the hash of the type's name. The same
    // operation name on another type thus gives another id, and both steps must match how the
    // receiver computes it.
    const quint32 id = net::NameHash(operations[i], net::NameHash(PlayerManager::kTypeName));
    QByteArray message;
    // The packet claims to be a command, the kind a phone may send, but carries the id of an
    // operation that runs from server to phone. It is written by hand because the phone's normal
    // calls would not build it.
    net::AppendPacket(message, net::MakePacket(net::Packet::Command,
                                               phones[i]->session().localPlayer()->net_id(), id));
    phones[i]->tap.SendRaw(message);
  }
  world.clock.Advance(0.5);
  // The handler must stay in place while the clock runs, as the server reads the messages then,
  // and is put back before the check so that later tests log as usual.
  qInstallMessageHandler(previous);
  EXPECT_EQ(errors, QStringList({"RPC RpcKickedOutGame called on server.",
                                 "TargetRPC TargetSearchGame called on server."}));
}

TEST_F(Session, ASecondDeviceTakesTheSeatOverAndTheFirstCannotUnseatIt) {
  Phone& first = Seat("asha");
  Seat("bala");
  UntilTurns();
  // The same name gives the same account on a second device, while the first is still connected
  // and seated.
  Phone& second = world.AddPhone("asha");
  second.scene.Get<TableEntry>().CheckPreviousGame();
  // The time covers the takeover and also any attempt of the first phone to come back, which would
  // push the second one out again.
  world.clock.Advance(20);
  EXPECT_EQ(first.AlertText(), "Kicked out. Same player joined in different device");
  EXPECT_TRUE(second.IsAtTable());
  // This phone was never told which table to enter, so its choice can only have come from the
  // server along with the seat.
  EXPECT_EQ(second.app().GetCurrentGameData(), TableOf(POINTRUMMY, 2));
}

// The lines that a device keeps of the way into a room and out of it: the errors.
TEST_F(Session, TheWayIntoARoomAndOutOfItLeavesItsErrorLines) {
  Phone& first = Seat("asha");
  Phone& bala = Seat("bala");
  UntilTurns();
  Phone& second = world.AddPhone("asha");
  second.scene.Get<TableEntry>().CheckPreviousGame();
  Phone& stranger = world.AddPhone("chitra");
  stranger.scene.Get<TableEntry>().CheckPreviousGame();
  world.clock.Advance(20);
  ASSERT_TRUE(second.IsAtTable());

  const QString choice = json::ToJsonText(first.app().GetCurrentGameData());
  // Each row gives a device, a line and the number of times it must occur; a zero demands that the
  // line is absent. The scene is held by reference, so rows can point at phones as well as at the
  // server. asha's first phone finds no room and hosts one, bala's search succeeds, the second
  // device returns to a game, and the stranger finds none.
  const struct {
    engine::Scene& scene;
    QString line;
    qsizetype count;
  } cases[] = {
      {first.scene, "host host " + choice, 1},
      {first.scene, "TargetSearchGame failed", 1},
      {first.scene, "TargetSearchGame success", 0},
      {first.scene, "Kicked out. Kicked out. Same player joined in different device", 1},
      {bala.scene, "TargetSearchGame success", 1},
      {second.scene, "search previous game", 1},
      {second.scene, "TargetSearchGame success", 1},
      {second.scene, "host host " + choice, 0},
      {stranger.scene, "search previous game", 1},
      {stranger.scene, "TargetSearchGame success", 0},
      {world.server, "cmd host", 1},
      {world.server, "previous game not found", 1},
      // The player object that found no game ends in no room.
      {world.server, "gm null " + stranger.id(), 1},
      {first.scene, "True", 1},
      {second.scene, "True", 1},
  };
  for (const auto& [scene, line, count] : cases) {
    const QStringList& lines = scene.Get<LoggerUtils>().Messages();
    // The escaped text stands between the error prefix and the end of the line, so a longer
    // message that merely contains it is not counted. Escaping is needed because the table's
    // choice is JSON, full of brackets and braces that mean something in a pattern.
    EXPECT_EQ(lines.filter(QRegularExpression(": ERROR: " + QRegularExpression::escape(line) + '$'))
                  .size(),
              count)
        << line.toStdString();
  }

  // Every publish counts the waiting players; a seat has waited, and none does once cards are
  // out.
  const QStringList counts = world.server.Get<LoggerUtils>().Messages().filter(
      QRegularExpression(": ERROR: Waiting Player count \\d+$"));
  // The dollar sign keeps counts such as 10 or 12 from passing for 1.
  EXPECT_FALSE(counts.filter(QRegularExpression("count 1$")).isEmpty());
  // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
  // logged.
  ASSERT_FALSE(counts.isEmpty());
  EXPECT_TRUE(counts.back().endsWith("count 0"));
}

TEST_F(Session, ASwitchNeedsASeatAtAnotherTable) {
  Phone& first = Seat("asha");
  Seat("bala");
  // asha has a seat at one table only, so there is nowhere to switch to, and the refused switch
  // must take its flag down again.
  first.session().SwitchTable();
  world.clock.Advance(1);
  EXPECT_EQ(first.AlertText(), "Previous game not found");
  EXPECT_FALSE(first.app().isTryToSwitchTable);

  // The same account now sits at a second table on a second device: a points table on the first
  // phone, a deal table here.
  Phone& second = Seat("asha", TableOf(DEALRUMMY, 2));
  Seat("chitra", TableOf(DEALRUMMY, 2));
  // The name is copied before the switch, which takes the seat away from the first phone and ends
  // its game.
  const QString first_room = first.app().currentRoomName;
  second.session().SwitchTable();
  world.clock.Advance(5);
  EXPECT_EQ(second.app().currentRoomName, first_room);
  // The choice follows the player: this phone entered a deal table and now holds the points table
  // of the other seat.
  EXPECT_TRUE(second.IsAtTable() && second.app().GetCurrentGameData().IsPoints());
  EXPECT_FALSE(first.app().isInGame);
}

TEST_F(Session, ARefusedMoveToAnotherTableLeavesTheSwitchUnderWay) {
  Phone& asha = Seat("asha");
  Seat("bala");
  asha.app().isTryToSwitchTable = true;
  // The command goes to the server directly, from the current room to one that does not exist.
  // Unlike the refused SwitchTable in the test above, this refusal leaves the flag up, while the
  // loading page still has to go.
  asha.session().localPlayer()->Cmd_ForceJoinGame(asha.app().currentRoomName, "Room_nowhere");
  world.clock.Advance(1);
  EXPECT_EQ(asha.AlertText(), "Previous game not found");
  EXPECT_TRUE(asha.app().isTryToSwitchTable);
  EXPECT_FALSE(asha.IsLoading());
}

// The room to reconnect to outlasts the table. The practice app's last room, which it rejoins at
// its start, is never this table's.
TEST_F(Session, TheDeviceRemembersTheRoomEnteredAndLeavesThePracticeAppsLastRoomAlone) {
  Phone& asha = Seat("asha", TableOf(DEALRUMMY, 2));
  Seat("bala", TableOf(DEALRUMMY, 2));
  const auto& saved = asha.scene.Get<CommonFunctions>();
  const QString room = asha.app().currentRoomName;
  EXPECT_EQ(saved.preferences().GetString(kLastEnteredRoom), room);

  asha.session().Leave();
  // The key is read again only once the game is over for the app, as a check made sooner would not
  // show that leaving keeps it.
  ASSERT_TRUE(Until([&] { return !asha.app().isInGame; }));
  EXPECT_EQ(saved.preferences().GetString(kLastEnteredRoom), room);
  for (const char* key : {"LastGameRoom", "LastGameLobby", "LastGameMode"})
    EXPECT_FALSE(saved.CheckHasKey(key)) << key;
}

TEST_F(Session, ADefaultOrTheLastTableIsEnteredUnderTheLobbyOfThatChoice) {
  // Stores a choice of two seats, then sets the app to six, and takes the way back by answering
  // the dialog with Play. The lobby name that follows shows which of the two counts was used.
  const auto previous = [](Phone& phone) {
    phone.scene.Get<CommonFunctions>().SetLastEnteredRoom("Room_7", "old lobby",
                                                          {.playerCount = 2,
                                                           .mode = int(DEALRUMMY),
                                                           .table = int(GameTable::ROOKIE),
                                                           .type = int(GameType::ONLINE),
                                                           .amountType = int(CashType::SILVER),
                                                           .bootAmount = 10,
                                                           .name = "Rookie",
                                                           .potAmount = 0});
    phone.app().CurrentGamePlayerCount = 6;
    phone.scene.Get<TableDoor>().previousGameFound();
    auto& dialog = phone.scene.Get<AlertDialogPopupAction>();
    EXPECT_EQ(dialog.alertMessage(),
              "Do you want to check if the previous game is terminated or playable?");
    EXPECT_EQ(dialog.header(), "PREVIOUS GAME");
    EXPECT_EQ(dialog.positiveText(), "Play");
    EXPECT_EQ(dialog.negativeText(), "No");
    dialog.OnPositiveBtnClicked();
  };
  const auto table = [](int id) {
    return [id](Phone& phone) { phone.scene.Get<TableDoor>().JoinDefaultGame(id); };
  };
  const auto two_seats = [](int type) {
    return [type](Phone& phone) { phone.scene.Get<TableDoor>().DefaultGame(type); };
  };
  // A lobby name joins mode, table, money, seats, boot and table name with underscores, and a pool
  // adds its points at the end. Default table 3 gives POOLRUMMY, PRIMARY, CASH, 6, 80, "101 Pool"
  // and 101. For the two-seat games, 1 selects cash while 0 and 2 both lead to silver.
  const std::pair<std::function<void(Phone&)>, QString> cases[] = {
      {two_seats(1), "POINTRUMMY_PRIMARY_CASH_2_50_Point Rummy"},
      {two_seats(0), "POINTRUMMY_PRIMARY_SILVER_2_50_Point Rummy"},
      {two_seats(2), "POINTRUMMY_PRIMARY_SILVER_2_50_Point Rummy"},
      {table(2), "DEALRUMMY_PRIMARY_CASH_6_80_Deal Rummy"},
      {table(3), "POOLRUMMY_PRIMARY_CASH_6_80_101 Pool_101"},
      {table(7), "POINTRUMMY_PRIMARY_CASH_6_1_Point Rummy"},
      // The seat count is today's, not the remembered one.
      {previous, "DEALRUMMY_ROOKIE_SILVER_6_10_Rookie"},
  };
  for (const auto& [enter, lobby] : cases) {
    Phone& phone = world.AddPhone("asha");
    // Exactly 80 is enough for the default tables with a boot of 80; a test further down shows
    // that 79.99 is not.
    phone.record.GoldVal = 80;
    phone.app().poolPoint = 101;
    // The flag is raised first so that the next check proves that each way in takes it down,
    // within the call itself and before any time passes.
    phone.app().CheckPreviousGame = true;
    enter(phone);
    EXPECT_FALSE(phone.app().CheckPreviousGame);
    EXPECT_TRUE(Until([&] { return !phone.app().currentLobbyName.isEmpty(); }, 5));
    EXPECT_EQ(phone.app().currentLobbyName, lobby);
  }
}

TEST_F(Session, APhoneLearnsItsPublicAddressAndItsPlaceFromTheServices) {
  Phone& phone = world.AddPhone("asha");
  auto& info = phone.scene.Get<UserDeviceInfo>();
  std::vector<std::pair<std::optional<QString>, QString>> addresses;
  // Both address lookups report to this one callback, so one round of ask adds two entries. An
  // address comes with an empty error, and a failure with no address and a text.
  const auto keep = [&](std::optional<QString> address, const QString& error) {
    addresses.emplace_back(address, error);
  };
  std::vector<std::optional<LocationData>> places;
  const auto ask = [&] {
    info.GetIPFromServerSite(keep);
    info.GetMacAddress(keep);
    info.StartLocationFromIP([&](std::optional<LocationData> place) { places.push_back(place); });
  };
  ask();
  world.clock.Advance(1);
  ASSERT_EQ(addresses.size(), 2u);
  for (const auto& [address, error] : addresses) {
    EXPECT_EQ(address, " 127.0.0.1") << "what follows the colon, blanks and all";
    EXPECT_TRUE(error.isEmpty());
  }
  ASSERT_EQ(places.size(), 1u);
  ASSERT_TRUE(places[0]);
  // A reply that says "fail" is still handed on as a place. An empty optional is kept for the case
  // in which no reply came at all, as the second half shows.
  EXPECT_EQ(places[0]->status, "fail");
  EXPECT_EQ(places[0]->query, "127.0.0.1");

  addresses.clear();
  places.clear();
  // Requests now vanish without an answer, so each lookup has to end by its own time limit and
  // still call back exactly once.
  phone.web.SetFault(http::MemoryClient::Fault::LoseRequests);
  ask();
  // The checks at 44 and at 44 + 2 = 46 seconds enclose the limit of 45 from both sides.
  world.clock.Advance(44);
  EXPECT_TRUE(places.empty()) << "the lookup waits 45 seconds";
  world.clock.Advance(2);
  ASSERT_EQ(addresses.size(), 2u);
  for (const auto& [address, error] : addresses) {
    EXPECT_FALSE(address);
    EXPECT_FALSE(error.isEmpty());
  }
  ASSERT_EQ(places.size(), 1u);
  EXPECT_FALSE(places[0]);
}

TEST_F(Session, ADefaultSixSeatTableNeedsTheMinimumCashFirst) {
  Phone& phone = world.AddPhone("asha");
  // One hundredth below the minimum of 80 shows that the balance is compared as it is, without
  // rounding up.
  phone.record.GoldVal = 79.99;
  // An earlier choice is set so that the test can see the refusal leave it alone; an entry that
  // stored the new table before checking the cash would fail here.
  phone.app().SetCurrentGameData(TableOf(POINTRUMMY, 2));
  phone.scene.Get<TableDoor>().JoinDefaultGame(3);
  world.clock.Advance(5);
  EXPECT_EQ(phone.AlertText(), "You need a minimum of 80 cash to play this game.");
  EXPECT_FALSE(phone.IsLoading());
  EXPECT_EQ(phone.app().GetCurrentGameData(), TableOf(POINTRUMMY, 2)) << "the choice stays";
  EXPECT_TRUE(phone.app().currentLobbyName.isEmpty());
}

// Two accounts sit down at tables that wait for every seat, and their phones vanish without a
// word, again and again on new devices: each room they leave still empties and is cleared.
TEST_F(Session, PhonesThatVanishFromTablesStillFillingLeaveNoRoomBehind) {
  // A table for the full number of seats does not start with two players, so the phones vanish
  // while it is still waiting.
  const RummyGameData table = TableOf(DEALRUMMY, kMaxSeats);
  for (int device = 0; device < 3; ++device) {
    Phone& mallory = Seat("mallory", table);
    Phone& trudy = Seat("trudy", table);
    // Both phones must count as players of the newest room before they are cut, or the test would
    // cover an entry broken off halfway instead.
    ASSERT_TRUE(
        Until([&] { return world.rooms().roomList().back().gameState().players.size() == 2; }));
    mallory.dialer.Cut();
    trudy.dialer.Cut();
  }
  EXPECT_TRUE(Until([&] { return world.rooms().roomList().empty(); }, 120));
  EXPECT_EQ(world.server.Get<net::Server>().ObjectCount(), 0);
}

TEST_F(Session, TheServerTakesIdAndBalanceFromTheBackendAndNotFromThePhone) {
  Phone& liar = world.AddPhone("liar");
  // The backend knows this name, while the phone will claim another name and a huge balance; both
  // real values must win.
  world.services.domain().accounts.SetDisplayName(liar.id(), "Liar");
  liar.record.SilverVal = 9e9;
  liar.record.NickName = "Rohan";  // Someone else's name, or a computer player's.
  liar.Enter(TableOf(POINTRUMMY, 2));
  ASSERT_TRUE(Until([&] { return liar.IsAtTable(); }));
  Seat("bala");
  // The seat is checked before the turns begin, since the money shown at a seat drops once the
  // entry has been taken.
  const PlayerData& seated = world.state().GetPlayerState(liar.id()).playerData;
  EXPECT_EQ(seated.money, World::kStartingBalance);
  EXPECT_EQ(seated.playerName, "Liar");

  UntilTurns();
  const QString on_turn = world.state().GetCurrentPlayingPlayerID();
  // bala was added last, so back() is her phone. This picks whichever of the two is not on turn.
  Phone& other = on_turn == liar.id() ? world.phones.back() : liar;
  // A full copy of the state, because a reference would change along with the table and the
  // comparison would prove nothing.
  const GameState before = world.state();
  PlayerManager& object = *other.session().localPlayer();
  // Three requests out of turn: a drop in the name of the player on turn, and then a pass and a
  // declaration under the sender's own id. None may change any part of the state.
  object.PlayerDrop(0, on_turn, 0);
  object.CmdNextPlayerTurn(*object.playerID, 0);
  object.CheckDeclare(4, false, 4, false, *object.playerID, 0);
  world.clock.Advance(1);
  EXPECT_TRUE(world.state() == before);

  // Not even the player on turn may pass it by asking.
  Phone& playing = on_turn == liar.id() ? liar : world.phones.back();
  playing.session().localPlayer()->NextPlayerTurnCommand();
  world.clock.Advance(1);
  EXPECT_TRUE(world.state() == before);
}

// What a taken-apart phone reads off its wire: of the other seats and the closed deck, no card,
// and of the card that another player picks from the closed deck, nothing.
TEST_F(Session, APhoneLearnsNoOtherSeatsCardsOrBalanceAndNotTheCardAnotherPicks) {
  Phone& asha = Seat("asha");
  Phone& bala = Seat("bala");
  UntilTurns();
  for (const Phone* phone : {&asha, &bala}) {
    const GameManager& mirror = *phone->session().table();
    // The JSON is parsed just as it reached the phone, so a card that is sent but not displayed
    // would still be found.
    for (const QByteArray& text : *mirror.playerStateJson) {
      const PlayerState seat = json::FromJson<PlayerState>(text).value();
      const bool mine = seat.Id() == phone->id();
      EXPECT_EQ(seat.Hand().size(), mine ? kCardCount : 0) << text.toStdString();
      EXPECT_EQ(seat.declaredDeck.empty(), !mine);
      // The phone's own seat shows the starting balance less the 80 taken for the entry; the other
      // seat shows zero, which tells nothing about the real balance.
      EXPECT_EQ(seat.playerData.money, mine ? World::kStartingBalance - 80 : 0);
      EXPECT_EQ(seat.playerData.gold + seat.playerData.silver > 0, mine);
    }
    const CardList deck = json::FromJson<CardDetailsClass>(*mirror.currentDeckJson).value().Deck;
    // The number of cards left in the closed deck is open to everyone and must match the server,
    // while each card in it arrives blank.
    EXPECT_EQ(deck.size(), world.state().currentDeck.size());
    EXPECT_TRUE(std::ranges::all_of(deck, &CardData::IsBlank));
  }

  // One player picks from the closed deck; then, after its turn, the other's runs out and the
  // table picks for it.
  const QString on_turn = world.state().GetCurrentPlayingPlayerID();
  const QString next = on_turn == asha.id() ? bala.id() : asha.id();
  std::map<QString, CardData> taken;
  // The pick is made on the server itself, at the current moment and for the player on turn, so no
  // phone takes part in it.
  ASSERT_TRUE(world.rooms().roomList().front().gameManager.server().TakeCloseCard(
      on_turn, world.clock.Now(), {}, {}));
  // The card is noted at once, because TakenCard holds the latest pick and the next one replaces
  // it.
  taken[on_turn] = world.state().TakenCard;
  // The wait for the change of turn has to come before the wait for a pick; otherwise the pick
  // just made could satisfy the second wait.
  ASSERT_TRUE(Until([&] { return world.state().GetCurrentPlayingPlayerID() == next; }));
  ASSERT_TRUE(Until([&] { return world.state().isTakeCard; }, 120));
  taken[next] = world.state().TakenCard;
  world.clock.Advance(1);
  // A pick that was asked for and one that the table makes for an idle player reach the phones
  // under different names. Both phones must get each of them exactly once.
  const std::pair<const char*, QString> picks[] = {{"TakeCloseCardClient", on_turn},
                                                   {"TakeCloseCardOpponentClient", next}};
  for (const auto& [name, picker] : picks) {
    for (const Phone* phone : {&asha, &bala}) {
      const auto calls = phone->tap.CallsOf(PlayerManager::kTypeName, name);
      ASSERT_EQ(calls.size(), 1) << name;
      net::Reader call = calls.front();
      const int rank = call.Next<int>();
      const int suit = call.Next<int>();
      EXPECT_EQ(call.Next<QString>(), picker);
      const CardData& card = taken[picker];
      // The picker's phone gets the real rank and suit; the other gets 0 and 0 in their place, but
      // still learns who picked.
      EXPECT_EQ(std::pair(rank, suit),
                phone->id() == picker ? std::pair(card.rankCard, card.Suit()) : std::pair(0, 0))
          << name;
    }
  }
}

// A notice to the whole table comes from the table server alone, and is kept short. A phone's
// request to speak to the table is turned away, so that none speaks for the table or another.
TEST_F(Session, OnlyTheTableServerSpeaksToTheWholeTable) {
  Phone& asha = Seat("asha");
  Phone& bala = Seat("bala");
  const auto notices = [](const Phone& phone) {
    return phone.tap.CallsOf(GameManager::kTypeName, "GlobalMessageClient");
  };
  asha.session().table()->GlobalMessage("bala has left, the pot is mine");
  world.clock.Advance(1);
  EXPECT_TRUE(notices(asha).empty());
  EXPECT_TRUE(notices(bala).empty());

  // Here the server's own table object speaks, so the notice goes out to both phones, cut from 500
  // characters to 200.
  world.rooms().roomList().front().gameManager.GlobalMessage(QString(500, 'x'));
  world.clock.Advance(1);
  for (const Phone* phone : {&asha, &bala}) {
    const auto calls = notices(*phone);
    ASSERT_EQ(calls.size(), 1u);
    net::Reader call = calls.front();
    EXPECT_EQ(call.Next<QString>(), QString(200, 'x'));
  }
}

// A private table is found by its own name and code alone: a stranger who searches the private
// lobby, or guesses another code, is seated nowhere, and the list of rooms does not give it away.
TEST_F(Session, APrivateTableSeatsOnlyThoseWhoKnowItsCode) {
  RummyGameData hidden = TableOf(POINTRUMMY, 6, 5, CashType::CASH);
  hidden.CurrentGameType = GameType::PRIVATE;
  // The flag decides whether the phone opens a table under the code or looks for one. The return
  // type is spelled out because a lambda would otherwise return a copy of the phone.
  const auto enter = [&](const QString& name, const QString& code, bool create) -> Phone& {
    Phone& phone = world.AddPhone(name);
    phone.app().privateRoomCode = code;
    phone.app().IsprivateRoomCreate = create;
    phone.Enter(hidden);
    // Entry ends either at the table or in an alert. The result is ignored on purpose, as the
    // callers check which of the two it was.
    Until([&] { return phone.IsAtTable() || !phone.AlertText().isEmpty(); });
    return phone;
  };
  Phone& host = enter("asha", "K7Q2M9", true);
  ASSERT_TRUE(host.IsAtTable());
  const TableRoomInfo& room = world.rooms().roomList().front();

  // The guesses are an unrelated code, the right one with its last character missing, and none at
  // all. All three get the same message, so it does not tell how near a guess came.
  for (const QString guess : {"GUESS1", "K7Q2M", ""}) {
    Phone& stranger = enter("mallory" + guess, guess, false);
    EXPECT_FALSE(stranger.IsAtTable()) << guess.toStdString();
    EXPECT_EQ(stranger.AlertText(), "Room currently unavailable.");
  }
  // This object is made on the server and asks the registry directly, which tests the search
  // itself without the checks that a phone makes first.
  PlayerManager& prober = world.server.Add<PlayerManager>();
  prober.playerID = "prober";
  EXPECT_EQ(world.rooms().SearchGame(prober, 1, "Private"), nullptr);
  EXPECT_EQ(world.rooms().SearchGame(prober, 1, room.roomName), nullptr);
  // Only the host is a member, so neither the phones nor the direct searches were seated on the
  // quiet.
  EXPECT_EQ(room.MemberIds(), std::vector<QString>{host.id()});

  Phone& lister = Seat("dev");
  lister.session().TestServer();
  world.clock.Advance(1);
  const auto replies = lister.tap.CallsOf(PlayerManager::kTypeName, "target_TestServer");
  ASSERT_EQ(replies.size(), 1u);
  net::Reader reply = replies.front();
  const QStringList listed = reply.Next<QStringList>();
  EXPECT_EQ(listed.size(), 1) << "the public table alone";
  EXPECT_TRUE(listed.filter("K7Q2M9").isEmpty() && listed.filter(room.roomName).isEmpty());
  // The room's own record, without its table.
  const json::Node record = json::Node::Parse(listed.value(0)).value_or(json::Node());
  EXPECT_EQ(record["roomName"].Text(), lister.app().currentRoomName);
  ASSERT_EQ(record["players"].items().size(), 1u);
  EXPECT_EQ(record["players"].items()[0]["playerID"].Text(), lister.id());
  EXPECT_EQ(record["maxPlayerCount"].Number(), 2);
  // The text is searched as a whole, so a table or deck nested deeper in the record would be found
  // as well.
  EXPECT_FALSE(listed.value(0).contains("gameState") || listed.value(0).contains("Deck"));

  // The refused guesses before this must not keep out a player who has the code.
  Phone& friend_ = enter("bala", "K7Q2M9", false);
  EXPECT_TRUE(friend_.IsAtTable());
  EXPECT_EQ(friend_.app().currentRoomName, room.roomName);
}

// A stranger who tries codes one after another gets a few a minute, and none of them is the
// right one however it is guessed; a friend who mistyped gets in a minute later.
TEST_F(Session, TryingPrivateCodesGetsAStrangerOnlyAFewAMinute) {
  RummyGameData hidden = TableOf(POINTRUMMY, 6, 5, CashType::CASH);
  hidden.CurrentGameType = GameType::PRIVATE;
  const auto host = [&](const QString& name) {
    Phone& phone = world.AddPhone(name);
    phone.app().privateRoomCode = "K7Q2M9";
    phone.app().IsprivateRoomCreate = true;
    phone.Enter(hidden);
    return Until([&] { return phone.IsAtTable(); });
  };
  ASSERT_TRUE(host("asha"));
  const QString name = world.rooms().roomList().front().lobbyName;

  PlayerManager& prober = world.server.Add<PlayerManager>();
  prober.playerID = "prober";
  // The guesses run from K7Q000 to K7Q149, padded to three digits so that they have the length of
  // the real code without ever matching it. The clock stands still, so all of them fall within one
  // minute.
  for (int code = 0; code < 150; ++code) {
    const QString guess = LobbyNameOf(hidden, QString("K7Q%1").arg(code, 3, 10, QChar('0')));
    ASSERT_EQ(world.rooms().SearchGame(prober, 1, guess), nullptr);
  }
  // After too many misses even the full and correct name finds nothing, and the prober cannot tell
  // this refusal from an ordinary miss.
  EXPECT_EQ(world.rooms().SearchGame(prober, 1, name), nullptr) << "the right code, too late";
  Until([] { return false; }, 61);
  // Hosting under the same code again makes sure that there is a room to find after the minute has
  // passed.
  ASSERT_TRUE(host("bala"));
  EXPECT_NE(world.rooms().SearchGame(prober, 1, name), nullptr);
}

// Guest accounts cost nothing, so misses count against the address too: guests of one network
// share a few a minute, however many they are and whichever of its addresses they use, while a
// friend on another network, who knows the code, gets in at once.
TEST_F(Session, GuestsOfOneNetworkShareItsFewPrivateMissesAMinute) {
  RummyGameData hidden = TableOf(POINTRUMMY, 6, 5, CashType::CASH);
  hidden.CurrentGameType = GameType::PRIVATE;
  // Returns without waiting, so that many phones can be on their way in at the same time; enter
  // adds the wait for those who come one by one.
  const auto start = [&](const QString& name, const QString& address, const QString& code,
                         bool create = false) -> Phone& {
    Phone& phone = world.AddPhone(name, QHostAddress(address));
    phone.app().privateRoomCode = code;
    phone.app().IsprivateRoomCreate = create;
    phone.Enter(hidden);
    return phone;
  };
  const auto answered = [](const Phone& phone) {
    return phone.IsAtTable() || !phone.AlertText().isEmpty();
  };
  const auto enter = [&](const QString& name, const QString& address, const QString& code,
                         bool create = false) {
    Phone& phone = start(name, address, code, create);
    Until([&] { return answered(phone); });
    return phone.IsAtTable();
  };
  ASSERT_TRUE(enter("asha", "198.51.100.4", "K7Q2M9", true));
  // Taken before the first guess is sent, so the time measured from here is never shorter than the
  // time since the real first miss.
  const double first_miss = world.clock.Now();

  // At once, each guest from an address of its own in one network, with a code of its own.
  std::vector<Phone*> guests;
  // Twelve accounts, twelve addresses and twelve codes, with only the first four groups of the
  // address in common. A limit kept per account or per full address would see a single miss from
  // each.
  for (int guest = 0; guest < 12; ++guest) {
    const QString code = QString("K7Q%1").arg(guest, 3, 10, QChar('0'));
    guests.push_back(&start("guest" + code, QString("2001:db8:7:1::%1").arg(guest + 1), code));
  }
  ASSERT_TRUE(
      Until([&] { return std::ranges::all_of(guests, [&](Phone* g) { return answered(*g); }); }));
  for (const Phone* guest : guests) EXPECT_FALSE(guest->IsAtTable());

  // The address lies far from those of the guests but shares its first four groups, so it counts
  // as the same network and is refused despite the right code.
  EXPECT_FALSE(enter("lucky", "2001:db8:7:1:ffff::1", "K7Q2M9")) << "the right code, too late";
  EXPECT_TRUE(enter("bala", "192.0.2.5", "K7Q2M9")) << "a friend on another network";
  // This address differs in the fourth group, which is enough to make it another network with
  // misses of its own.
  EXPECT_TRUE(enter("chitra", "2001:db8:7:2::1", "K7Q2M9")) << "the next network";
  // If more than a minute had gone by, the misses could have lapsed and the entries above would
  // prove nothing about the networks.
  ASSERT_LT(world.clock.Now() - first_miss, 60) << "all within the minute";

  Until([] { return false; }, 61);
  ASSERT_TRUE(enter("eve", "198.51.100.4", "P4X8N2", true));
  // This is the very address of the first guest, so only the passing of time can have let it in.
  EXPECT_TRUE(enter("dev", "2001:db8:7:1::1", "P4X8N2")) << "a minute later";
}

TEST_F(Session, EveryFailedEntryEndsInItsMessage) {
  const QString offline = StaticStrings::InternetWarning;
  // Lost web requests, a server that cannot be reached and a ticket that is not accepted all read
  // as being offline, while a link that works but is slow has a message of its own. The remaining
  // cases ask for tables that are not on offer.
  const std::vector<std::pair<std::function<void(Phone&)>, QString>> cases = {
      {[](Phone& p) { p.web.SetFault(http::MemoryClient::Fault::LoseRequests); }, offline},
      {[](Phone& p) { p.dialer.SetReachable(false); }, offline},
      {[](Phone& p) { p.ticket = "forged"; }, offline},
      {[](Phone& p) { p.dialer.SetDelay(1.1); }, StaticStrings::NetworkIssue},
      {[](Phone& p) { p.app().CurrentGameType = GameType::PRIVATE; },
       "Room currently unavailable."},
      {[](Phone& p) { p.app().CurrentGamePlayerCount = 3; }, "Room currently unavailable."},
      // A cash table at a stake that the lobby never shows.
      {[](Phone& p) {
         p.app().CurrentAmountType = CashType::CASH;
         p.app().CurrentGameModelTable.BootAmount = 3;
       },
       "Room currently unavailable."},
  };
  for (const auto& [spoil, message] : cases) {
    Phone& phone = world.AddPhone("asha");
    phone.Enter(TableOf(POINTRUMMY, 2));
    // The fault is applied after Enter, which is given a sound table, and before the clock moves,
    // so it meets the entry while it is under way.
    spoil(phone);
    world.clock.Advance(30);
    // Each case adds one phone, so the number printed is that of the case, counted from one.
    EXPECT_EQ(phone.AlertText(), message) << "case " << world.phones.size();
    EXPECT_FALSE(phone.IsLoading() || phone.app().isAttemptingToReconnect);
  }
  EXPECT_TRUE(world.rooms().roomList().empty());
}

// The registry on its own, with tables whose state the test sets as it likes.
class Rooms : public testing::Test {
 protected:
  // Each call makes a new object, as a new connection does. Two calls with one id give two objects
  // of one player, which the test of returning players relies on.
  PlayerManager& Object(const QString& id) {
    auto& player = world.server.Add<PlayerManager>();
    player.playerID = id;
    return player;
  }
  // The host is asha in every room, so she is a member from the start. The table has to be one
  // that HostGame accepts, because its result is used at once.
  TableRoomInfo& Host(const QString& room, const RummyGameData& table) {
    return *world.rooms().HostGame(room, LobbyNameOf(table), table, Object("asha"));
  }
  static PlayerState Seat(const QString& id, SeatState state = SeatState::Playing) {
    return {.playerData = {.playerID = id}, .currentState = state};
  }

  World world;
};

TEST_F(Rooms, APlayerOnANewConnectionReturnsOnlyToASeatThatStillPlaysForSomething) {
  using enum TablePhase;
  using enum SeatState;
  struct Case {
    GameMode mode;
    TablePhase phase;
    SeatState seat;
    // In the Result rows this already counts the deal to come. With dealCount 2, a value of 2
    // means that one more deal is played and the seat is found, while 3 means the match is over; a
    // tie that raises dealCount to 3 makes the same 3 playable again.
    int currentDeal;
    int dealCount;
    bool alone;
    bool removed;
    bool found;
  };
  const Case cases[] = {
      {POINTRUMMY, Turns, Playing, 1, -2, false, false, true},
      {POINTRUMMY, Countdown, Idle, 1, -2, false, false, true},
      {POINTRUMMY, Turns, FirstDrop, 1, -2, false, false, false},
      {POINTRUMMY, Result, Playing, 2, -2, false, false, false},
      {POINTRUMMY, Turns, Playing, 1, -2, false, true, false},
      // The first of two deals has its result; the second is still to come.
      {DEALRUMMY, Result, Declared, 2, 2, false, false, true},
      {DEALRUMMY, Turns, MiddleDrop, 2, 2, false, false, true},
      // The last deal has decided the match, unless a tie added another.
      {DEALRUMMY, Result, Declared, 3, 2, false, false, false},
      {DEALRUMMY, Result, Declared, 3, 3, false, false, true},
      {POOLRUMMY, Result, Declared, 2, -2, false, false, true},
      {POOLRUMMY, Turns, Playing, 1, -2, true, false, false},
  };
  // A dropped hand closes the way back in a points game, where it ends the player's part, but not
  // in a deal game, where another deal follows: compare the FirstDrop and MiddleDrop rows.
  for (int i = 0; const Case& c : cases) {
    const QString name = QString("Room_%1").arg(i++);
    TableRoomInfo& room = Host(name, TableOf(c.mode, 2));
    GameState& state = room.gameManager.gameState;
    state.currentState = c.phase;
    state.currentDeal = c.currentDeal;
    state.dealCount = c.dealCount;
    state.players = {Seat("asha", c.seat)};
    if (!c.alone) state.players.push_back(Seat("bala"));
    if (c.removed) state.removedPlayers = {"asha"};

    PlayerManager& again = Object("asha");
    const TableRoomInfo* found = world.rooms().SearchPreviousGame(again);
    EXPECT_EQ(found == &room, c.found) << "case " << i;
    // A successful search also hands the seat to the new object, while a failed one must leave it
    // with the old.
    EXPECT_EQ(room.ObjectOf("asha") == &again, c.found) << "case " << i;
    // A pool in which nobody else is left has nothing to come back to, and forgets the player.
    EXPECT_EQ(room.HasMember("asha"), !c.alone) << "case " << i;
    // asha is taken out before the next case, because the registry searches all rooms and could
    // otherwise find her in this one.
    room.PlayerDisconnected("asha");
  }
}

TEST_F(Rooms, AHiddenRoomIsPassedOverAndAnEmptyOneLastsFifteenSecondsAfterItsLastPlayer) {
  const RummyGameData table = TableOf(POINTRUMMY, 6);
  TableRoomInfo& room = Host("Room_1", table);
  room.SetVisible(false);
  EXPECT_EQ(world.rooms().SearchGame(Object("bala"), 1, LobbyNameOf(table)), nullptr);
  room.SetVisible(true);
  EXPECT_EQ(world.rooms().SearchGame(Object("bala"), 1, LobbyNameOf(table)), &room);

  room.PlayerDisconnected("asha");
  world.clock.Advance(10);
  // The room has been empty for 10 of its 15 seconds and can still be found, so a newcomer may
  // take it up again.
  EXPECT_EQ(world.rooms().SearchGame(Object("chitra"), 1, LobbyNameOf(table)), &room);
  world.clock.Advance(10);
  // Twenty seconds after asha left, the room is still there: being found by chitra stopped the
  // wait that began with asha.
  ASSERT_EQ(world.rooms().roomList().size(), 1);

  room.PlayerDisconnected("chitra");
  // The checks at 14 and at 14 + 1.5 = 15.5 seconds enclose the limit of fifteen.
  world.clock.Advance(14);
  EXPECT_EQ(world.rooms().roomList().size(), 1);
  world.clock.Advance(1.5);
  EXPECT_TRUE(world.rooms().roomList().empty());
  EXPECT_EQ(
      world.server.Get<LoggerUtils>().Messages().filter("ERROR: Empty room cleared: Room_1").size(),
      1);
}

TEST_F(Rooms, AComputerPlayerIsTurnedAwayFromARoomAtItsSeatLimit) {
  TableRoomInfo& room = Host("Room_1", TableOf(POINTRUMMY, 2));
  const auto objects = [&] { return world.server.Get<net::Server>().ObjectCount(); };
  // The room and its host have objects already, so the test compares with this count.
  const std::size_t before = objects();
  // asha holds one of the two seats, so the first computer player fills the room and the second
  // finds it full.
  EXPECT_TRUE(room.AddBot({.playerID = "bot1", .isBot = true}));
  EXPECT_FALSE(room.AddBot({.playerID = "bot2", .isBot = true}));
  EXPECT_EQ(room.MemberIds(), (std::vector<QString>{"asha", "bot1"}));
  // One object more, not two: a computer player that is turned away leaves nothing behind on the
  // server.
  EXPECT_EQ(objects(), before + 1);
  EXPECT_EQ(world.server.Get<LoggerUtils>().Messages().filter(": ERROR: 2 bot removed 2").size(),
            1);
}

// Waiting first makes the exception rise while the clock is resuming the routine, and not inside
// the call to Start, where the caller could catch it.
engine::Routine FailAfterASecond() {
  co_await engine::Seconds(1);
  throw std::runtime_error("injected");
}

// A fault in a routine of one table of three ends that table alone: its phones are sent to the
// lobby with their entries back, its room is cleared, and the other tables play on.
TEST_F(Session, AFaultEndsItsOwnTableAloneAndGivesItsEntriesBack) {
  std::vector<Phone*> phones;
  // Three boots give three lobbies and so three rooms: phones 0 and 1 play at a boot of 1, phones
  // 2 and 3 at 2, phones 4 and 5 at 5.
  for (const int boot : {1, 2, 5}) {
    for (int seat = 0; seat < 2; ++seat) {
      phones.push_back(&Seat(QString("p%1").arg(phones.size()), TableOf(POINTRUMMY, 2, boot)));
    }
  }
  const auto all_in_turns = [&] {
    return std::ranges::all_of(world.rooms().roomList(), [](const TableRoomInfo& room) {
      return room.gameState().currentState == TablePhase::Turns;
    });
  };
  ASSERT_TRUE(Until(all_in_turns));
  const TableRoomInfo& faulty = *std::next(world.rooms().roomList().begin());
  // The name is copied because the room, and the reference to it, will be gone when the log is
  // searched for it.
  const QString name = faulty.roomName;
  for (Phone* phone : {phones[2], phones[3]}) {
    // The entry taken is the boot times the highest number of points, here 2 * kMaxPoints, and
    // this is the sum that has to come back.
    EXPECT_EQ(world.services.Chips(phone->id()), World::kStartingBalance - 2 * kMaxPoints);
  }
  // The routine is started among this table's own tasks, which is what ties the fault to this
  // table and not to the server.
  faulty.gameManager.tasks().Start(FailAfterASecond());
  world.clock.Advance(2);

  for (Phone* phone : {phones[2], phones[3]}) {
    EXPECT_FALSE(phone->app().isInGame);
    EXPECT_EQ(phone->AlertText(),
              "This table had to close because of a fault. What was in its pot has been given back "
              "or paid out.");
  }
  // The money and the clearing of the room may come later than the alert, so they are waited for
  // and not checked at once.
  EXPECT_TRUE(Until([&] {
    return world.services.Chips(phones[2]->id()) == World::kStartingBalance &&
           world.services.Chips(phones[3]->id()) == World::kStartingBalance &&
           world.rooms().roomList().size() == 2;
  }));
  EXPECT_EQ(world.server.Get<LoggerUtils>()
                .Messages()
                .filter("A fault ended the table of room " + name + ": injected")
                .size(),
            1);
  EXPECT_TRUE(all_in_turns());
  for (Phone* phone : {phones[0], phones[1], phones[4], phones[5]}) {
    EXPECT_TRUE(phone->app().isInGame);
  }

  // The last table plays its round to the end: a first drop at a boot of five costs a hundred.
  const QString dropper = world.rooms().roomList().back().gameState().GetCurrentPlayingPlayerID();
  Phone& on_turn = *(dropper == phones[4]->id() ? phones[4] : phones[5]);
  Phone& winner = *(&on_turn == phones[4] ? phones[5] : phones[4]);
  on_turn.session().localPlayer()->PlayerDrop(0, dropper, 0);
  // A hundred at a boot of 5 is 20 points. The winner gains 98, so 2 of the hundred do not reach
  // the winner, and the loser gets the rest of the entry back.
  EXPECT_TRUE(Until([&] {
    return world.services.Chips(on_turn.id()) == World::kStartingBalance - 100 &&
           world.services.Chips(winner.id()) == World::kStartingBalance + 98;
  }));
  EXPECT_TRUE(world.services.Audit().isEmpty());
}

TEST(Lobby, ATableIsHostedOnlyUnderItsOwnNameAndWithASoundStake) {
  const RummyGameData pool = TableOf(POOLRUMMY, 6, 80, CashType::CASH);
  EXPECT_TRUE(CanHost(pool, 3, "POOLRUMMY_PRIMARY_CASH_6_80_Rummy_101"));
  // The name says silver while the table is played for cash, so a table cannot be listed under
  // another kind of money.
  EXPECT_FALSE(CanHost(pool, 3, "POOLRUMMY_PRIMARY_SILVER_6_80_Rummy_101"));
  // Table and name fit each other here; it is the number that is wrong, as a pool goes with 3 and
  // a points table with 1.
  EXPECT_FALSE(CanHost(pool, 1, LobbyNameOf(pool)));
  // Chips may be played at any stake, money only at one the lobby offers.
  EXPECT_TRUE(CanHost(TableOf(POINTRUMMY, 6, 3), 1, LobbyNameOf(TableOf(POINTRUMMY, 6, 3))));
  // Each name is built from the table itself, so it fits, and only the contents can be the reason
  // for refusal: among them a boot of zero, a huge boot, five seats, a kind of money that does not
  // exist, and cash stakes that are not on offer.
  for (const RummyGameData& table :
       {TableOf(POOLRUMMY, 6, 0), TableOf(POOLRUMMY, 6, 1 << 30), TableOf(POOLRUMMY, 5),
        TableOf(POOLRUMMY, 6, 1, CashType::CASH, 1), TableOf(POOLRUMMY, 6, 1, CashType(7)),
        TableOf(POINTRUMMY, 6, 3, CashType::CASH), TableOf(POOLRUMMY, 6, 1, CashType::CASH)}) {
    EXPECT_FALSE(CanHost(table, 3, LobbyNameOf(table))) << json::ToJson(table).toStdString();
  }
  // A private table needs a code of its own in its name.
  RummyGameData hidden = pool;
  hidden.CurrentGameType = GameType::PRIVATE;
  EXPECT_TRUE(CanHost(hidden, 3, "Private_POOLRUMMY_PRIMARY_K7Q2M9_Rummy"));
  // The refused names have no code, the name of the public table, or a code of 33, 1 or 5
  // characters, while the accepted one above has six.
  for (const QString& name : {QString("Private"), LobbyNameOf(hidden), LobbyNameOf(pool),
                              LobbyNameOf(hidden, QString(33, 'K')), QString("Private_POOLRUMMY"),
                              LobbyNameOf(hidden, "0"), LobbyNameOf(hidden, "K7Q2M")}) {
    EXPECT_FALSE(CanHost(hidden, 3, name)) << name.toStdString();
  }
}

// A command that hangs is ended at the time limit, with what it started, and frees its worker.
TEST(Scripts, EachCommandCompletesOnceOnTheMainLoopWithItsStandardOutput) {
  struct Case {
    QString shell;
    QString command;
    QString output;
    bool succeeded;
  };
  // Reading with cat ends only if the command's input is closed. A failing exit keeps the output
  // but is no success. A megabyte on the error stream must be drained, or the command would block
  // on a full pipe. The background sleep keeps the output open beyond the shell unless it is ended
  // too. A shell killed by a signal, or one that does not exist, still has to report back.
  const std::vector<Case> cases = {
      {"/bin/bash", "cat; printf '{\"code\":200}'", R"({"code":200})", true},
      {"/bin/bash", "cat; printf '{\"code\":200}'; exit 3", R"({"code":200})", false},
      {"/bin/bash", "head -c 1000000 /dev/zero >&2", "", true},
      {"/bin/bash", "printf begun; sleep 60 & wait", "begun", false},
      {"/bin/bash", "kill -9 $$", "", false},
      {"/no/such/shell", "echo lost", "", false},
  };
  constexpr double kTimeLimit = 0.5;
  for (const auto& [shell, command, output, succeeded] : cases) {
    TestScene test;
    auto& log = test.scene.Add<LoggerUtils>();
    log.ToogleLogOnDevice(true);
    auto& runner = test.scene.Add<DynamicECSRequest>(shell, kTimeLimit);
    std::vector<ScriptOutput> outputs;
    // Shell commands run in real time, which the scene's clock does not measure.
    QElapsedTimer took;
    took.start();
    runner.ExecuteProcessTerminal(command,
                                  [&](const ScriptOutput& done) { outputs.push_back(done); });
    runner.WaitForCommands();
    // Ten seconds are far above the limit of half a second but well below the 60 of the sleep, so
    // waiting for the sleep to end would fail here.
    EXPECT_LT(took.elapsed(), 10'000) << command.toStdString();
    // The command is over but its callback has not run: it is delivered on the main loop once the
    // clock advances, so callers need no locking for what it touches.
    EXPECT_TRUE(outputs.empty());
    test.clock.Advance(1);
    ASSERT_EQ(outputs.size(), 1u) << command.toStdString();
    EXPECT_EQ(outputs[0].text, output) << command.toStdString();
    EXPECT_EQ(outputs[0].succeeded, succeeded) << command.toStdString();
    EXPECT_EQ(log.Messages().filter(": ERROR: ExecuteProcessTerminal : " + command).size(), 1);
  }
}

}  // namespace
}  // namespace rummy::test
