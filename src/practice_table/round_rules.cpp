/*
 * These moves turn one GameState into the next, and the rules object itself keeps only a clock, a
 * random source, the chips per point and callbacks. A newcomer goes from the waiting list to a
 * seat, the countdown ends in a deal, and the toss winner gets the first turn. Within a turn a
 * card must be picked before it can be discarded or shown, and NextPlayerTurn then passes the turn
 * on or ends the round. Losses go into the pot through Charge as they arise, and the winner
 * collects it in the result phase, before Reset clears the table.
 */
#include "practice_table/round_rules.h"

#include "table_core/rules/deck.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy::practice {
namespace {

// Deal sizes each hand to this and then writes kCardCount cards by index, so kCardCount must not
// exceed it.
constexpr int kHandSlots = 14;
constexpr int kEvaluationGroups = 5;
// The empty groups of a hand just dealt.
constexpr int kDealtGroups = 6;

// Blanks the slot instead of erasing it, so the other cards keep their places and PutInHand can
// fill the gap. A blank face is refused, since it could otherwise match an empty slot and count as
// a card taken.
bool TakeFromHand(PlayerState& seat, const CardData& face) {
  const auto found = std::ranges::find_if(
      seat.currentCards, [&](const CardData& card) { return card.HasFaceOf(face); });
  if (face.IsBlank() || found == seat.currentCards.end()) return false;
  *found = {};
  return true;
}

// The first blank slot takes the card, and the list grows only when none is left.
void PutInHand(PlayerState& seat, CardData card) {
  card.isClose = false;
  const auto free = std::ranges::find_if(seat.currentCards, &CardData::IsBlank);
  if (free == seat.currentCards.end()) {
    seat.currentCards.push_back(card);
  } else {
    *free = card;
  }
}

CardData FaceUp(CardData card, const QString& by = {}) {
  card.isClose = false;
  card.playerid = by;
  return card;
}

// An empty closed deck takes the open pile but its top card, shuffled.
void RefillClosedDeck(GameState& state, engine::RandomSource& random) {
  // With fewer than two open cards there is nothing to move, as the top one must stay. For
  // example, an open pile of A, B, C leaves C open and puts A and B, shuffled, in the closed deck.
  if (!state.currentDeck.empty() || state.opencard.size() < 2) return;
  CardList rest(state.opencard.begin(), state.opencard.end() - 1);
  state.opencard.erase(state.opencard.begin(), state.opencard.end() - 1);
  random.Shuffle(rest);
  // Only suit and rank are carried over, so the id of the player who discarded the card does not
  // follow it into the closed deck.
  for (CardData& card : rest) state.currentDeck.push_back({card.suitCard, card.rankCard, true});
}

// A seat's disconnectTime is -1 while it is connected and the clock's time once it has gone.
bool Disconnected(const PlayerState& seat) {
  return seat.disconnectTime > 0;
}

bool IsBot(const PlayerState& seat) {
  return seat.playerData.isBot;
}

// Five groups at least, each with its own label, NONE for an empty one. Groups that name distinct
// places among the five keep them, so that an empty group between two others stays where it was.
GroupList InFivePlaces(GroupList groups, int wild_rank) {
  // Ids 0 and 2 are distinct and in range, so those groups stay at 0 and 2 with an empty one at 1.
  // Ids 0 and 0 clash, so the groups are numbered by their order instead, 0 and 1.
  std::vector<int> places;
  for (const GroupCardData& group : groups) places.push_back(group.groupId);
  std::ranges::sort(places);
  const bool placed =
      std::ranges::adjacent_find(places) == places.end() &&
      (places.empty() || (places.front() >= 0 && places.back() < kEvaluationGroups));
  GroupList record;
  for (int at = 0; at < kEvaluationGroups; ++at) record.push_back({at, CardsCombination::NONE, {}});
  for (int at = 0; at < std::ssize(groups); ++at) {
    const int place = placed ? groups[at].groupId : at;
    // Reached only when the groups are numbered by order: the sixth group finds five records and
    // adds one. As the order rises by one each time, a single push is always enough.
    if (place >= std::ssize(record)) record.push_back({place, CardsCombination::NONE, {}});
    record[place].cardDataArray = std::move(groups[at].cardDataArray);
    record[place].cardsCombination =
        RummyRules::findGroupCombination(record[place].cardDataArray, wild_rank);
  }
  return record;
}

}  // namespace

