/*
 * Keeps the table record's own bookkeeping: it fills the decks, clears seats and table for a new
 * round, and finds seats and cards. The draws call NewDeck when their pile has run out, and
 * NewDeck rebuilds the closed, toss and lookup decks together and empties the open pile. Seat
 * lookups hand out pointers into the record's vectors, so a pointer must not be kept once seats
 * are added, erased or moved.
 */
#include "practice_table/practice_state.h"

#include "table_core/rules/deck.h"

namespace rummy::practice {
namespace {

constexpr int kHandSlots = 15;
constexpr int kGroupSlots = 7;
constexpr int kTossCardsFromTheDeck = 7;

// One template serves const and mutable lists: the pointer it returns is as const as the list
// passed in.
template <class Seats>
auto* Find(Seats& seats, const QString& id) {
  const auto found = std::ranges::find(seats, id, &PlayerState::id);
  return found == seats.end() ? nullptr : &*found;
}

}  // namespace

// The player's data, toss card and spectator flag stay as they are; the hand becomes blank slots,
// which Hand() leaves out.
void PlayerState::ResetState() {
  currentCards.assign(kHandSlots, CardData{});
  declaredDeck.assign(kGroupSlots, GroupCardData{});
  declaredDeckTemp.assign(kGroupSlots, GroupCardData{});
  amountLost = amountWon = CurrentGameSpend = 0;
  point = pointTemp = 0;
  lives = 2;
  isMyTurn = hasDrop = false;
  currentState = kSeatWaiting;
  cardStrength = -1;
  myTurnTime = disconnectTime = -1;
  turnCount = 0;
}

// The start time joins the seat's id in the turn's key, which tells two turns of one seat apart.
void PlayerState::SetMyTurn(bool flag, double now) {
  isMyTurn = flag;
  myTurnTime = flag ? now : -1;
}

// The closed deck is filled in pack order with 2 x (52 + 2) = 108 cards, and the lookup pack with
// 52 + 2 = 54.
void GameState::NewDeck(engine::RandomSource& random) {
  opencard.clear();
  currentDeck.clear();
  _currentDeckTemp.clear();
  tossDeck.clear();
  // Two packs, each Clubs to Spade from Ace to King and two printed jokers. The lookup pack takes
  // the first's cards and one joker of each; the toss deck a copy of the first's Clubs.
  for (int pack = 0; pack < 2; ++pack) {
    for (const CardSuit suit :
         {CardSuit::Clubs, CardSuit::Diamonds, CardSuit::Hearts, CardSuit::Spade}) {
      for (const CardData& card : WholeSuit(suit)) {
        currentDeck.push_back(card);
        if (pack > 0) continue;
        _currentDeckTemp.push_back(card);
        if (suit == CardSuit::Clubs) tossDeck.push_back(card);
      }
    }
    const CardData joker{CardSuit::Joker, kPrintedJoker, true};
    currentDeck.insert(currentDeck.end(), 2, joker);
    _currentDeckTemp.push_back(joker);
  }
  // The 13 Clubs and these 7 make 20 toss cards. The closed deck is already full here, so
  // GetRandomCard does not call back into NewDeck.
  for (int drawn = 0; drawn < kTossCardsFromTheDeck; ++drawn) {
    tossDeck.push_back(GetRandomCard(random));
  }
}

void GameState::InitNewRoundState(engine::RandomSource& random,
                                  const std::function<void(const QString&)>& log_error) {
  if (log_error) log_error("isTakecard false");
  currentState = kWaiting;
  currentRound = 0;
  totalPot = 0;
  gameStartTime = 0;
  isTakeCard = false;
  TakenCard = {};
  canPickJokerCard = false;
  winnerPlayerID.clear();
  NewDeck(random);
  // Must come before the resets, which put disconnectTime back to -1 and would keep the seats of
  // those who have gone.
  std::erase_if(players, [](const PlayerState& seat) { return seat.disconnectTime > 0; });
  for (PlayerState& seat : players) seat.ResetState();
  // A lone seat goes back to the waiting list, already reset; with someone else waiting it keeps
  // its place.
  if (players.size() == 1 && waitingPlayers.empty()) {
    waitingPlayers.push_back(std::move(players.front()));
    players.clear();
  }
  currentMatchToken.clear();
}

CardData GameState::GetRandomCard(engine::RandomSource& random) {
  if (currentDeck.empty()) NewDeck(random);
  return TakeRandom(currentDeck, random);
}

CardData GameState::GetRandomTossCard(engine::RandomSource& random) {
  if (tossDeck.empty()) NewDeck(random);
  return TakeRandom(tossDeck, random);
}

bool GameState::MayTakeWildFirstCard() const {
  if (opencard.empty()) return false;
  // The pile's top is its back, so front() is the first card that was opened.
  const int rank = opencard.front().rankCard;
  return rank == wildRank() || (rank == kAce && wildRank() == kPrintedJoker);
}

bool GameState::CanPickOpenCard() const {
  return !opencard.empty() && (canPickJokerCard || !IsWild(opencard.back()));
}

// Takes index 0, the same card that the computer player weighs before it picks.
CardData GameState::GetCard(engine::RandomSource& random) {
  if (currentDeck.empty()) NewDeck(random);
  CardData card = currentDeck.front();
  currentDeck.erase(currentDeck.begin());
  return card;
}

CardData GameState::GetNextOpenCard() const {
  if (opencard.empty()) return {};
  return opencard.size() == 1 ? opencard.back() : opencard[opencard.size() - 2];
}

// Searches the lookup pack rather than the closed deck, so a card that has been drawn is still
// found.
std::optional<CardData> GameState::GetCardDataFor(int suit, int rank) const {
  const auto found = std::ranges::find_if(_currentDeckTemp, [&](const CardData& card) {
    return card.Suit() == suit && card.rankCard == rank;
  });
  if (found == _currentDeckTemp.end()) return std::nullopt;
  return *found;
}

PlayerState* GameState::Seat(const QString& id) {
  return Find(players, id);
}

const PlayerState* GameState::Seat(const QString& id) const {
  return Find(players, id);
}

PlayerState* GameState::Waiting(const QString& id) {
  return Find(waitingPlayers, id);
}

bool GameState::Holds(const QString& id) const {
  return Find(players, id) || Find(waitingPlayers, id);
}

PlayerState* GameState::OnTurn() {
  const auto found = std::ranges::find_if(players, &PlayerState::isMyTurn);
  return found == players.end() ? nullptr : &*found;
}

const PlayerState* GameState::OnTurn() const {
  const auto found = std::ranges::find_if(players, &PlayerState::isMyTurn);
  return found == players.end() ? nullptr : &*found;
}

PlayerState* GameState::TossWinner() {
  return const_cast<PlayerState*>(std::as_const(*this).TossWinner());
}

const PlayerState* GameState::TossWinner() const {
  const PlayerState* winner = nullptr;
  for (const PlayerState& seat : players) {
    if (seat.isSpectator || seat.currentState != kPlaying) continue;
    // A later seat must beat the best so far to replace it.
    if (!winner || WinsToss(seat.tossCard, winner->tossCard)) winner = &seat;
  }
  return winner;
}

int GameState::ActiveCount() const {
  // Counts every seat that has not dropped, spectators and waiting seats included.
  return static_cast<int>(std::ranges::count(players, false, &PlayerState::hasDrop));
}

}  // namespace rummy::practice
