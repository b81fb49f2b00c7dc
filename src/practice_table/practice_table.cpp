/*
 * Joins the room, the shared state and the local player's actions. A room update is decoded,
 * checked for the local seat, then passed on through StateChanged and the round's flow. Actions go
 * the other way: each publishes a function that applies a rule to the state the write meets, and
 * calls to the other clients or payments follow once it is accepted. Awake makes the connections
 * that carry all this, and EnterGame, which needs a room, asks for the seat.
 */
#include "practice_table/practice_table.h"

#include "foundation/log/logger_utils.h"
#include "foundation/utils/formatting.h"
#include "practice_table/room_connection.h"

namespace rummy::practice {
namespace {

using engine::Routine;
using engine::Seconds;
using json::Node;
using rooms::Target;

constexpr int kShortNameCharacters = 10;
constexpr double kForcedExitSeconds = 1.5;
constexpr double kSeatPollSeconds = 0.2;
// Polls of a missing seat before the join is asked for again.
constexpr int kSeatPolls = 16;

}  // namespace

// `probe_` takes a copy because the computer player is given the original by move.
PracticeTable::PracticeTable(engine::Scene& scene, rooms::Client& client, PlayerData me,
                             int boot_amount, Probe probe)
    : Component(scene),
      client_(client),
      me_(std::move(me)),
      probe_(probe),
      rules_([&client] { return client.Time(); }, scene.random(), boot_amount),
      link_(client, tasks()),
      seats_(client, me_),
      chat_(seats_, me_),
      bot_(scene, client, link_, seats_, rules_, std::move(probe)),
      flow_(scene, client, link_, seats_, bot_, rules_, me_, timings_) {
  // Read at the time of the call, so the rules see the index that UpdatePlayingPlayer set last.
  rules_.SetPlayingPlayer([this] { return playingPlayerIndex; });
}

void PracticeTable::Awake() {
  rules_.SetLog(
      {.Log = [this](const QString& line) { LoggerUtils::Log(scene(), line, LogLevel::Verbose); },
       .LogError = [this](const QString& line) { LoggerUtils::LogError(scene(), line); }});
  seats_.SetLog([this](const QString& line) { LoggerUtils::LogError(scene(), line); });
  connect(&client_, &rooms::Client::PropertiesChanged, this, &PracticeTable::Receive);
  connect(&seats_, &SeatObjects::Called, this, &PracticeTable::OnCall);
  // Announce calls through the player's own seat object, so the greeting waits until that object
  // is there.
  connect(&seats_, &SeatObjects::MineArrived, this, [this] {
    Announce((me_.playerName + " has joined the game.").toUpper(), Target::Others);
  });
  connect(&client_, &rooms::Client::PlayerLeft, this, &PracticeTable::OnPlayerLeft);
  connect(&client_, &rooms::Client::PlayerEntered, this, &PracticeTable::OnPlayerEntered);
  // Every client hears of the change, but only the new master takes the turn over.
  connect(&client_, &rooms::Client::MasterChanged, this, [this] {
    if (client_.IsMaster()) RejoinGame();
  });
  connect(this, &PracticeTable::StateChanged, this, [this] {
    const GameState& now = state();
    // Left alone at a waiting table, the player gets a computer player again.
    if (seats_.HasMine() && client_.lobby() != kPrivateLobby && now.currentState == kWaiting &&
        now.players.size() + now.waitingPlayers.size() == 1 && now.Holds(me_.playerID)) {
      // Runs at every such state; a wait already under way is left to go on.
      bot_.AddBotIfNeeded(timings_.lonePlayerWait);
    }
  });
  connect(&client_, &rooms::Client::LeftRoom, this, [this] {
    tasks().StopRoutines();
    flow_.Stop();
    bot_.Stop();
  });
}

// Forgetting the turns as well as stopping lets the computer player's current turn start afresh
// later, instead of counting as a run under way.
void PracticeTable::OnDisable() {
  flow_.Stop();
  bot_.Stop();
  flow_.ForgetTurn();
  bot_.ForgetTurn();
}

// Receiving.

void PracticeTable::Receive(const Node& values) {
  // Updates of other room properties end here, as does a state that cannot be decoded.
  if (!values.Has(kStateKey) || !link_.Decode()) return;
  // A state without the local player asks for the seat at once, and again now and then.
  if (seats_.HasMine() && !leaving_ && !state().Holds(me_.playerID)) {
    LoggerUtils::LogError(
        scene(), "Player doesn't exit in Gamestate: " + client_.Property(kStateKey).Text());
    CheckJoinStatus();
    // One polling routine is enough, however many states arrive without the player. `leaving_`
    // keeps Exit's own removal from being answered with a new request for a seat.
    if (!seat_wait_.IsRunning()) seat_wait_ = tasks().Start(WaitForSeat());
  }
  flow_.SeatWaitingPlayers();
  Follow();
}

// Searches from the last seat down; with three seats it looks at 2, 1, 0, and with none the loop
// does not run. When nobody is on turn, the previous index and seat stay.
void PracticeTable::UpdatePlayingPlayer() {
  const auto& seats = state().players;
  for (auto at = seats.size(); at-- > 0;) {
    if (!seats[at].isMyTurn) continue;
    playingPlayerIndex = static_cast<int>(at);
    playingPlayerState = seats[at];
    return;
  }
}

void PracticeTable::Follow() {
  // Comes before the signal, so that listeners already find the new playing seat.
  if (state().currentState == kTurns) UpdatePlayingPlayer();
  Q_EMIT StateChanged();
  flow_.Follow();
}

void PracticeTable::OnCall(const QString& name, const QString& seat, const Node& arguments) {
  if (name == "ShowMessage") return;
  const auto& items = arguments.items();
  const bool names_card = name.startsWith("Take") || name.startsWith("Put");
  // A call carries rank before suit while the lookup wants suit first: [7, 1] is looked up as suit
  // 1, rank 7. A missing or non-integer value counts as 0, and a card that the lookup pack lacks
  // drops the call.
  if (names_card && (items.size() < 2 || !state().GetCardDataFor(items[1].Int().value_or(0),
                                                                 items[0].Int().value_or(0)))) {
    return;
  }
  Q_EMIT CallReceived(name, seat, arguments);
}

// Joining and leaving.

void PracticeTable::EnterGame() {
  if (!client_.room()) return;
  leaving_ = false;
  // The room may already hold a state, which is read before the seat is asked for.
  link_.Decode();
  // The nickname carries the player's id: OnPlayerLeft and OnPlayerEntered use it to find the
  // seat.
  client_.SetNickname(me_.playerID);
  seats_.MakeMine();
  CheckJoinStatus();
  // A private table is for the players who know its code.
  if (client_.lobby() != kPrivateLobby) bot_.AddBotIfNeeded(timings_.lonePlayerWait);
}

Routine PracticeTable::WaitForSeat() {
  for (int polls = 1; client_.room() && !leaving_ && !state().Holds(me_.playerID); ++polls) {
    co_await Seconds(kSeatPollSeconds);
    // Asks again at polls 16, 32 and so on, thus every 3.2 s, until the player is seated, leaves
    // or has no room.
    if (polls % kSeatPolls == 0) CheckJoinStatus();
  }
}

void PracticeTable::CheckJoinStatus() {
  link_.Publish([this](GameState& next) { return rules_.Sit(next, me_); });
}

void PracticeTable::RejoinGame() {
  link_.Decode();
  flow_.SeatWaitingPlayers();
  // Forgotten before Follow, so that this client plays the turn under way itself rather than
  // taking it for one already handled.
  flow_.ForgetTurn();
  bot_.ForgetTurn();
  Follow();
}

void PracticeTable::Exit() {
  if (!client_.room()) return;
  // Set before the write, since the state that comes back without the player would otherwise ask
  // for the seat again.
  leaving_ = true;
  Announce((me_.playerName + " leave the game").toUpper(), Target::Others);
  const QString id = me_.playerID;
  // The room is left however the write goes: a record that is already gone, or a write that
  // loses its races, still ends at the menu.
  const auto leave = tasks().Guard([this] { client_.LeaveRoom(); });
  // Counts waiting players too, the computer player among them; only the last one in the record
  // takes the path below.
  if (state().players.size() + state().waitingPlayers.size() > 1) {
    link_.Publish([this, id](GameState& next) { return rules_.RemoveFromGame(next, id); }, {},
                  leave);
    return;
  }
  // The record holds nobody but this player here, so a computer player's object would have no seat
  // left.
  if (client_.IsMaster() && state().Holds(id)) seats_.RemoveBot();
  // Decided again on the state that the write meets: a newcomer may have sat down meanwhile.
  link_.Publish([this, id](GameState& next) { return rules_.Leave(next, id); }, {}, leave);
}

// The seat on turn plays its own moves, so it may stand up from any phone, at the same price.
void PracticeTable::ForcePackCurrentPlayer(bool is_mine) {
  const PlayerState* seat = state().OnTurn();
  const bool mine = seat && seat->id() == me_.playerID;
  if ((client_.IsMaster() || mine) && state().currentState == kTurns && seat) {
    Announce((GetTruncatedPlayerName(seat->playerData.playerName, kShortNameCharacters) +
              " is observing the game.")
                 .toUpper(),
             Target::AllViaServer);
    // Copies the id and start time, because `seat` points into a state that may be replaced before
    // the write runs. The key ties the write to this one turn.
    const TurnKey key{seat->id(), seat->myTurnTime};
    link_.Publish([this, key](GameState& next) { return rules_.StandUp(next, key); },
                  tasks().Guard([this, key] { flow_.PayIn({key.seat}); }));
  }
  // Runs even when no seat was on turn; the pause gives the stand-up's write 1.5 s before Exit
  // sends its own.
  if (is_mine) tasks().Start(ExitSoon());
}

Routine PracticeTable::ExitSoon() {
  co_await Seconds(kForcedExitSeconds);
  Exit();
}

void PracticeTable::OnPlayerLeft(const rooms::Player& player) {
  // Only the master writes, so one departure is not recorded by every client. Without a nickname
  // there is no id to look for.
  if (!client_.IsMaster() || player.nickname.isEmpty()) return;
  const QString id = player.nickname;
  link_.Publish([this, id](GameState& next) { return rules_.Disconnect(next, id); });
}

void PracticeTable::OnPlayerEntered(const rooms::Player& player) {
  if (!client_.IsMaster()) return;
  const QString id = player.nickname;
  link_.Publish([this, id](GameState& next) { return rules_.Reconnect(next, id); });
}

void PracticeTable::Announce(const QString& text, Target target) {
  seats_.Call(me_.playerID, "GlobalInfo", Arguments({text}), target);
}

// Queries.

const PlayerState* PracticeTable::MySeat() const {
  return state().Seat(me_.playerID);
}

bool PracticeTable::IsMyTurn() const {
  return MyTurn().has_value();
}

// Empty when the player is not on turn. Moves take the key before they publish or wait for the
// probe, so a late write still names the turn it was meant for.
std::optional<TurnKey> PracticeTable::MyTurn() const {
  return TurnOf(state(), me_.playerID);
}

void PracticeTable::Gated(std::function<void()> move, engine::Action refused) {
  // The answer comes later, so the connection and the room are looked at again at that moment.
  // `refused` may be empty.
  probe_(tasks().Guard([this, move, refused](bool reachable) {
    if (reachable && client_.IsConnected() && client_.room()) return move();
    if (refused) refused();
  }));
}

// The local player's moves.

void PracticeTable::GetCardFromOpenDeck() {
  LoggerUtils::Log(scene(), "Open Button Clicked", LogLevel::Verbose);
  const auto key = MyTurn();
  if (!key || state().isTakeCard || state().opencard.empty()) return;
  // Copied now, as the accepted pick changes the pile before the call is sent.
  const CardData card = state().opencard.back();
  link_.Publish([this, key = *key](GameState& next) { return rules_.Pick(next, key, true); },
                tasks().Guard([this, card] {
                  // The last two values are the rank and suit of the next open card when the
                  // computer player picks; here they are -1, which stands for none.
                  seats_.Call(me_.playerID, "TakeOpenCard",
                              Arguments({card.rankCard, card.Suit(), -1, -1}), Target::All);
                }));
}

void PracticeTable::GetCardFromClosedDeck() {
  const auto key = MyTurn();
  if (!key || state().isTakeCard) return;
  link_.Publish([this, key = *key](GameState& next) { return rules_.Pick(next, key, false); },
                tasks().Guard([this] {
                  // Which card it was is known only from the accepted state, so it is read here
                  // and not before the write.
                  const CardData& card = state().TakenCard;
                  seats_.Call(me_.playerID, "TakeCloseCard",
                              Arguments({card.rankCard, card.Suit()}), Target::All);
                }));
}

void PracticeTable::SetAsDiscardCard(const CardData& card) {
  const auto key = MyTurn();
  if (!key || !state().isTakeCard) return;
  Gated([this, key = *key, card] {
    link_.Publish([this, key, card](GameState& next) { return rules_.Discard(next, key, card); },
                  tasks().Guard([this, card] {
                    // The closing 0 marks a plain discard; a show can send 1 for the finish slot.
                    seats_.Call(me_.playerID, "PutCard", Arguments({card.rankCard, card.Suit(), 0}),
                                Target::All);
                  }));
  });
}

void PracticeTable::SetPlayerAsDrop() {
  const auto key = MyTurn();
  if (!key) return;
  // Whether a card has been taken is not checked here; that is left to the Drop rule.
  Gated([this, key = *key] {
    link_.Publish([this, key](GameState& next) { return rules_.Drop(next, key); },
                  tasks().Guard([this, key] { flow_.PayIn({key.seat}); }));
  });
}

// `refused` runs when the player is not on turn or has taken no card, when the gate stops the
// move, and when the write ends without being accepted.
void PracticeTable::SetAsFinishCardAndDeclareCards(const CardData& card, engine::Action refused) {
  const auto key = MyTurn();
  if (!key || !state().isTakeCard) {
    if (refused) refused();
    return;
  }
  const auto show = [this, key = *key, card, refused] {
    // A small table's wrong show still lands on the finish slot before the other seat wins.
    const int slot = state().players.size() < 3 ? 1 : 0;
    // Shared by the two callbacks, which outlive this function: the accepted one sets it, and the
    // closing one reads it to tell a show that went through from one that did not.
    auto held = std::make_shared<bool>(false);
    link_.Publish([this, key, card](GameState& next) { return rules_.Show(next, key, card); },
                  tasks().Guard([this, key, card, slot, held] {
                    *held = true;
                    // The Show rule decides the winner, so the result is read from the accepted
                    // state. With three seats a winning show sends 1 and a wrong one 0; with two,
                    // both send 1.
                    const bool won = state().winnerPlayerID == key.seat;
                    seats_.Call(me_.playerID, "PutCard",
                                Arguments({card.rankCard, card.Suit(), won ? 1 : slot}),
                                Target::All);
                    flow_.PayIn({key.seat});
                  }),
                  [held, refused] {
                    if (!*held && refused) refused();
                  });
  };
  Gated(show, refused);
}

void PracticeTable::Declare() {
  Gated([this] {
    // Takes the player's id and no turn key, so this move does not depend on being on turn.
    link_.Publish([this](GameState& next) { return rules_.Declare(next, me_.playerID); },
                  tasks().Guard([this] { flow_.PayIn({me_.playerID}); }));
  });
}

void PracticeTable::UpdatePlayerDeckCards(const GroupList& groups) {
  const PlayerState* seat = MySeat();
  // Groups that do not match the cards now in hand are dropped without a write, for instance when
  // they were laid out before a discard.
  if (!seat || !ArrangeLike(groups, seat->Hand())) return;
  const CardList hand = seat->Hand();
  // The hand goes along with the groups, so the rule has the cards they were matched against as
  // well as the state the write meets.
  link_.Publish([this, groups, hand](GameState& next) {
    return rules_.Arrange(next, me_.playerID, groups, hand);
  });
}

}  // namespace rummy::practice