// The start time is part of the match, because the same seat comes on turn again and again. A key
// taken at 100 no longer fits when that seat's next turn starts at 160, so a late move or time-out
// cannot touch the newer turn.
bool StillTurn(const GameState& state, const TurnKey& key) {
  const PlayerState* seat = state.OnTurn();
  return state.currentState == kTurns && seat && seat->id() == key.seat &&
         seat->myTurnTime == key.since;
}

std::optional<TurnKey> TurnOf(const GameState& state, const QString& seat) {
  const PlayerState* on_turn = state.OnTurn();
  if (state.currentState != kTurns || !on_turn || on_turn->id() != seat) return std::nullopt;
  return TurnKey{on_turn->id(), on_turn->myTurnTime};
}

// Seating.

bool RoundRules::Sit(GameState& state, const PlayerData& me) const {
  // With a single record at the table, a connected human seat that is not the caller's gets a
  // disconnect time. EndCountdown or Reset then removes it unless it reconnects first.
  if (state.players.size() + state.waitingPlayers.size() == 1) {
    for (PlayerState& seat : state.players) {
      if (seat.disconnectTime == -1 && !IsBot(seat) && seat.id() != me.playerID) {
        seat.disconnectTime = now_();
      }
    }
  }
  if (PlayerState* seat = state.Seat(me.playerID)) {
    seat->disconnectTime = -1;
    return true;
  }
  // A second request while already waiting is refused, which keeps a player from being listed
  // twice.
  if (state.Waiting(me.playerID)) return false;
  PlayerState seat;
  seat.ResetState();
  seat.playerData = me;
  state.waitingPlayers.push_back(std::move(seat));
  return true;
}

bool RoundRules::Seat(GameState& state) const {
  // Every client has cleared the seats of these by the time the master writes again.
  state.removedPlayers.clear();
  const auto spectators = [](const PlayerState& seat) { return seat.isSpectator; };
  if (state.currentState == kTurns || state.currentState == kCountdown) {
    // Spectators are copied to the waiting list before they are erased from the seats, so their
    // records survive. AddPlayersToGame passes over them there for as long as isSpectator is set.
    for (const PlayerState& seat : state.players) {
      if (seat.isSpectator) state.waitingPlayers.push_back(seat);
    }
    std::erase_if(state.players, spectators);
  }
  if (state.currentState == kCountdown) AddPlayersToGame(state, true);
  if (state.currentState == kWaiting) AddPlayersToGame(state, false);
  return true;
}

// True does not mean that a countdown began: one player and one waiting spectator make two
// records, but only one seat. With is_game_started set, newcomers join a running countdown and its
// start time is left alone.
bool RoundRules::AddPlayersToGame(GameState& state, bool is_game_started) const {
  if (state.players.size() + state.waitingPlayers.size() <= 1) return false;
  for (const PlayerState& seat : state.waitingPlayers) {
    if (!seat.isSpectator) state.players.push_back(seat);
  }
  std::erase_if(state.waitingPlayers, [](const PlayerState& seat) { return !seat.isSpectator; });
  if (state.players.size() < 2) return true;
  for (PlayerState& seat : state.players) seat.currentState = kPlaying;
  if (!is_game_started) {
    state.currentState = kCountdown;
    state.gameStartTime = now_();
  }
  return true;
}

