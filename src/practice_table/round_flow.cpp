/*
 * Carries a round from phase to phase with timed routines that sleep and then look at the shared
 * state again. Follow picks the routine for the current phase; the routines' writes are made by
 * the master, except that the winner's own client collects the pot. Their loops compare the phase
 * and start time, or the turn's key, with those they began with, and stop once the game has moved
 * on. The `state` they hold is a reference that must go on showing the link's newest state: in a
 * copy, the loops would never see a change.
 */
#include "practice_table/round_flow.h"

#include "foundation/log/logger_utils.h"

namespace rummy::practice {
namespace {

using engine::Routine;
using engine::Seconds;
using json::Node;
using rooms::Target;

constexpr double kPollSeconds = 0.5;
// A timed-out seat's closed card is seen to land before it is discarded.
constexpr double kTimedOutDiscardSeconds = 1;
// When the countdown shows this many whole seconds left, the room closes to newcomers.
constexpr int kClosingSeconds = 2;
constexpr double kDealDelaySeconds = 1;
// The chips fly, then the score card shows before the next game.
constexpr double kPotFlightSeconds = 4;
constexpr double kScoreCardSeconds = 3;

}  // namespace

RoundFlow::RoundFlow(engine::Scene& scene, rooms::Client& client, StateLink& link,
                     SeatObjects& seats, PracticeBot& bot, const RoundRules& rules,
                     const PlayerData& me, const TableTimings& timings)
    : client_(client),
      link_(link),
      seats_(seats),
      bot_(bot),
      rules_(rules),
      me_(me),
      timings_(timings),
      tasks_(scene.scheduler()),
      scene_(scene) {}

void RoundFlow::SeatWaitingPlayers() {
  if (!client_.IsMaster()) return;
  link_.Publish([this](GameState& next) { return rules_.Seat(next); });
}

void RoundFlow::Follow() {
  const GameState& state = link_.state();
  switch (state.currentState) {
    // Restarted at each call: the routine reckons from gameStartTime, so no time is lost, and the
    // old one is replaced instead of running beside the new.
    case kCountdown:
      tasks_.Restart(countdown_, Countdown());
      break;
    case kTossAndDeal:
      if (tossed_game_ != state.gameStartTime) {
        tossed_game_ = state.gameStartTime;
        tasks_.Restart(toss_, TossAndDeal());
      }
      break;
    case kTurns: {
      const PlayerState* on_turn = state.OnTurn();
      if (!on_turn || !client_.IsMaster()) break;
      const TurnKey key{on_turn->id(), on_turn->myTurnTime};
      // A seat has many turns in a round, so the key pairs it with the turn's start. A watch that
      // has ended while its turn is still open is started again too.
      if (watched_ != key || !watch_.IsRunning()) {
        watched_ = key;
        tasks_.Restart(watch_, WatchTurn(key));
      }
      bot_.CheckBotTurn();
      break;
    }
    case kResult:
      if (shown_game_ != state.gameStartTime) {
        shown_game_ = state.gameStartTime;
        tasks_.Restart(result_, ShowWinner(state.gameStartTime));
      }
      break;
    default:
      break;
  }
}

// Called once a write is done, so the amounts read are the new ones. A seat that lost 80 sends 80
// with an empty name if it has an object, or 80 with its id if it has none.
void RoundFlow::PayIn(const std::vector<QString>& seats) {
  for (const QString& id : seats) {
    const PlayerState* seat = link_.state().Seat(id);
    // Only what this write charged: a seat that is out and has paid shows its loss.
    if (!seat || seat->IsStillPlaying() || seat->amountLost <= 0) continue;
    // A seat's own object names no seat; the local one, sending for a seat without one, does.
    seats_.Call(id, "Betamountanim", Arguments({seat->amountLost, seats_.Has(id) ? "" : id}),
                Target::AllViaServer);
  }
}

void RoundFlow::ShowTimedOutMoves(const QString& seat, bool picked) {
  const GameState& state = link_.state();
  const PlayerState* played = state.Seat(seat);
  if (!played || played->hasDrop || state.opencard.empty()) return;
  // After the write the discard lies on top of the open cards, and the same card is shown for the
  // draw before it. A seat that dropped is turned away above, as it has no discard to show.
  const CardData card = state.opencard.back();
  // The master's own seat moves through its own calls; another seat's through calls on its behalf.
  const bool own = seat == me_.playerID;
  const Target target = own ? Target::All : Target::AllViaServer;
  // A null slot is left out, but 0 counts as given. For another seat the discard carries rank,
  // suit, 0, seat and the draw carries rank, suit, seat; the master's own calls end without the
  // seat.
  const auto arguments = [&](std::initializer_list<Node> own_items, Node slot) {
    Node items = Arguments(own_items);
    if (!slot.IsNull()) items.Append(slot);
    if (!own) items.Append(seat);
    return items;
  };
  if (!own) {
    if (picked) Log("opponent takecard");
    Log("opponent discard");
  }
  if (picked) {
    seats_.Call(me_.playerID, own ? "TakeCloseCard" : "TakeCloseCardOpponent",
                arguments({card.rankCard, card.Suit()}, {}), target);
  }
  const Node put = arguments({card.rankCard, card.Suit()}, 0);
  const QString name = own ? "PutCard" : "PutCardOpponent";
  if (!picked) return seats_.Call(me_.playerID, name, put, target);
  tasks_.Invoke(kTimedOutDiscardSeconds,
                [this, name, put, target] { seats_.Call(me_.playerID, name, put, target); });
}

void RoundFlow::Log(const QString& line) const {
  LoggerUtils::Log(scene_, line, LogLevel::Verbose);
}

Routine RoundFlow::Countdown() {
  const GameState& state = link_.state();
  const double game = state.gameStartTime;
  // A computer player whose object is here is one that the table has.
  if (client_.IsMaster() && seats_.HasBot() && !state.hasBot) {
    link_.Publish([](GameState& next) {
      if (next.hasBot) return false;
      next.hasBot = true;
      next.botCount = 1;
      return true;
    });
  }
  bool closed = false;
  while (state.currentState == kCountdown && state.gameStartTime == game &&
         game + timings_.countdown > client_.Time() && state.players.size() > 1) {
    // The cast cuts off the fraction: with 2.9 s left this is 2 and the room closes, while at 3.0
    // s it stays open.
    const int left = static_cast<int>(game + timings_.countdown - client_.Time());
    if (!closed && client_.IsMaster() && left <= kClosingSeconds) {
      closed = true;
      client_.SetRoomAccess(false, false);
    }
    co_await Seconds(std::min(1.0, game + timings_.countdown - client_.Time()));
  }
  if (!client_.IsMaster() || state.currentState != kCountdown) co_return;
  // The deal is made as the countdown ends, and goes out a second later (`delay`).
  const double ended = std::min(client_.Time(), game + timings_.countdown);
  // With a start at 100 and a countdown of 10, waking at 110.2 gives `ended` as 110, and the write
  // goes out at 111, after 0.8 s more. If the loop ended early at 104 for lack of players, `ended`
  // is 104 and the write follows at 105.
  co_await Seconds(std::max(0.0, ended + kDealDelaySeconds - client_.Time()));
  if (!client_.IsMaster() || state.currentState != kCountdown || state.gameStartTime != game) {
    co_return;
  }
  // Counted before the write, which may change both lists. One person and the computer player make
  // 2, so it stays; a third player, seated or waiting, makes 3, so it goes.
  const bool bot_goes = state.hasBot && state.players.size() + state.waitingPlayers.size() > 2;
  link_.Publish([this, ended](GameState& next) { return rules_.EndCountdown(next, ended); },
                tasks_.Guard([this, bot_goes] {
                  if (bot_goes) seats_.RemoveBot();
                  if (link_.state().currentState == kWaiting) client_.SetRoomAccess(true, true);
                }));
}

Routine RoundFlow::TossAndDeal() {
  const GameState& state = link_.state();
  const double game = state.gameStartTime;
  while (client_.Time() < game + timings_.toss + timings_.deal) {
    co_await Seconds(std::max(0.05, game + timings_.toss + timings_.deal - client_.Time()));
  }
  for (;;) {
    if (state.currentState != kTossAndDeal || state.gameStartTime != game) co_return;
    if (client_.IsMaster()) {
      link_.Publish([this](GameState& next) { return rules_.StartTurns(next); });
    }
    // A master that leaves now hands this on: its successor looks again.
    co_await Seconds(1);
  }
}

Routine RoundFlow::WatchTurn(TurnKey key) {
  const GameState& state = link_.state();
  for (;;) {
    // While offline the wait goes on past the limit, since the state held here may be stale. With
    // a poll of half a second, a time-out can come about that much late.
    while (client_.Time() < key.since + timings_.turn || !client_.IsConnected()) {
      co_await Seconds(kPollSeconds);
      if (!StillTurn(state, key)) co_return;
    }
    if (!client_.IsMaster()) co_return;
    // Read before the time-out is written, because the callback runs on the state after it and
    // still has to know whether the seat had drawn.
    const bool picks = !state.isTakeCard;
    link_.Publish([this, key](GameState& next) { return rules_.TimeOut(next, key); },
                  tasks_.Guard([this, key, picks] {
                    PayIn({key.seat});
                    ShowTimedOutMoves(key.seat, picks);
                  }));
    co_await Seconds(1);
    if (!StillTurn(state, key)) co_return;
  }
}

Routine RoundFlow::ShowWinner(double game) {
  const GameState& state = link_.state();
  if (client_.IsMaster()) client_.SetRoomAccess(true, true);
  Log("winner winner 1");
  for (;;) {
    if (state.currentState != kResult || state.gameStartTime != game) co_return;
    const bool pending = std::ranges::any_of(state.players, &PlayerState::IsStillPlaying);
    if (!pending) break;
    if (client_.IsMaster()) {
      // Gathered before the write, since a seat whose declaration is forced can no longer be found
      // as still playing afterwards. PayIn then passes over those that are still playing or lost
      // nothing.
      std::vector<QString> late;
      for (const PlayerState& seat : state.players) {
        if (seat.IsStillPlaying()) late.push_back(seat.id());
      }
      link_.Publish([this](GameState& next) { return rules_.ForceDeclarations(next, true); },
                    tasks_.Guard([this, late] { PayIn(late); }));
      const PlayerState* mine = state.Seat(me_.playerID);
      // With a start at 100, a declaration time of 30 and a grace of 5, the second call below is
      // made from 129 if the master's own seat has yet to declare, and from 134 if it has not.
      const double window =
          timings_.declaration + (mine && mine->IsStillPlaying() ? 0 : timings_.declarationGrace);
      if (client_.Time() >= game + window - 1) {
        Log("master update 1");
        Log("master update 2");
        link_.Publish([this](GameState& next) { return rules_.ForceDeclarations(next, false); },
                      tasks_.Guard([this, late] { PayIn(late); }));
      }
    }
    co_await Seconds(1);
  }
  // Every seat but the winner dropped or showed wrongly: nobody declared against the winner.
  if (std::ranges::all_of(state.players, [](const PlayerState& seat) {
        return seat.currentState == kWinner || seat.currentState == kFirstDrop ||
               seat.currentState == kMiddleDrop || seat.currentState == kWrongShow;
      })) {
    Log("isAnyWrongDeclareOrDropped");
  }
  co_await Seconds(2);
  const PlayerState* mine = state.Seat(me_.playerID);
  // Other clients reach this point too, but only the winner's own one collects. The zero test
  // keeps a pot that has already been credited from being collected again.
  if (mine && mine->currentState == kWinner && mine->amountWon == 0) {
    link_.Publish(
        [this, game](GameState& next) { return rules_.CollectPot(next, me_.playerID, game); });
  }
  if (client_.IsMaster()) {
    const auto winner = std::ranges::find(state.players, kWinner, &PlayerState::currentState);
    if (winner != state.players.end()) {
      seats_.Call(winner->id(), "potAmountanim", Node::Array(), Target::AllViaServer);
    }
  }
  co_await Seconds(kPotFlightSeconds + kScoreCardSeconds);
  // Clients other than the master wait here as well, so that a new master can take over the reset
  // if the old one leaves.
  while (state.currentState == kResult && state.gameStartTime == game) {
    if (client_.IsMaster()) {
      const bool bot_goes = state.players.size() + state.waitingPlayers.size() > 2 &&
                            std::ranges::any_of(state.players, [](const PlayerState& seat) {
                              return seat.playerData.isBot;
                            });
      link_.Publish([this](GameState& next) { return rules_.Reset(next); },
                    tasks_.Guard([this, bot_goes] {
                      if (bot_goes) seats_.RemoveBot();
                      client_.SetRoomAccess(true, true);
                    }));
    }
    co_await Seconds(1);
  }
}

}  // namespace rummy::practice
