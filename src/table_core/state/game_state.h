// The whole state of one table. The server owns it; every phone holds a decoded copy.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/engine/random.h"
#include "platform/json/record.h"
#include "table_core/rules/card.h"
#include "table_core/state/player_state.h"
#include "table_core/state/table_choice.h"

namespace rummy {

// A round runs Waiting, Countdown, Toss, Turns (with Reshuffle and Show in between), Result.
enum class TablePhase {
  Waiting = 0,
  Countdown = 1,
  Turns = 2,
  Toss = 3,
  Result = 4,
  Show = 5,
  Reshuffle = 6,
};

struct GameState {
  static constexpr int deckCount = 4 * 13;

  std::vector<PlayerState> players{};  // The seats, in turn order.
  std::vector<PlayerState> waitingPlayers{};
  std::vector<QString> removedPlayers{};  // Due to leave when the seats next open.
  RummyGameData gameController{};
  QString GameCreatePlayerID{};
  TablePhase currentState = TablePhase::Waiting;
  double gameStartTime = 0;  // When the phase, or the open offer, began.
  double gameEndTime = 0;    // When the last declaration was in.
  int gameStartPlayerIndex = 0;
  float currentCallAmount = 0;
  double totalPot = 0;
  CardData jockerCard{};
  CardList currentDeck{};  // The closed deck, top first.
  CardList tossDeck{};
  CardList opencard{};  // The open pile, top last.
  int currentRound = 0;
  QString botPlayerId{};
  QString currentMatchToken{};
  bool isTakeCard = false;
  CardData TakenCard{};
  CardData FinishCard{};
  int botCount = 0;
  bool hasBot = false;
  QString winnerPlayerID{};
  bool canPickJokerCard = false;
  double lastActive = 0;
  int gameId = 1;
  int dealCount = 0;
  int currentDeal = 0;  // From 1; raised as soon as a round's result begins.
  int poolPoint = 0;
  bool hasRejoin = false;
  bool hasSplitAmount = false;
  int rejoinPoint = 0;
  int updateCount = 0;
  int playerCount = 0;

  JSON_FIELDS(players, waitingPlayers, removedPlayers, gameController, GameCreatePlayerID,
              currentState, gameStartTime, gameEndTime, gameStartPlayerIndex, currentCallAmount,
              totalPot, jockerCard, currentDeck, tossDeck, opencard, currentRound, botPlayerId,
              currentMatchToken, isTakeCard, TakenCard, FinishCard, botCount, hasBot,
              winnerPlayerID, canPickJokerCard, lastActive, gameId, dealCount, currentDeal,
              poolPoint, hasRejoin, hasSplitAmount, rejoinPoint, updateCount, playerCount)
  bool operator==(const GameState&) const = default;

  // People. A pointer is good until a list next changes; it is null when nobody fits.

  PlayerState* FindSeat(const QString& id);
  const PlayerState* FindSeat(const QString& id) const;
  PlayerState* FindPlayer(const QString& id);  // Seated or waiting.
  const PlayerState* FindPlayer(const QString& id) const;
  bool FindPlayerInGame(const QString& id) const { return FindPlayer(id) != nullptr; }
  // A blank record for a stranger.
  const PlayerState& GetPlayerState(const QString& id) const;
  // The position in `players`, or -1.
  int GetPlayerIndex(const QString& id) const;
  // The seated, then the waiting.
  std::vector<QString> PlayerIds() const;
  std::vector<QString> GetBotList() const;

  int Occupied() const { return static_cast<int>(players.size() + waitingPlayers.size()); }
  // Connected people, seated or waiting.
  int GetPlayerCount() const;
  int GetBotCountInGame(bool seatedOnly = false) const;
  int GetActivePlayerCount() const;
  int GetActiveRealPlayerCount() const;
  // The last seat that has not dropped, or else the first seat. Someone must be seated.
  PlayerState& GetActivePlayerState();
  // The lowest free position on the screen, or -1.
  int getUiIndex() const;

  PlayerState* SeatOnTurn();
  const PlayerState* SeatOnTurn() const;
  int GetCurrentPlayingPlayerIndex() const;
  QString GetCurrentPlayingPlayerID() const;

  void AddPlayerToRemoveList(const QString& id);
  void RemovePlayerFromRemoveList(const QString& id);

  // The match.

  int WildRank() const { return jockerCard.rankCard; }
  // Every Points round is a match of its own.
  bool IsFirstDeal() const { return gameController.IsPoints() || currentDeal == 1; }
  bool IsDealsMatchOver() const { return gameController.IsDeals() && currentDeal == dealCount + 1; }
  // At most one seat is still under the pool's limit.
  bool IsPoolMatchOver() const;
  // People come and go only before a match is dealt.
  bool AreSeatsOpen() const;
  bool HasEnoughPlayers() const;
  bool IsEliminated(const PlayerState& seat) const;
  bool RemovePlayerForInSuffientBalance(const PlayerState& seat) const;

  void InitNewRoundState(bool newMatch, engine::RandomSource& random);

  // Cards. Reading or taking from an empty list throws std::out_of_range and changes nothing.

  // Leaves the closed deck unshuffled, and seven of its cards out of play in the toss deck.
  void NewDeck(engine::RandomSource& random);
  CardData GetRandomCard(engine::RandomSource& random);
  CardData GetRandomTossCard(engine::RandomSource& random);
  CardData GetCard();
  CardData GetCloseCard() const;
  CardData GetOpenCard() const;
  std::optional<CardData> GetNextOpenCard() const;
  void TakeCloseCard();
  void TakeOpenCard();
  void PutOnOpenPile(CardData card, const QString& playerId);
  // A wild card may be taken from the open pile only with the first pick of a round.
  bool CanPickOpenCard() const;
  // Turns the open pile, but for its top card, into the closed deck.
  void RefillClosedDeck(engine::RandomSource& random);
  // The server shows no card face down or up on its own, so there is nothing to close.
  void CloseAllCards() {}
};

}  // namespace rummy