// A seated player's record is kept so that Reconnect can restore it, while a waiting player has
// nothing to keep and is erased.
bool RoundRules::Disconnect(GameState& state, const QString& id) const {
  bool changed = std::erase_if(state.waitingPlayers,
                               [&](const PlayerState& seat) { return seat.id() == id; }) > 0;
  if (PlayerState* seat = state.Seat(id)) {
    seat->disconnectTime = now_();
    changed = true;
  }
  return changed;
}

bool RoundRules::Reconnect(GameState& state, const QString& id) const {
  PlayerState* seat = state.Seat(id);
  if (!seat) return false;
  seat->disconnectTime = -1;
  return true;
}

bool RoundRules::RemoveFromGame(GameState& state, const QString& id) const {
  const auto seat = std::ranges::find(state.players, id, &PlayerState::id);
  if (seat != state.players.end()) {
    state.removedPlayers.push_back(id);
    const bool was_dealt = state.currentState == kTurns || state.currentState == kTossAndDeal ||
                           state.currentState == kResult;
    // The turn has to move on while the seat is still in the list, because NextPlayerTurn counts
    // from its index. Setting hasDrop first keeps the leaving seat from being named the winner if
    // that call ends the round.
    if (seat->isMyTurn && state.currentState == kTurns) {
      seat->hasDrop = true;
      Log("Next player turn: false");
      NextPlayerTurn(state);
    }
    // The hand goes back under the closed deck, so no card leaves the game.
    const auto leaving = std::ranges::find(state.players, id, &PlayerState::id);
    if (was_dealt) {
      for (const CardData& card : leaving->Hand()) {
        state.currentDeck.push_back({card.suitCard, card.rankCard, true});
      }
    }
    state.players.erase(leaving);
    // This covers a seat that leaves while another is on turn. If the leaver was on turn and the
    // round ended with it, the phase is already kResult and the winner is not set again.
    if (state.currentState == kTurns && state.ActiveCount() == 1) {
      for (PlayerState& last : state.players) {
        if (last.hasDrop) continue;
        last.currentState = kWinner;
        state.currentState = kResult;
        state.gameStartTime = now_();
      }
    }
    return true;
  }
  const auto waiting = std::ranges::find(state.waitingPlayers, id, &PlayerState::id);
  if (waiting == state.waitingPlayers.end()) return false;
  state.removedPlayers.push_back(id);
  state.waitingPlayers.erase(waiting);
  return true;
}

bool RoundRules::Leave(GameState& state, const QString& id) const {
  // With more than one record the table goes on and only this player is taken out. Otherwise the
  // whole table is cleared, bot fields included.
  if (state.players.size() + state.waitingPlayers.size() > 1) return RemoveFromGame(state, id);
  // The one record left may be another player's, whose write this client has not seen yet.
  if (!state.Holds(id)) return false;
  state.players.clear();
  state.waitingPlayers.clear();
  Restart(state);
  state.hasBot = false;
  state.botCount = 0;
  return true;
}

bool RoundRules::StandUp(GameState& state, const TurnKey& key) const {
  // A seat that is no longer there falls through to ForcePack, which refuses because the key fits
  // no seat on turn.
  const PlayerState* on_turn = state.Seat(key.seat);
  if (on_turn && on_turn->disconnectTime >= 0) return RemoveFromGame(state, key.seat);
  return ForcePack(state, key);
}

// The phases.

bool RoundRules::EndCountdown(GameState& state, std::optional<double> ended) const {
  if (state.currentState != kCountdown) return false;
  // Order matters here: offline seats go first, then the waiting players sit down, and only then
  // is the table counted to see whether bots are still needed. Two humans and one bot make three,
  // so the bot leaves and the two humans are dealt in.
  std::erase_if(state.players, Disconnected);
  AddPlayersToGame(state, false);
  if (state.players.size() + state.waitingPlayers.size() > 2 && state.hasBot) {
    std::erase_if(state.players, IsBot);
  }
  if (state.players.size() <= 1) {
    Restart(state);
    return true;
  }
  // Deal overwrites the start time that AddPlayersToGame may just have set, using the countdown's
  // end when the caller gives one.
  Deal(state, ended);
  return true;
}

