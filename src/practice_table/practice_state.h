// The whole state of one practice table, as every client keeps it and writes it back to the room.
// Fields and their order are the wire's: the room property "GameState" is this record's JSON.
#pragma once

#include <functional>

#include "platform/engine/random.h"
#include "table_core/rules/card_group.h"
#include "table_core/state/player_state.h"

namespace rummy::practice {

// The state codes of the table.
enum TablePhase { kWaiting = 0, kCountdown = 1, kTurns = 2, kTossAndDeal = 3, kResult = 4 };
// The state codes of a seat.
enum SeatPhase {
  kSeatWaiting = 0,
  kPlaying = 1,
  kWinner = 4,
  kDeclared = 5,
  kFirstDrop = 8,
  kMiddleDrop = 9,
  kWrongShow = 10,
};

struct PlayerState {
  PlayerData playerData;
  int lives = 2;
  bool isMyTurn = false;
  double CurrentGameSpend = 0;
  bool hasDrop = false;
  int currentState = kSeatWaiting;
  int cardStrength = -1;
  CardData tossCard;
  double myTurnTime = -1;
  double disconnectTime = -1;
  int turnCount = 0;
  bool isSpectator = false;
  double amountLost = 0;
  double amountWon = 0;
  // The seat's hand: 13 dealt cards and a slot for the card taken on a turn.
  CardList currentCards;
  GroupList declaredDeck;
  GroupList declaredDeckTemp;
  int point = 0;
  int pointTemp = 0;
  JSON_FIELDS(playerData, lives, isMyTurn, CurrentGameSpend, hasDrop, currentState, cardStrength,
              tossCard, myTurnTime, disconnectTime, turnCount, isSpectator, amountLost, amountWon,
              currentCards, declaredDeck, declaredDeckTemp, point, pointTemp)
  bool operator==(const PlayerState&) const = default;

  const QString& id() const { return playerData.playerID; }
  void ResetState();
  void SetMyTurn(bool flag, double now);
  CardList Hand() const { return WithoutBlanks(currentCards); }
  bool IsStillPlaying() const { return currentState == kPlaying && !hasDrop; }
};

struct GameState {
  static constexpr int deckCount = 52;

  std::vector<PlayerState> players;
  std::vector<PlayerState> waitingPlayers;
  QStringList removedPlayers;
  int currentState = kWaiting;
  double gameStartTime = 0;
  int gameStartPlayerIndex = 0;
  float currentCallAmount = 0;
  double totalPot = 0;
  CardData jockerCard;
  CardList currentDeck;
  CardList tossDeck;
  CardList _currentDeckTemp;
  CardList opencard;
  int currentRound = 0;
  QString botPlayerId;
  QString currentMatchToken;
  bool isTakeCard = false;
  CardData TakenCard;
  int botCount = 0;
  bool hasBot = false;
  QString winnerPlayerID;
  bool canPickJokerCard = false;
  JSON_FIELDS(players, waitingPlayers, removedPlayers, currentState, gameStartTime,
              gameStartPlayerIndex, currentCallAmount, totalPot, jockerCard, currentDeck, tossDeck,
              _currentDeckTemp, opencard, currentRound, botPlayerId, currentMatchToken, isTakeCard,
              TakenCard, botCount, hasBot, winnerPlayerID, canPickJokerCard)
  bool operator==(const GameState&) const = default;

  // Writes its line to `log_error`.
  void InitNewRoundState(engine::RandomSource& random,
                         const std::function<void(const QString&)>& log_error = {});
  void NewDeck(engine::RandomSource& random);
  CardData GetRandomCard(engine::RandomSource& random);
  CardData GetRandomTossCard(engine::RandomSource& random);
  // The top of the closed deck, taken off it; a table without a deck gets its decks first.
  CardData GetCard(engine::RandomSource& random);
  // The cut joker and the other cards need nothing more here once drawn.
  void SetCurrentDeckJokerNClone() {}
  void CloseAllCards() {}
  // The card under the top of the open pile; the top itself when it is the only one.
  CardData GetNextOpenCard() const;
  std::optional<CardData> GetCardDataFor(int suit, int rank) const;

  int wildRank() const { return jockerCard.rankCard; }
  bool IsWild(const CardData& card) const { return card.IsJokerCard(wildRank()); }
  // Whether the first open card of a game may be taken although it is wild: only when it has
  // the cut joker's rank, or is an Ace under a printed joker. A printed joker stays where it is.
  bool MayTakeWildFirstCard() const;
  // Whether the top of the open pile may be picked: a wild card only while the first may be.
  bool CanPickOpenCard() const;

  // Null when no list holds the id.
  PlayerState* Seat(const QString& id);
  const PlayerState* Seat(const QString& id) const;
  PlayerState* Waiting(const QString& id);
  bool Holds(const QString& id) const;
  // The first seat on turn.
  PlayerState* OnTurn();
  const PlayerState* OnTurn() const;
  // The dealt seat whose toss card is best, which plays first; null when none is dealt in.
  PlayerState* TossWinner();
  const PlayerState* TossWinner() const;
  int ActiveCount() const;
};

}  // namespace rummy::practice
