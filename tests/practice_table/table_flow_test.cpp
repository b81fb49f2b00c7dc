// Whole games between phones on the room service, with the master leaving, links cut and moves
// made at the same moment.

#include "practice_world.h"

namespace rummy::practice::test {
namespace {

struct Games : PracticeWorld, testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Games, ConserveTheCardsAndAgreeAndNeverStick) {
  const auto [players, game_seed] = GetParam();
  seed = static_cast<std::uint64_t>(game_seed);
  for (int added = 0; added < players; ++added) AddPhone();
  // One phone leaves its turns to the time-outs.
  if (players > 2) phones.back().plays = false;
  Run(15 * 60);
  EXPECT_GE(results, 2) << "games end";
  EXPECT_EQ(Table().hasBot, false) << "people need no computer player";
}

TEST_P(Games, OnSlowLinksStillConserveTheCardsAndComeToAgree) {
  const auto [players, game_seed] = GetParam();
  seed = static_cast<std::uint64_t>(game_seed) + 100;
  for (int added = 0; added < players; ++added) {
    AddPhone().dialer.SetDelay(0.05 + 0.05 * added);
  }
  agree = false;
  Run(15 * 60);
  EXPECT_GE(results, 1);
  for (Phone& phone : phones) phone.plays = false;
  bool agreed = false;
  for (int step = 0; step < 40 && !agreed; ++step) {
    Step(0.5);
    std::set<QByteArray> texts;
    for (const Phone& phone : phones) texts.insert(phone.Text());
    agreed = texts.size() == 1;
  }
  EXPECT_TRUE(agreed);
}

INSTANTIATE_TEST_SUITE_P(Seeded, Games,
                         testing::Combine(testing::Values(2, 3, 4, 5), testing::Values(1, 2)));

TEST_F(PracticeWorld, ALonePlayerGetsOneComputerOpponentThatPlaysWholeGames) {
  Phone& alone = AddPhone();
  Step(10);
  EXPECT_EQ(Table().currentState, kWaiting);
  Step(3);
  ASSERT_TRUE(Table().hasBot);
  EXPECT_EQ(Table().botCount, 1);
  ASSERT_TRUE(RunUntil(kTurns, 60));
  ASSERT_EQ(Table().players.size(), 2);
  EXPECT_EQ(Table().players[1].id(), "botId1");
  Run(20 * 60);
  EXPECT_GE(results, 3);
  EXPECT_EQ(Table().botCount, 1) << "one computer player, for good";
  EXPECT_TRUE(alone.InRoom());
}

// The computer player's discard waits behind the connectivity check like anyone's; a check that
// fails is tried again at the next look at its turn, 9 s on, well before its turn times out.
TEST_F(PracticeWorld, AComputerPlayerWhoseDiscardCannotGoOutTriesAgainWithinItsTurn) {
  Phone& alone = AddPhone();
  const auto bot_has_picked = [&] {
    const PlayerState* seat = Table().OnTurn();
    return Table().currentState == kTurns && seat && seat->playerData.isBot && Table().isTakeCard;
  };
  for (double waited = 0; waited < 200 && !bot_has_picked(); waited += kStep) Run(kStep);
  ASSERT_TRUE(bot_has_picked());
  const TurnKey turn{Table().OnTurn()->id(), Table().OnTurn()->myTurnTime};
  alone.reachable = false;
  Step(6);
  EXPECT_TRUE(StillTurn(Table(), turn)) << "nothing goes out while the check fails";
  alone.reachable = true;
  Step(6);
  EXPECT_FALSE(StillTurn(Table(), turn)) << "the next look discards";
  EXPECT_EQ(Table().Seat(turn.seat)->lives, 2) << "before the turn times out";
  EXPECT_FALSE(Table().Seat(turn.seat)->hasDrop);
}

// The room closes as the countdown shows two whole seconds left. The deal is made as the countdown
// ends and goes out a second later; the toss is shown from the end of the countdown all the same.
// Until a hand is sorted, its seat holds six empty groups and the most points.
TEST_F(PracticeWorld, TheDealGoesOutASecondAfterTheCountdownEnds) {
  Phone& alone = AddPhone();
  ASSERT_TRUE(RunUntil(kCountdown, 60));
  const double ends = Table().gameStartTime + 10;
  while (alone.rooms->Time() < ends - 3.4) Step(kStep);
  EXPECT_TRUE(alone.rooms->room()->options.isOpen) << "three whole seconds left";
  while (alone.rooms->Time() < ends - 2.4) Step(kStep);
  EXPECT_FALSE(alone.rooms->room()->options.isOpen) << "two whole seconds left";
  EXPECT_FALSE(alone.rooms->room()->options.isVisible);
  while (alone.rooms->Time() < ends + 0.5) Step(kStep);
  EXPECT_EQ(Table().currentState, kCountdown) << "not yet";
  Step(1);
  ASSERT_EQ(Table().currentState, kTossAndDeal);
  EXPECT_NEAR(Table().gameStartTime, ends, 0.01);
  ASSERT_EQ(Table().players.size(), 2u);
  for (const PlayerState& seat : Table().players) {
    EXPECT_EQ(seat.Hand().size(), 13u);
    EXPECT_EQ(seat.declaredDeck, GroupList(6)) << qPrintable(seat.id());
    EXPECT_EQ(seat.point, 80);
  }
}

// Each phone keeps the seat on turn as the one last seen on turn, and finds that seat's object.
TEST_F(PracticeWorld, EveryPhoneKeepsTheSeatLastSeenOnTurn) {
  for (int added = 0; added < 2; ++added) AddPhone();
  for (Phone& phone : phones) phone.plays = false;
  ASSERT_TRUE(RunUntil(kTurns, 120));
  Step(1);
  const auto& seats = Table().players;
  const auto on_turn = std::ranges::find_if(seats, &PlayerState::isMyTurn) - seats.begin();
  for (Phone& phone : phones) {
    EXPECT_EQ(phone.table->playingPlayerIndex, on_turn);
    EXPECT_EQ(phone.table->playingPlayerState.id(), seats[on_turn].id());
    EXPECT_EQ(phone.table->GetCurrentPlayingPlayerIndex(), on_turn);
    EXPECT_EQ(phone.table->GetCurrentPlayingPlayerNetworked(), seats[on_turn].id());
  }
}

// A master that holds the computer player's object, at a table that has lost track of it, counts
// one computer player as the countdown begins.
TEST_F(PracticeWorld, TheCountdownCountsTheComputerPlayerThatTheMasterHolds) {
  Phone& alone = AddPhone();
  ASSERT_TRUE(RunUntil(kCountdown, 60));
  GameState lost = Table();
  lost.hasBot = false;
  lost.botCount = 0;
  lost.gameStartTime = alone.rooms->Time();
  alone.rooms->SetProperties(
      json::Node::Object({{kStateKey, QString::fromUtf8(json::ToJson(lost))}}), {}, {});
  Step(1);
  EXPECT_TRUE(Table().hasBot);
  EXPECT_EQ(Table().botCount, 1);
}

class MasterLeaving : public PracticeWorld, public testing::WithParamInterface<int> {};

// Waiting lasts no time once two are present, so it has a test of its own.
TEST_P(MasterLeaving, InAnyPhaseTheNextMasterCarriesOn) {
  const int phase = GetParam();
  for (int added = 0; added < 3; ++added) AddPhone();
  ASSERT_TRUE(RunUntil(phase, 600));
  Phone* master = Master();
  ASSERT_NE(master, nullptr);
  master->plays = false;
  master->table->Exit();
  Step(1);
  ASSERT_FALSE(master->InRoom());
  ASSERT_NE(Master(), nullptr);
  const int before = results;
  Run(6 * 60);
  EXPECT_GT(results, before) << "the two left finish games";
  EXPECT_FALSE(Table().Holds(master->table->me().playerID));
}

INSTANTIATE_TEST_SUITE_P(EachPhase, MasterLeaving,
                         testing::Values(kCountdown, kTossAndDeal, kTurns, kResult));

// The master waits alone and leaves at the moment a newcomer comes in: the newcomer's arrival and
// the master's goodbye are written at once, and the newcomer must end up with a table to play at.
TEST_F(PracticeWorld, AMasterLeavingWhileANewcomerArrivesLeavesThemATable) {
  Phone& first = AddPhone();
  Step(3);
  ASSERT_EQ(Table().currentState, kWaiting);
  Phone& newcomer = phones.emplace_back(clock, listener, 2, seed);
  newcomer.connection->JoinLobby(kPointsLobby);
  for (int tick = 0; tick < 100 && !newcomer.InRoom(); ++tick) clock.Advance(0.01);
  ASSERT_TRUE(newcomer.InRoom());
  first.plays = false;
  first.table->Exit();
  Step(1);
  ASSERT_FALSE(first.InRoom());
  ASSERT_TRUE(newcomer.rooms->IsMaster());
  Run(3 * 60);
  EXPECT_FALSE(Table().Holds(first.table->me().playerID));
  EXPECT_TRUE(Table().Holds(newcomer.table->me().playerID));
  EXPECT_TRUE(Table().hasBot) << "alone again, the newcomer gets a computer opponent";
  EXPECT_GE(results, 1);
}

TEST_F(PracticeWorld, ACutLinkLosesTheSeatToTheTimeOutsAndTheTableGoesOn) {
  for (int added = 0; added < 3; ++added) AddPhone();
  ASSERT_TRUE(RunUntil(kTurns));
  Phone& lost = phones[1];
  lost.plays = false;
  lost.reachable = false;
  lost.cut = true;
  lost.dialer.Cut();
  lost.dialer.SetReachable(false);
  Run(3 * 60);
  EXPECT_FALSE(Table().Holds(lost.table->me().playerID) &&
               Table().Seat(lost.table->me().playerID) &&
               Table().Seat(lost.table->me().playerID)->disconnectTime < 0)
      << "the master marks the seat as gone";
  const int before = results;
  lost.dialer.SetReachable(true);
  lost.reachable = true;
  lost.cut = false;
  lost.plays = true;
  Run(5 * 60);
  EXPECT_TRUE(lost.InRoom()) << "it finds its way back";
  EXPECT_GT(results, before);
}

TEST_F(PracticeWorld, DeclarationsMadeAtTheSameMomentAllStand) {
  for (int added = 0; added < 4; ++added) AddPhone();
  ASSERT_TRUE(RunUntil(kTurns));
  for (Phone& phone : phones) phone.plays = false;
  // A show is made: the first seat wins, and the other three declare at once.
  Phone& master = *Master();
  GameState shown = master.table->state();
  shown.currentState = kResult;
  shown.gameStartTime = master.rooms->Time();
  for (PlayerState& seat : shown.players) seat.isMyTurn = false;
  shown.players[0].currentState = kWinner;
  master.rooms->SetProperties(json::Node::Object({{kStateKey, json::ToJsonText(shown)}}));
  Step(1);
  for (Phone& phone : phones) {
    if (phone.table->MySeat() && phone.table->MySeat()->IsStillPlaying()) phone.table->Declare();
  }
  Step(3);
  const GameState& table = Table();
  for (std::size_t seat = 1; seat < table.players.size(); ++seat) {
    const PlayerState& declared = table.players[seat];
    EXPECT_EQ(declared.currentState, kDeclared) << qPrintable(declared.id());
    EXPECT_EQ(declared.amountLost, declared.point * kBoot);
  }
  EXPECT_DOUBLE_EQ(table.totalPot, table.players[1].amountLost + table.players[2].amountLost +
                                       table.players[3].amountLost);
}

TEST_F(PracticeWorld, AStandingUpSeatPaysTheFullCountAndItsPhoneLeaves) {
  for (int added = 0; added < 3; ++added) AddPhone();
  ASSERT_TRUE(RunUntil(kTurns));
  for (Phone& phone : phones) phone.plays = false;
  Phone& master = *Master();
  // The seat on turn has a card in hand, which must not leave the game with it.
  Phone* on_turn = OnTurn();
  ASSERT_NE(on_turn, nullptr);
  on_turn->table->GetCardFromClosedDeck();
  Step(1);
  ASSERT_TRUE(Table().isTakeCard);
  const QString id = on_turn->table->me().playerID;
  const double money = Table().Seat(id)->playerData.money;
  const double pot = Table().totalPot;

  // Only the master's press acts on the table; a watcher's own press only takes it away.
  Phone& other = &phones[0] == &master ? phones[1] : phones[0];
  if (&other != on_turn) {
    other.table->ForcePackCurrentPlayer(false);
    Step(2);
    EXPECT_FALSE(Table().Seat(id)->hasDrop) << "ignored from a client that is not the master";
  }
  master.table->ForcePackCurrentPlayer(false);
  Step(1);
  const PlayerState& packed = *Table().Seat(id);
  EXPECT_TRUE(packed.hasDrop);
  EXPECT_EQ(packed.lives, 0);
  EXPECT_EQ(packed.point, 80);
  EXPECT_DOUBLE_EQ(packed.amountLost, 80 * kBoot);
  EXPECT_DOUBLE_EQ(packed.playerData.money, money - 80 * kBoot);
  EXPECT_DOUBLE_EQ(Table().totalPot, pot + 80 * kBoot);
  ASSERT_NE(Table().OnTurn(), nullptr);
  EXPECT_NE(Table().OnTurn()->id(), id) << "the turn passed on";
  EXPECT_FALSE(Table().isTakeCard);

  // Standing up from one's own turn: the phone leaves a moment later.
  Phone* next = OnTurn();
  ASSERT_NE(next, nullptr);
  next->table->ForcePackCurrentPlayer(true);
  Step(1);
  EXPECT_TRUE(next->InRoom());
  Step(2);
  EXPECT_FALSE(next->InRoom());
  EXPECT_FALSE(Table().Holds(next->table->me().playerID));
}

TEST_F(PracticeWorld, ADropPaysItsCountIntoThePotAndEveryPhoneSeesTheChipsGo) {
  for (int added = 0; added < 3; ++added) AddPhone();
  ASSERT_TRUE(RunUntil(kTurns));
  for (Phone& phone : phones) phone.plays = false;
  // What each phone is told to animate: the seat whose chips go and how many. A seat's own object
  // names no other seat.
  std::vector<std::vector<std::pair<QString, double>>> chips(phones.size());
  QStringList named;
  for (std::size_t phone = 0; phone < phones.size(); ++phone) {
    QObject::connect(
        phones[phone].table, &PracticeTable::CallReceived,
        [&chips, &named, phone](const QString& name, const QString& seat, const json::Node& args) {
          if (name == "Betamountanim") {
            chips[phone].emplace_back(seat, args.items().at(0).Number());
            named << args.items().at(1).Text();
          }
        });
  }
  Phone* on_turn = OnTurn();
  ASSERT_NE(on_turn, nullptr);
  const QString id = on_turn->table->me().playerID;
  const double money = Table().Seat(id)->playerData.money;
  const double pot = Table().totalPot;
  on_turn->table->SetPlayerAsDrop();
  Step(1);

  const PlayerState& dropped = *Table().Seat(id);
  EXPECT_EQ(dropped.currentState, kFirstDrop);
  EXPECT_DOUBLE_EQ(dropped.amountLost, 20 * kBoot);
  EXPECT_DOUBLE_EQ(dropped.playerData.money, money - 20 * kBoot);
  EXPECT_DOUBLE_EQ(Table().totalPot, pot + 20 * kBoot);
  for (std::size_t phone = 0; phone < phones.size(); ++phone) {
    EXPECT_THAT(chips[phone], testing::ElementsAre(std::pair(id, 20.0 * kBoot))) << phone;
  }
  EXPECT_THAT(named, testing::Each(QString()));
}

// A wrong show: at two seats the card goes to the finish slot and the other seat wins; at more the
// card goes on the open pile and the game goes on.
struct WrongShow : PracticeWorld, testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(WrongShow, PutsTheCardWhereEveryPhoneSeesItAndCostsTheFullCount) {
  const auto [seats, slot, phase] = GetParam();
  for (int added = 0; added < seats; ++added) AddPhone();
  ASSERT_TRUE(RunUntil(kTurns));
  for (Phone& phone : phones) phone.plays = false;
  std::vector<std::vector<int>> puts(phones.size());
  for (std::size_t phone = 0; phone < phones.size(); ++phone) {
    QObject::connect(phones[phone].table, &PracticeTable::CallReceived,
                     [&puts, phone](const QString& name, const QString&, const json::Node& args) {
                       if (name == "PutCard")
                         puts[phone].push_back(args.items().at(2).Int().value_or(-1));
                     });
  }
  Phone* on_turn = OnTurn();
  ASSERT_NE(on_turn, nullptr);
  on_turn->table->GetCardFromClosedDeck();
  Step(1);
  const QString id = on_turn->table->me().playerID;
  const CardData card = Table().TakenCard;
  const double pot = Table().totalPot;
  on_turn->table->SetAsFinishCardAndDeclareCards(card);
  Step(1);