// The wild card and the first open card leave the deck before any hand is dealt, and the hands are
// then dealt one card per seat in each round. What remains is put in random order, since Pick
// draws from the front without choosing at random.
void RoundRules::Deal(GameState& state, std::optional<double> dealt) const {
  state.NewDeck(random_);
  state.jockerCard = state.GetRandomCard(random_);
  state.SetCurrentDeckJokerNClone();
  state.opencard.push_back(FaceUp(state.GetRandomCard(random_)));
  for (int slot = 0; slot < kCardCount; ++slot) {
    for (PlayerState& seat : state.players) {
      if (seat.isSpectator) continue;
      // The reset belongs to the first round only and must come before the first card is stored;
      // done later, it could wipe cards already dealt.
      if (slot == 0) {
        seat.ResetState();
        seat.currentCards.assign(kHandSlots, CardData{});
        seat.tossCard = FaceUp(state.GetRandomTossCard(random_));
      }
      seat.currentCards[slot] = FaceUp(state.GetRandomCard(random_));
    }
  }
  CardList shuffled;
  while (!state.currentDeck.empty()) shuffled.push_back(TakeRandom(state.currentDeck, random_));
  state.currentDeck = std::move(shuffled);
  state.currentState = kTossAndDeal;
  // Pick clears this again, so the permission lasts only until the first card of the round is
  // taken.
  state.canPickJokerCard = state.MayTakeWildFirstCard();
  for (PlayerState& seat : state.players) {
    seat.currentState = seat.isSpectator ? kSeatWaiting : kPlaying;
    if (seat.isSpectator) continue;
    // Until its hand sorts the cards into groups, a seat has none and counts the most points.
    seat.declaredDeck.assign(kDealtGroups, GroupCardData{});
    seat.point = kMaxPoints;
  }
  state.gameStartTime = dealt.value_or(now_());
}

bool RoundRules::StartTurns(GameState& state) const {
  if (state.currentState != kTossAndDeal) return false;
  PlayerState* winner = state.TossWinner();
  state.currentState = kTurns;
  if (!winner) return true;
  winner->SetMyTurn(true, now_());
  // If one active seat is left by the time the toss is over, NextPlayerTurn ends the round at once
  // with that seat as winner.
  if (state.ActiveCount() == 1) NextPlayerTurn(state);
  return true;
}

bool RoundRules::ForceDeclarations(GameState& state, bool bots_only) const {
  bool changed = false;
  for (PlayerState& seat : state.players) {
    // A seat that has already declared, dropped or won is passed over, so running this after some
    // seats have declared does not charge them twice.
    if (!seat.IsStillPlaying() || (bots_only && !IsBot(seat))) continue;
    seat.currentState = kDeclared;
    // A computer player pays for the points that its own play left, and keeps them.
    const int points = bots_only ? seat.point : kMaxPoints;
    if (!bots_only) seat.point = std::max(seat.point, 0);
    Charge(state, seat, points * boot_);
    changed = true;
  }
  return changed;
}

bool RoundRules::CollectPot(GameState& state, const QString& id, double game) const {
  PlayerState* seat = state.Seat(id);
  // The start time identifies the game, so a late request from an earlier round is refused. A
  // non-zero amountWon shows that the pot has been paid, which keeps a repeated call from paying
  // it twice.
  if (state.currentState != kResult || state.gameStartTime != game || !seat ||
      seat->currentState != kWinner || seat->amountWon != 0) {
    return false;
  }
  seat->amountWon = state.totalPot;
  seat->playerData.money += state.totalPot;
  return true;
}

bool RoundRules::Reset(GameState& state) const {
  if (state.currentState != kResult) return false;
  std::erase_if(state.players, Disconnected);
  // Bots stay while they are needed to make up a table of two, and leave once more than two
  // records remain.
  if (state.players.size() + state.waitingPlayers.size() > 2) std::erase_if(state.players, IsBot);
  Restart(state);
  return true;
}

