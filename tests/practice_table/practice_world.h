// The room service and several practice-table phones in one process, on one virtual clock, with a
// referee that checks the table after every step.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "bots/arrangement/sort_card.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/net/memory_link.h"
#include "practice_table/practice_table.h"
#include "practice_table/room_connection.h"
#include "services/rooms/room_service.h"
#include "support/printers.h"
#include "table_core/rules/deck.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy::practice::test {

inline constexpr int kBoot = 1000;
// Enough for a few full counts: a seat pays at most what it has.
inline constexpr double kChips = 500000;
// Every card of the two packs but the seven that the toss deck takes.
inline constexpr std::size_t kCardsInPlay = 108 - 7;

// Takes the left list by value and appends to that copy, so the order is kept and neither argument
// changes. Play relies on this to put the discard last, as a group of its own.
inline GroupList operator+(GroupList left, const GroupList& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// The services' room token of a player, as the test's sign-in reads it.
inline QString TokenOf(const QString& id) {
  return "room-token-of-" + id;
}
// Undoes TokenOf: "room-token-of-player2" gives "player2", and a token without the prefix gives no
// player.
inline std::optional<QString> SignIn(const QString& token) {
  if (!token.startsWith("room-token-of-")) return std::nullopt;
  return token.mid(QString("room-token-of-").size());
}

// A Phone must stay at one address, because its probe captures `this`. The world therefore keeps
// phones in a deque, where adding at the end moves none of the others.
struct Phone {
  // The number is mixed into the seed so that each phone draws its own sequence, yet a run repeats
  // exactly: seed 1 gives phone 2 the value 7921. The scene takes the parameter `clock`, since the
  // member `clock_` is initialised last.
  Phone(engine::VirtualScheduler& clock, net::MemoryListener& listener, int number,
        std::uint64_t seed)
      : dialer(listener), random(seed * 7919 + number), scene(clock, random), clock_(clock) {
    PlayerData me{.playerID = QString("player%1").arg(number),
                  .playerName = QString("Player %1").arg(number),
                  .gold = kChips,
                  .silver = kChips,
                  .money = kChips};
    // Reachability is read when the probe is asked, and the answer arrives `probe_seconds` later.
    // Changing `reachable` in between affects only the next probe.
    const auto probe = [this](std::function<void(bool)> answer) {
      const bool reachable = this->reachable;
      clock_.After(probe_seconds, [answer, reachable] { answer(reachable); });
    };
    rooms = &scene.Add<rooms::Client>(dialer);
    rooms->SetToken(TokenOf(me.playerID));
    connection = &scene.Add<RoomConnection>(*rooms, probe);
    table = &scene.Add<PracticeTable>(*rooms, me, kBoot, probe);
    // Connected before the scene starts, so the table misses no room entry.
    QObject::connect(connection, &RoomConnection::EnteredRoom, table, &PracticeTable::EnterGame);
    scene.Start();
  }

  bool InRoom() const { return rooms->room() != nullptr; }
  QByteArray Text() const { return rooms->Property(kStateKey).Text().toUtf8(); }

  net::MemoryDialer dialer;
  engine::SeededRandom random;
  engine::Scene scene;
  rooms::Client* rooms;
  RoomConnection* connection;
  PracticeTable* table;
  bool reachable = true;
  double probe_seconds = 0.1;
  // Plays its own turns; an idle phone leaves them to the time-outs.
  bool plays = true;
  // Its link has fallen silent: until it notices, its copy lags behind.
  bool cut = false;
  double next_move = 0;

 private:
  engine::VirtualScheduler& clock_;
};

// Each half second the clock advances first, then the phones may move, and then Check compares
// their copies of the table. Everything runs on the one virtual clock, so time passes only through
// Run, Step and what calls them.
class PracticeWorld : public testing::Test {
 protected:
  PracticeWorld() { service_scene.Start(); }

  // Set `seed` before the first call, as each phone copies it into its own generator. The closing
  // Step gives the new phone a second of virtual time in which no phone plays.
  Phone& AddPhone() {
    Phone& phone = phones.emplace_back(clock, listener, static_cast<int>(phones.size()) + 1, seed);
    phone.connection->JoinLobby(kPointsLobby);
    Step(1);
    return phone;
  }

  // Advances in half seconds; the phones that play make their moves, and the referee looks.
  void Run(double seconds) {
    // Time is rounded up to whole steps: 1.2 seconds runs three of them.
    for (double run = 0; run < seconds; run += kStep) {
      clock.Advance(kStep);
      for (Phone& phone : phones) Play(phone);
      Check();
      // A failed ASSERT only leaves the function it stands in, so the loop has to stop itself.
      if (HasFatalFailure()) return;
    }
  }
  void Step(double seconds) {
    for (double run = 0; run < seconds; run += kStep) {
      clock.Advance(kStep);
      Check();
      if (HasFatalFailure()) return;
    }
  }

  Phone* Master() {
    for (Phone& phone : phones) {
      if (phone.rooms->IsMaster()) return &phone;
    }
    return nullptr;
  }
  // The phone whose turn it is.
  Phone* OnTurn() {
    for (Phone& phone : phones) {
      if (phone.table->IsMyTurn()) return &phone;
    }
    return nullptr;
  }
  const GameState& Table() {
    for (Phone& phone : phones) {
      if (phone.InRoom()) return phone.table->state();
    }
    return empty_;
  }
  // Runs until the table is in `phase`; false if it never gets there.
  bool RunUntil(int phase, double most_seconds = 200) {
    // The phase is tested before each step, so a table already there costs no time. The test after
    // the loop covers the last step.
    for (double run = 0; run < most_seconds; run += kStep) {
      if (Table().currentState == phase) return true;
      Run(kStep);
    }
    return Table().currentState == phase;
  }

  // Makes at most one move per call, so taking a card and discarding one happen in separate calls,
  // told apart by `isTakeCard`.
  void Play(Phone& phone) {
    PracticeTable& table = *phone.table;
    const GameState& state = table.state();
    if (!phone.plays || !phone.InRoom() || clock.Now() < phone.next_move) return;
    // The pause of one to four seconds is drawn even when it turns out not to be this phone's
    // turn.
    phone.next_move = clock.Now() + 1 + phone.random.Real(0, 3);
    const PlayerState* mine = table.MySeat();
    // Comes before the turn test because every seat still playing declares, not just the one on
    // turn.
    if (state.currentState == kResult && mine && mine->IsStillPlaying()) return table.Declare();
    if (!table.IsMyTurn()) return;
    if (!state.isTakeCard) {
      if (phone.random.Below(20) == 0) return table.SetPlayerAsDrop();
      return phone.random.Below(3) == 0 ? table.GetCardFromOpenDeck()
                                        : table.GetCardFromClosedDeck();
    }
    const ArrangedHand plan = SortCard(mine->Hand(), state.wildRank(), kPracticeTableStyle);
    const CardData discard = plan.discard.value_or(state.TakenCard);
    // The discard stays in the hand as its own last group, so the arrangement still holds all the
    // cards until the discard or finish below.
    table.UpdatePlayerDeckCards(WithoutCard(plan.groups, discard) +
                                GroupList{{.cardDataArray = {discard}}});
    const int left =
        RummyRules::IsValidDeclaredGroup(WithoutCard(plan.groups, discard), state.wildRank())
            .points;
    // Zero points means the remaining cards are fully grouped. One time in thirty the phone
    // finishes regardless, so declarations with points left get played too.
    if (left == 0 || phone.random.Below(30) == 0) {
      return table.SetAsFinishCardAndDeclareCards(discard);
    }
    table.SetAsDiscardCard(discard);
  }

  // What holds whatever the phones do.
  void Check() {
    // Collects the distinct state texts per room: phones that agree collapse into one entry, and
    // any difference makes a second.
    std::map<QString, std::set<QByteArray>> texts;
    for (Phone& phone : phones) {
      if (!phone.InRoom() || phone.cut) continue;
      texts[phone.rooms->room()->name].insert(phone.Text());
      CheckTable(phone.table->state());
    }
    for (const auto& [room, seen] : texts) {
      // Clearing `agree` turns off only this comparison; the card counts above still run.
      if (!agree) break;
      ASSERT_EQ(seen.size(), 1u) << "the phones disagree at " << clock.Now();
    }
    const GameState& state = Table();
    // The start time is compared too, so a new game found in the same phase still counts as a
    // change. `results` thus grows on entering the result phase, not for every half second spent
    // there.
    if (state.currentState != last_phase_ || state.gameStartTime != last_start_) {
      if (state.currentState == kResult) ++results;
      last_phase_ = state.currentState;
      last_start_ = state.gameStartTime;
      last_change_ = clock.Now();
    }
    // The longest phase is a game's turns, each of which ends within its half minute.
    if (state.currentState != kTurns && state.currentState != kWaiting) {
      ASSERT_LT(clock.Now() - last_change_, 90) << "stuck in " << state.currentState;
    }
    if (state.currentState == kTurns && state.OnTurn()) {
      ASSERT_LT(clock.Now() - state.OnTurn()->myTurnTime, 40) << "a turn outlived its time-out";
    }
  }

  // Counts cards across the closed deck, open pile, joker and hands, so a lost or doubled card
  // shows at once.
  static void CheckTable(const GameState& state) {
    if (state.currentState != kTossAndDeal && state.currentState != kTurns &&
        state.currentState != kResult) {
      return;
    }
    CardList cards = state.currentDeck;
    cards.insert(cards.end(), state.opencard.begin(), state.opencard.end());
    cards.push_back(state.jockerCard);
    for (const PlayerState& seat : state.players) {
      const CardList hand = seat.Hand();
      cards.insert(cards.end(), hand.begin(), hand.end());
      if (seat.IsStillPlaying() && state.currentState == kTurns) {
        ASSERT_EQ(hand.size(), seat.isMyTurn && state.isTakeCard ? 14u : 13u)
            << qPrintable(seat.id());
      }
    }
    // Once there is a winner, one card lies in none of the counted places, so 100 are found and
    // this adds the last.
    const std::size_t shown = state.currentState == kResult && !state.winnerPlayerID.isEmpty();
    // With two players before a draw: 26 in hands, one joker, one open card and 73 in the deck
    // make 101.
    ASSERT_EQ(cards.size() + shown, kCardsInPlay);
    std::map<std::pair<int, int>, int> counts;
    for (const CardData& card : cards) ++counts[{card.Suit(), card.rankCard}];
    for (const auto& [face, count] : counts) {
      // Two packs hold two of each face and four jokers. These are upper limits, as the toss deck
      // has taken some cards out.
      ASSERT_LE(count, face.first == static_cast<int>(CardSuit::Joker) ? 4 : 2)
          << "a card was copied: " << face.first << " " << face.second;
      ASSERT_NE(face.second, 0) << "a blank card is in play";
    }
    if (state.currentState == kTurns) {
      ASSERT_EQ(std::ranges::count(state.players, true, &PlayerState::isMyTurn), 1);
    }
  }

  // A half is exact in binary, so the loops add it up without rounding drift.
  static constexpr double kStep = 0.5;
  std::uint64_t seed = 1;
  // Declared before everything built on it. Members are destroyed in reverse, so the phones go
  // before the service, the listener and the clock they refer to.
  engine::VirtualScheduler clock;
  engine::SeededRandom service_random{99};
  net::MemoryListener listener{clock};
  engine::Scene service_scene{clock, service_random};
  services::RoomService& service = service_scene.Add<services::RoomService>(listener, SignIn);
  std::deque<Phone> phones;
  bool agree = true;
  int results = 0;

 private:
  GameState empty_;
  int last_phase_ = -1;
  double last_start_ = -1;
  // Virtual time at which Check noticed the last change, the start of its 90-second limit.
  double last_change_ = 0;
};

}  // namespace rummy::practice::test
