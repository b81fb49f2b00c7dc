/*
 * Looks up the people of one table, answers questions about its match, and moves its cards between
 * piles. Lookups return pointers into `players` or `waitingPlayers`, and the index getters turn
 * such pointers into positions. InitNewRoundState resets the table and has NewDeck build the
 * closed and toss decks. Picks then go into TakenCard, discards onto the open pile, and
 * RefillClosedDeck feeds that pile back. The card methods check neither phase nor turn, which is
 * left to the caller.
 */
#include "table_core/state/game_state.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "table_core/rules/deck.h"

namespace rummy {
namespace {

constexpr int kCardsOutOfPlay = 7;
// Stands in `poolPoint` or `dealCount` when the mode has no such limit, so test the mode before
// comparing against either.
constexpr int kNotInThisMode = -2;

template <typename Seats, typename Predicate>
auto* FirstWhere(Seats& seats, Predicate predicate) {
  const auto found = std::ranges::find_if(seats, predicate);
  return found == seats.end() ? nullptr : &*found;
}

template <typename Seats>
auto* WithId(Seats& seats, const QString& id) {
  return FirstWhere(seats, [&](const PlayerState& seat) { return seat.Id() == id; });
}

template <typename Predicate>
int CountWhere(const std::vector<PlayerState>& seats, Predicate predicate) {
  return static_cast<int>(std::ranges::count_if(seats, predicate));
}

// Subtracts addresses, so `seat` must be null or point into `seats` itself; a pointer to a waiting
// player would give a meaningless number.
int IndexIn(const std::vector<PlayerState>& seats, const PlayerState* seat) {
  return seat ? static_cast<int>(seat - seats.data()) : -1;
}

}  // namespace

PlayerState* GameState::FindSeat(const QString& id) {
  return WithId(players, id);
}

const PlayerState* GameState::FindSeat(const QString& id) const {
  return WithId(players, id);
}

PlayerState* GameState::FindPlayer(const QString& id) {
  // Casting the const away is allowed because this overload runs on a non-const object; as_const
  // only selects the shared search.
  return const_cast<PlayerState*>(std::as_const(*this).FindPlayer(id));
}

const PlayerState* GameState::FindPlayer(const QString& id) const {
  const PlayerState* seat = FindSeat(id);
  return seat ? seat : WithId(waitingPlayers, id);
}

const PlayerState& GameState::GetPlayerState(const QString& id) const {
  // One blank record serves every failed lookup, so the returned reference stays valid even when
  // nobody matches.
  static const PlayerState kStranger;
  const PlayerState* player = FindPlayer(id);
  return player ? *player : kStranger;
}

int GameState::GetPlayerIndex(const QString& id) const {
  return IndexIn(players, FindSeat(id));
}

std::vector<QString> GameState::PlayerIds() const {
  std::vector<QString> ids = IdsOf(players);
  std::ranges::move(IdsOf(waitingPlayers), std::back_inserter(ids));
  return ids;
}

std::vector<QString> GameState::GetBotList() const {
  std::vector<QString> ids = PlayerIds();
  std::erase_if(ids, [this](const QString& id) { return !GetPlayerState(id).IsBot(); });
  return ids;
}

int GameState::GetPlayerCount() const {
  // A negative `disconnectTime` is kNever, meaning the player is connected.
  const auto counts = [](const PlayerState& p) { return !p.IsBot() && p.disconnectTime < 0; };
  return CountWhere(players, counts) + CountWhere(waitingPlayers, counts);
}

int GameState::GetBotCountInGame(bool seatedOnly) const {
  return CountWhere(players, &PlayerState::IsBot) +
         (seatedOnly ? 0 : CountWhere(waitingPlayers, &PlayerState::IsBot));
}

int GameState::GetActivePlayerCount() const {
  return CountWhere(players, std::not_fn(&PlayerState::hasDrop));
}

int GameState::GetActiveRealPlayerCount() const {
  return CountWhere(players, [](const PlayerState& p) { return !p.hasDrop && !p.IsBot(); });
}

PlayerState& GameState::GetActivePlayerState() {
  // Searches from the back: with seats dropped, active, dropped it returns the middle one. When
  // one player is left, as when PassTurn ends a round, the direction makes no difference.
  const auto undropped =
      std::find_if(players.rbegin(), players.rend(), std::not_fn(&PlayerState::hasDrop));
  return undropped != players.rend() ? *undropped : players.at(0);
}

int GameState::getUiIndex() const {
  for (int index = 0; index < kMaxSeats; ++index) {
    // Waiting players hold screen positions too, so both lists are searched. With 0, 1 and 3
    // taken, the result is 2.
    const auto sits_there = [=](const PlayerState& player) { return player.myIndex == index; };
    if (!FirstWhere(players, sits_there) && !FirstWhere(waitingPlayers, sits_there)) return index;
  }
  return -1;
}

PlayerState* GameState::SeatOnTurn() {
  return FirstWhere(players, &PlayerState::isMyTurn);
}

const PlayerState* GameState::SeatOnTurn() const {
  return FirstWhere(players, &PlayerState::isMyTurn);
}

int GameState::GetCurrentPlayingPlayerIndex() const {
  return IndexIn(players, SeatOnTurn());
}

QString GameState::GetCurrentPlayingPlayerID() const {
  const PlayerState* seat = SeatOnTurn();
  return seat ? seat->Id() : QString();
}

void GameState::AddPlayerToRemoveList(const QString& id) {
  if (std::ranges::count(removedPlayers, id) == 0) removedPlayers.push_back(id);
}

void GameState::RemovePlayerFromRemoveList(const QString& id) {
  std::erase(removedPlayers, id);
}

bool GameState::AreSeatsOpen() const {
  return IsFirstDeal() &&
         (currentState == TablePhase::Waiting || currentState == TablePhase::Countdown);
}

bool GameState::HasEnoughPlayers() const {
  // A Deals match needs its full player count, while the other modes start with two.
  return std::ssize(players) >=
         (gameController.IsDeals() ? gameController.CurrentGamePlayerCount : 2);
}

bool GameState::IsEliminated(const PlayerState& seat) const {
  // Reaching the limit is enough: with a `poolPoint` of 101, a total of 100 stays in and 101 is
  // out. Without the mode test, the -2 of other modes would eliminate everybody.
  return gameController.IsPool() && seat.totalPoints >= poolPoint;
}

bool GameState::IsPoolMatchOver() const {
  return gameController.IsPool() && std::ranges::count_if(players, [this](const PlayerState& seat) {
                                      return !IsEliminated(seat);
                                    }) <= 1;
}

bool GameState::RemovePlayerForInSuffientBalance(const PlayerState& seat) const {
  // A balance equal to the entry is enough. In Points mode IsFirstDeal always holds, so the
  // balance counts in every round.
  return IsFirstDeal() && seat.playerData.money < gameController.Entry();
}

void GameState::InitNewRoundState(bool newMatch, engine::RandomSource& random) {
  currentState = TablePhase::Waiting;
  gameStartTime = 0;
  isTakeCard = false;
  TakenCard = FinishCard = {};
  winnerPlayerID.clear();
  canPickJokerCard = true;
  hasRejoin = hasSplitAmount = false;
  NewDeck(random);
  for (PlayerState& seat : players) seat.ResetState(newMatch);
  // A lone seated player goes back to the waiting list, already reset, and `players` is left
  // empty. Pointers and indexes taken before this call no longer describe the seats.
  if (players.size() == 1 && waitingPlayers.empty()) players.swap(waitingPlayers);
  // Token, pot, deal number and limits carry over between the deals of one match.
  if (!newMatch) return;

  currentMatchToken.clear();
  totalPot = 0;
  currentDeal = 1;
  playerCount = gameController.CurrentGamePlayerCount;
  poolPoint = gameController.IsPool() ? gameController.poolPoint : kNotInThisMode;
  // Uses the `playerCount` set just above: two players play two deals, and IsDealsMatchOver turns
  // true when `currentDeal` reaches 3.
  dealCount = gameController.IsDeals() ? playerCount : kNotInThisMode;
}

void GameState::NewDeck(engine::RandomSource& random) {
  opencard.clear();
  currentDeck = BuildDecks(gameController.HasTwoSeats() ? 1 : 2);
  tossDeck = WholeSuit(CardSuit::Clubs);
  // These draws come out of `currentDeck`, so it must be built first.
  for (int i = 0; i < kCardsOutOfPlay; ++i) tossDeck.push_back(GetRandomCard(random));
}

CardData GameState::GetRandomCard(engine::RandomSource& random) {
  return TakeRandom(currentDeck, random);
}

CardData GameState::GetRandomTossCard(engine::RandomSource& random) {
  return TakeRandom(tossDeck, random);
}

CardData GameState::GetCard() {
  return TakeAt(currentDeck, 0);
}

CardData GameState::GetCloseCard() const {
  return currentDeck.at(0);
}

CardData GameState::GetOpenCard() const {
  // On an empty pile the unsigned subtraction wraps to a huge index, which makes at() throw. Only
  // the returned copy loses its `playerid`; the card in the pile keeps it.
  CardData card = opencard.at(opencard.size() - 1);
  card.playerid.clear();
  return card;
}

std::optional<CardData> GameState::GetNextOpenCard() const {
  if (opencard.size() == 1) return std::nullopt;
  return opencard.at(opencard.size() - 2);
}

void GameState::TakeCloseCard() {
  // The card is removed before the assignment, so a throw on an empty deck leaves TakenCard as it
  // was.
  TakenCard = GetCard();
}

void GameState::TakeOpenCard() {
  TakenCard = TakeAt(opencard, opencard.size() - 1);
}

void GameState::PutOnOpenPile(CardData card, const QString& playerId) {
  card.playerid = playerId;
  opencard.push_back(std::move(card));
}

bool GameState::CanPickOpenCard() const {
  // The emptiness test must come first, since back() on an empty pile is undefined.
  return !opencard.empty() && (canPickJokerCard || !opencard.back().IsJokerCard(WildRank()));
}

void GameState::RefillClosedDeck(engine::RandomSource& random) {
  // The card just under the top goes in last.
  while (opencard.size() > 1) {
    // The top card sits at size - 1, beyond the upper bound, so it stays on the pile. Drawing at
    // random while appending does the shuffling; with two cards left, index 0 is the only choice.
    const int index = random.Range(0, static_cast<int>(opencard.size()) - 2);
    currentDeck.push_back(TakeAt(opencard, index));
  }
}

}  // namespace rummy