// A turn's moves.

bool RoundRules::Pick(GameState& state, const TurnKey& key, bool open) const {
  if (!StillTurn(state, key) || state.isTakeCard) return false;
  PlayerState& seat = *state.Seat(key.seat);
  if (open && !state.CanPickOpenCard()) return false;
  RefillClosedDeck(state, random_);
  if (!open && state.currentDeck.empty()) return false;
  // The groups and points from before the pick are kept for TimeOut, which puts them back if the
  // player runs out of time. They must be saved before Regroup changes them.
  seat.declaredDeckTemp = seat.declaredDeck;
  seat.pointTemp = seat.point;
  CardList& pile = open ? state.opencard : state.currentDeck;
  state.TakenCard = FaceUp(open ? pile.back() : pile.front());
  pile.erase(open ? pile.end() - 1 : pile.begin());
  // TakenCard has to be set before Regroup runs, which reads it to fit the new card into the
  // groups.
  PutInHand(seat, state.TakenCard);
  state.isTakeCard = true;
  state.canPickJokerCard = false;
  Regroup(seat, state);
  return true;
}

bool RoundRules::Discard(GameState& state, const TurnKey& key, const CardData& card) const {
  if (!StillTurn(state, key) || !state.isTakeCard) return false;
  PlayerState& seat = *state.Seat(key.seat);
  if (!TakeFromHand(seat, card)) return false;
  // The computer player's discard names nobody.
  state.opencard.push_back(FaceUp(card, IsBot(seat) ? QString() : key.seat));
  // Regroup comes before NextPlayerTurn, which clears TakenCard and may end the round.
  Regroup(seat, state, card);
  NextPlayerTurn(state);
  return true;
}

bool RoundRules::Drop(GameState& state, const TurnKey& key) const {
  if (!StillTurn(state, key)) return false;
  PlayerState& seat = *state.Seat(key.seat);
  const auto index = std::ranges::find(state.players, key.seat, &PlayerState::id);
  Log("player drop " + QString::number(index - state.players.begin()));
  seat.hasDrop = true;
  // turnCount rises when a turn ends, so it is still zero during a seat's first turn. At 2 chips
  // per point, a drop then costs 20 x 2 = 40 chips, and a later one 40 x 2 = 80.
  const bool first = seat.turnCount <= 0;
  seat.point = first ? kFirstDropPoints : kMiddleDropPoints;
  seat.currentState = first ? kFirstDrop : kMiddleDrop;
  // A card taken on this turn goes back on the open pile.
  if (state.isTakeCard && TakeFromHand(seat, state.TakenCard)) {
    state.opencard.push_back(FaceUp(state.TakenCard, key.seat));
  }
  // The charge comes before the turn moves on, so the pot is complete if this drop leaves one seat
  // and ends the round.
  Charge(state, seat, seat.point * boot_);
  NextPlayerTurn(state);
  return true;
}

bool RoundRules::Show(GameState& state, const TurnKey& key, const CardData& card) const {
  if (!StillTurn(state, key) || !state.isTakeCard) return false;
  PlayerState& seat = *state.Seat(key.seat);
  if (!TakeFromHand(seat, card)) return false;
  Regroup(seat, state, card);
  // The finish card has left the hand by now, so the points are those of the remaining cards.
  // Anything but zero is a wrong show: the card goes to the open pile, the seat pays the maximum
  // and the others play on.
  if (seat.point != 0) {
    state.opencard.push_back(FaceUp(card, key.seat));
    seat.point = kMaxPoints;
    seat.declaredDeck.clear();
    seat.currentState = kWrongShow;
    seat.hasDrop = true;
    Charge(state, seat, kMaxPoints * boot_);
    NextPlayerTurn(state);
    return true;
  }
  // The finish card lies on the finish slot until the table resets.
  state.winnerPlayerID = key.seat;
  state.currentState = kResult;
  seat.currentState = kWinner;
  seat.point = 0;
  state.gameStartTime = now_();
  return true;
}