  const PlayerState& shower = *Table().Seat(id);
  ASSERT_EQ(shower.currentState, kWrongShow);
  EXPECT_DOUBLE_EQ(Table().totalPot, pot + 80 * kBoot);
  EXPECT_TRUE(Table().opencard.back().HasFaceOf(card));
  EXPECT_EQ(Table().currentState, phase);
  for (std::size_t phone = 0; phone < phones.size(); ++phone) {
    EXPECT_THAT(puts[phone], testing::ElementsAre(slot)) << phone;
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, WrongShow,
                         testing::Values(std::tuple(2, 1, kResult), std::tuple(3, 0, kTurns)));

TEST_F(PracticeWorld, APlayerWhoseRecordIsWrittenAwayAsksForASeatAgain) {
  Phone& phone = AddPhone();
  Step(1);
  const QString id = phone.table->me().playerID;
  ASSERT_TRUE(Table().Holds(id));
  GameState without = Table();
  without.waitingPlayers.clear();
  // Each way takes 0.3 s: the state without the player is back after 0.6 s.
  phone.dialer.SetDelay(0.3);
  phone.rooms->SetProperties(
      json::Node::Object({{kStateKey, QString::fromUtf8(json::ToJson(without))}}), {}, {});
  clock.Advance(0.7);
  ASSERT_FALSE(phone.table->state().Holds(id));
  clock.Advance(1);
  EXPECT_TRUE(phone.table->state().Holds(id)) << "asked again at once, not after 3.2 s";
}

TEST_F(PracticeWorld, EveryPhoneSeesTheCardsThatATimeOutMovesForASeat) {
  for (int added = 0; added < 3; ++added) AddPhone();
  // Nobody has picked yet when the turns begin.
  ASSERT_TRUE(RunUntil(kTossAndDeal));
  for (Phone& phone : phones) phone.plays = false;
  ASSERT_TRUE(RunUntil(kTurns));
  // Until the master's seat is not the one on turn.
  // Each step ends with the timed-out seat's discard landed and 28 s of the next turn left.
  for (int turn = 0; turn < 3 && Table().OnTurn()->id() == Master()->table->me().playerID; ++turn) {
    Step(33);
  }
  const QString id = Table().OnTurn()->id();
  ASSERT_NE(id, Master()->table->me().playerID);
  std::vector<QStringList> seen(phones.size());
  for (std::size_t phone = 0; phone < phones.size(); ++phone) {
    QObject::connect(phones[phone].table, &PracticeTable::CallReceived,
                     [&seen, phone](const QString& name, const QString&, const json::Node& args) {
                       if (name.endsWith("Opponent")) {
                         seen[phone] << name + " " + args.items().back().Text();
                       }
                     });
  }
  Step(31);
  ASSERT_NE(Table().OnTurn()->id(), id) << "the time-out passed the turn";
  const QStringList moves = {"TakeCloseCardOpponent " + id, "PutCardOpponent " + id};
  for (std::size_t phone = 0; phone < phones.size(); ++phone) {
    EXPECT_EQ(seen[phone], moves) << phone;
  }
}

TEST_F(PracticeWorld, AMoveThatOutlivesItsTurnBehindASlowProbeIsDropped) {
  for (int added = 0; added < 3; ++added) AddPhone();
  ASSERT_TRUE(RunUntil(kTurns));
  for (Phone& phone : phones) phone.plays = false;
  Phone* on_turn = OnTurn();
  ASSERT_NE(on_turn, nullptr);
  on_turn->table->GetCardFromClosedDeck();
  Step(1);
  ASSERT_TRUE(Table().isTakeCard);
  on_turn->probe_seconds = 40;
  on_turn->table->SetPlayerAsDrop();
  Step(35);
  const QString next = Table().OnTurn()->id();
  ASSERT_NE(next, on_turn->table->me().playerID) << "the time-out passed the turn on";
  Step(10);
  const PlayerState& late = *Table().Seat(on_turn->table->me().playerID);
  EXPECT_FALSE(late.hasDrop) << "the late drop did not happen";
  EXPECT_EQ(Table().OnTurn()->id(), next) << "and did not skip the next player";
}

}  // namespace
}  // namespace rummy::practice::test

namespace rummy::practice::test {
namespace {

TEST_F(PracticeWorld, ASixthPlayerOrOneWhoComesLateGetsATableOfTheirOwn) {
  for (int added = 0; added < kMostSeats + 1; ++added) AddPhone();
  const QString first = phones.front().rooms->room()->name;
  EXPECT_TRUE(first.startsWith("Room_")) << qPrintable(first);
  for (int phone = 0; phone < kMostSeats; ++phone) {
    EXPECT_EQ(phones[phone].rooms->room()->name, first) << phone;
  }
  ASSERT_TRUE(phones.back().InRoom());
  EXPECT_NE(phones.back().rooms->room()->name, first) << "the full room refused the sixth";

  // Once the countdown has closed the room, a newcomer is not let in.
  ASSERT_TRUE(RunUntil(kTossAndDeal));
  Phone& late = AddPhone();
  ASSERT_TRUE(late.InRoom());
  EXPECT_NE(late.rooms->room()->name, first);
}

}  // namespace
}  // namespace rummy::practice::test

namespace rummy::practice::test {
namespace {

TEST_F(PracticeWorld, StandingUpFromOnesOwnTurnCostsTheSameOnEveryPhone) {
  for (int added = 0; added < 3; ++added) AddPhone();
  ASSERT_TRUE(RunUntil(kTossAndDeal));
  for (Phone& phone : phones) phone.plays = false;
  ASSERT_TRUE(RunUntil(kTurns));
  for (int turn = 0; turn < 3 && OnTurn() == Master(); ++turn) Step(33);
  Phone* on_turn = OnTurn();
  ASSERT_NE(on_turn, nullptr);
  ASSERT_NE(on_turn, Master());
  const QString id = on_turn->table->me().playerID;
  const double money = Table().Seat(id)->playerData.money;
  on_turn->table->ForcePackCurrentPlayer(true);
  Step(1);
  ASSERT_TRUE(Table().Seat(id));
  EXPECT_TRUE(Table().Seat(id)->hasDrop);
  EXPECT_DOUBLE_EQ(Table().Seat(id)->playerData.money, money - 80 * kBoot);
  Step(2);
  EXPECT_FALSE(on_turn->InRoom());
}

// Back within the time that keeps it, by a lost link or a pause, a player is in the same room
// with the same seat and the same cards.
class Returning : public PracticeWorld, public testing::WithParamInterface<bool> {};

TEST_P(Returning, APlayerBackInTimeHasTheSameRoomSeatAndHand) {
  const bool pause = GetParam();
  for (int added = 0; added < 3; ++added) AddPhone();
  for (Phone& phone : phones) phone.connection->SetInGame(true);
  ASSERT_TRUE(RunUntil(kTossAndDeal));
  for (Phone& phone : phones) phone.plays = false;
  ASSERT_TRUE(RunUntil(kTurns));
  // The seat that plays last in this round has a minute before its turn.
  const GameState& table = Table();
  const auto on_turn = std::ranges::find_if(table.players, &PlayerState::isMyTurn);
  const QString id = table.players[(on_turn - table.players.begin() + 2) % 3].id();
  Phone& away = *std::ranges::find_if(
      phones, [&](const Phone& phone) { return phone.table->me().playerID == id; });
  const QString room = away.connection->roomName();
  const CardList hand = Table().Seat(id)->Hand();

  if (pause) {
    away.scene.SetApplicationFocus(false);
    Step(50);
    away.scene.SetApplicationFocus(true);
  } else {
    away.cut = true;
    away.dialer.Cut();
    away.dialer.SetReachable(false);
    Step(net::kDeadPeerSeconds + 2);
    ASSERT_FALSE(away.InRoom());
    away.dialer.SetReachable(true);
    away.cut = false;
  }
  Step(5);
  ASSERT_TRUE(away.InRoom());
  EXPECT_EQ(away.connection->roomName(), room);
  const PlayerState* seat = Table().Seat(id);
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->disconnectTime, -1);
  EXPECT_FALSE(seat->hasDrop);
  EXPECT_EQ(seat->Hand(), hand);
  EXPECT_EQ(away.table->MySeat()->Hand(), hand);
}

INSTANTIATE_TEST_SUITE_P(LinkOrPause, Returning, testing::Bool());

TEST_F(PracticeWorld, ALoneAgainPlayerGetsAComputerOpponentAndLeaversAreForgotten) {
  Phone& stays = AddPhone();
  Phone& leaves = AddPhone();
  ASSERT_TRUE(RunUntil(kCountdown));
  ASSERT_FALSE(Table().hasBot);
  leaves.plays = false;
  leaves.table->Exit();
  Step(1);
  EXPECT_TRUE(Table().removedPlayers.empty()) << "cleared once every phone has seen it";
  ASSERT_TRUE(RunUntil(kWaiting, 30));
  Step(12);
  const auto bot = [](const PlayerState& seat) { return seat.playerData.isBot; };
  EXPECT_TRUE(std::ranges::any_of(Table().players, bot) ||
              std::ranges::any_of(Table().waitingPlayers, bot))
      << "a computer player after 11 s alone";
  EXPECT_TRUE(Table().Holds(stays.table->me().playerID));
}

// An exit whose write changes nothing still leaves the room.
class ExitWithoutOwnRecord : public PracticeWorld, public testing::WithParamInterface<int> {};

TEST_P(ExitWithoutOwnRecord, NeverClearsAnotherPlayersRecordAndStillLeaves) {
  const int others = GetParam();
  Phone& first = AddPhone();
  for (int added = 0; added < others; ++added) AddPhone();
  for (Phone& phone : phones) phone.plays = false;
  // The first phone's copy has lost its own record for a moment: only the others are left.
  GameState without = Table();
  std::erase_if(without.players,
                [&](const PlayerState& seat) { return seat.id() == first.table->me().playerID; });
  std::erase_if(without.waitingPlayers,
                [&](const PlayerState& seat) { return seat.id() == first.table->me().playerID; });
  without.currentState = kWaiting;
  // Slow enough that the request for the seat is still on its way when the player exits.
  first.cut = true;
  first.dialer.SetDelay(0.3);
  first.rooms->SetProperties(
      json::Node::Object({{kStateKey, QString::fromUtf8(json::ToJson(without))}}), {}, {});
  clock.Advance(0.7);
  ASSERT_FALSE(first.table->state().Holds(first.table->me().playerID));
  first.table->Exit();
  Step(2);
  EXPECT_FALSE(first.InRoom()) << "the exit left the room";
  for (std::size_t other = 1; other < phones.size(); ++other) {
    EXPECT_TRUE(Table().Holds(phones[other].table->me().playerID)) << other;
  }
}

INSTANTIATE_TEST_SUITE_P(OthersLeft, ExitWithoutOwnRecord, testing::Values(1, 2));

TEST_F(PracticeWorld, APlayerWhoMayMakeNoMoreRoomsIsToldSoInsteadOfWaiting) {
  Phone& hoarder = AddPhone();
  hoarder.connection->StopSearching();
  hoarder.rooms->LeaveRoom();
  Step(1);
  for (int room = 0; room < 3; ++room) {
    hoarder.rooms->CreateRoom(QString("kept%1").arg(room), {.maxPlayers = 5, .emptyRoomTtl = 300});
    Step(1);
    hoarder.rooms->LeaveRoom();
    Step(1);
  }
  QStringList reasons;
  QObject::connect(hoarder.connection, &RoomConnection::JoinAbandoned,
                   [&](const QString& reason) { reasons << reason; });
  hoarder.connection->JoinLobby("elsewhere");
  Step(2);
  EXPECT_FALSE(hoarder.InRoom());
  EXPECT_EQ(reasons, QStringList{"You have too many tables open. Leave one and try again."});
}

}  // namespace
}  // namespace rummy::practice::test