bool RoundRules::ForcePack(GameState& state, const TurnKey& key) const {
  if (!StillTurn(state, key)) return false;
  PlayerState& seat = *state.Seat(key.seat);
  seat.lives = 0;
  seat.hasDrop = true;
  seat.currentState = seat.turnCount <= 0 ? kFirstDrop : kMiddleDrop;
  // Unlike Drop, a forced pack costs the maximum on any turn; only the recorded state tells a
  // first drop from a later one.
  seat.point = kMaxPoints;
  if (state.isTakeCard && TakeFromHand(seat, state.TakenCard)) {
    state.opencard.push_back(FaceUp(state.TakenCard, key.seat));
  }
  Charge(state, seat, kMaxPoints * boot_);
  NextPlayerTurn(state);
  return true;
}

bool RoundRules::TimeOut(GameState& state, const TurnKey& key) const {
  if (!StillTurn(state, key)) return false;
  PlayerState& seat = *state.Seat(key.seat);
  // A seat with 2 lives goes down to 1 and has its move made for it. The next time-out brings it
  // to 0 and drops it at the usual drop price.
  seat.lives -= 1;
  if (seat.lives <= 0) return Drop(state, key);
  if (!state.isTakeCard && !Pick(state, key, false)) return false;
  PlayerState& picked = *state.Seat(key.seat);
  // Puts back the grouping from before the pick, whether the player or this time-out drew the
  // card, so throwing that card away leaves the player's groups as they were.
  picked.declaredDeck = picked.declaredDeckTemp;
  picked.point = picked.pointTemp;
  const CardData taken = state.TakenCard;
  // The drawn card is thrown if the hand still holds it; otherwise the last card of the hand goes.
  return Discard(state, key, taken) || Discard(state, key, picked.Hand().back());
}

bool RoundRules::Declare(GameState& state, const QString& id) const {
  PlayerState* seat = state.Seat(id);
  // Only a seat that was dealt in and is still playing declares, and only once.
  if (state.currentState != kResult || !seat || !seat->IsStillPlaying()) return false;
  // A hand that was never sorted into groups is judged by the groups of its suits.
  if (!ArrangeLike(seat->declaredDeck, seat->Hand())) Regroup(*seat, state);
  const int judged =
      RummyRules::IsValidDeclaredGroup(seat->declaredDeck, state.wildRank(), log_.Log).points;
  // Even a hand without a single loose point pays kMinLoserPoints, because another seat has
  // already won.
  seat->point = std::clamp(judged, kMinLoserPoints, kMaxPoints);
  seat->currentState = kDeclared;
  Charge(state, *seat, seat->point * boot_);
  return true;
}

bool RoundRules::Arrange(GameState& state, const QString& id, const GroupList& groups,
                         const CardList& hand) const {
  PlayerState* seat = state.Seat(id);
  // An arrangement made for an older hand, for instance from before a pick or discard, does not
  // match and is refused, so it cannot bring back a card that has left.
  if (!seat || seat->Hand() != hand) return false;
  auto arranged = ArrangeLike(groups, hand);
  if (!arranged) return false;
  seat->declaredDeck = InFivePlaces(std::move(*arranged), state.wildRank());
  seat->point =
      RummyRules::IsValidDeclaredGroup(seat->declaredDeck, state.wildRank(), log_.Log).points;
  return true;
}

int RoundRules::GetCurrentPlayingPlayerIndex(const GameState& state) const {
  const auto on_turn = std::ranges::find_if(state.players, &PlayerState::isMyTurn);
  if (on_turn != state.players.end()) return static_cast<int>(on_turn - state.players.begin());
  // The remembered index may be out of date after seats have left, so one past the end counts as
  // none.
  const int last = playing_player_index_ ? playing_player_index_() : -1;
  return last < static_cast<int>(state.players.size()) ? last : -1;
}

void RoundRules::NextPlayerTurn(GameState& state) const {
  // The last active seat wins without a show, and the turn is not handed on. The seats without
  // hasDrop become winners, so callers must set hasDrop on a dropping seat before they call this.
  if (state.ActiveCount() == 1 && state.currentState == kTurns) {
    state.gameStartTime = now_();
    for (PlayerState& seat : state.players) {
      if (!seat.hasDrop) seat.currentState = kWinner;
    }
    state.currentState = kResult;
    return;
  }
  if (state.currentState != kTurns) return;
  Log("Next player turn with update");
  const auto count = static_cast<int>(state.players.size());
  // With no seat on turn, the turn goes on from the seat last seen on turn.
  const int current = GetCurrentPlayingPlayerIndex(state);
  if (current >= 0 && state.players[current].isMyTurn) {
    state.players[current].turnCount += 1;
    state.players[current].SetMyTurn(false, now_());
  }
  // Walks the seats in a circle and back to the current one. With three seats and index 2 on turn,
  // step 1 reaches 3 % 3 = 0 and logs a new round. With no known seat, -1 makes step 1 land on
  // seat 0.
  for (int step = 1; step <= count; ++step) {
    if (current + step == count) Log("new round");
    PlayerState& next = state.players[(current + step) % count];
    if (!next.IsStillPlaying()) continue;
    // Rises with each turn handed on here, not once per lap of the table.
    state.currentRound += 1;
    next.SetMyTurn(true, now_());
    break;
  }
  state.isTakeCard = false;
  state.TakenCard = {};
  Log("isTakecard false");
}

void RoundRules::Restart(GameState& state) const {
  state.InitNewRoundState(random_, log_.LogError);
}

void RoundRules::Log(const QString& line) const {
  if (log_.Log) log_.Log(line);
}

// A seat that cannot cover its loss pays what it has: no balance goes below zero.
void RoundRules::Charge(GameState& state, PlayerState& seat, double amount) const {
  // A seat with 50 chips that owes 40 points at 2 chips each pays 50, not 80, and the pot grows by
  // the same 50. amountLost holds what was really paid and replaces any earlier amount.
  const double paid = std::clamp(amount, 0.0, std::max(seat.playerData.money, 0.0));
  state.totalPot += paid;
  seat.playerData.money -= paid;
  seat.amountLost = paid;
}

// Tries the gentlest change first: the groups as they stand, then without the removed card, then
// with the card just taken. Only if none of these fits the hand are the player's groups thrown
// away and the cards sorted anew.
void RoundRules::Regroup(PlayerState& seat, const GameState& state, const CardData& removed) const {
  const CardList hand = seat.Hand();
  if (auto kept = ArrangeLike(seat.declaredDeck, hand)) {
    seat.declaredDeck = std::move(*kept);
  } else if (auto without = ArrangeLike(WithoutCard(seat.declaredDeck, removed), hand)) {
    // The groups that the player made stand without the card that left them.
    seat.declaredDeck = std::move(*without);
  } else if (auto with_new = ArrangeLike(WithCard(seat.declaredDeck, state.TakenCard), hand)) {
    seat.declaredDeck = std::move(*with_new);
  } else {
    seat.declaredDeck.clear();
    int id = 0;
    for (CardList& cards : RummyRules::SortCardDataForGrps(hand)) {
      if (!cards.empty()) seat.declaredDeck.push_back({id++, CardsCombination::NONE, cards});
    }
  }
  // Labels and points are worked out again on every path, as one card more or less can make or
  // break a group.
  seat.declaredDeck = InFivePlaces(std::move(seat.declaredDeck), state.wildRank());
  seat.point = std::min(
      RummyRules::IsValidDeclaredGroup(seat.declaredDeck, state.wildRank(), log_.Log).points,
      kMaxPoints);
}

}  // namespace rummy::practice
