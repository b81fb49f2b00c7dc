// One seat of a table, or one place on its waiting list.
#pragma once

#include <QString>
#include <vector>

#include "platform/json/record.h"
#include "table_core/rules/card.h"
#include "table_core/rules/card_group.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy {

enum class SeatState {
  Idle = 0,
  Playing = 1,
  Winner = 4,
  Declared = 5,  // The shower while the show is open, or a loser who has declared.
  FirstDrop = 8,
  MiddleDrop = 9,
  WrongShow = 10,
};

inline constexpr int kLives = 2;
inline constexpr double kNever = -1;

// Who sits in a seat, and the table's copy of their balances.
struct PlayerData {
  QString playerID{};
  QString playerName{};
  bool isBot = false;
  QString profilePicURL{};
  int avatarIndex = 0;
  double gold = 0;    // Cash.
  double silver = 0;  // Practice chips.
  double money = 0;   // Whichever of the two this table is played for.
  float currentBootPlayer = 0;
  int experience = 0;
  bool isDoubleBoot = false;
  bool isSeenCard = false;
  int trophyVal = 0;
  int gamesPlayed = 0;
  int gamesWon = 0;
  float totalWinnings = 0;

  JSON_FIELDS(playerID, playerName, isBot, profilePicURL, avatarIndex, gold, silver, money,
              currentBootPlayer, experience, isDoubleBoot, isSeenCard, trophyVal, gamesPlayed,
              gamesWon, totalWinnings)
  bool operator==(const PlayerData&) const = default;
};

struct PlayerState {
  int myIndex = 0;  // The position on the screen, not in the turn order.
  PlayerData playerData{};
  int lives = kLives;  // Time-outs left before the seat is dropped.
  bool isMyTurn = false;
  bool hasDrop = false;
  double CurrentGameSpend = 0;
  SeatState currentState = SeatState::Idle;
  int cardStrength = -1;
  CardData tossCard{};
  double myTurnTime = kNever;
  double disconnectTime = kNever;
  int turnCount = 0;
  bool isSpectator = false;
  double amountLost = 0;
  double amountWon = 0;
  CardList currentCards{};  // The hand, and one more slot for the picked card.
  CardList currentCardsTemp{};
  GroupList declaredDeck{};
  GroupList declaredDeckTemp{};  // The groups before the pick, which a time-out restores.
  int point = 0;
  int pointTemp = 0;  // Likewise the points.
  int totalPoints = 0;
  std::vector<int> points{};
  float splitAmount = 0;
  bool hasAccept = false;
  bool isActive = false;  // Answered the last activity check.

  JSON_FIELDS(myIndex, playerData, lives, isMyTurn, hasDrop, CurrentGameSpend, currentState,
              cardStrength, tossCard, myTurnTime, disconnectTime, turnCount, isSpectator,
              amountLost, amountWon, currentCards, currentCardsTemp, declaredDeck, declaredDeckTemp,
              point, pointTemp, totalPoints, points, splitAmount, hasAccept, isActive)
  bool operator==(const PlayerState&) const = default;

  const QString& Id() const { return playerData.playerID; }
  const QString& Name() const { return playerData.playerName; }
  bool IsBot() const { return playerData.isBot; }

  // Still in the round, with nothing declared.
  bool IsPlaying() const { return currentState == SeatState::Playing && !hasDrop; }

  // What dropping now costs: less until the seat's second turn begins.
  bool IsFirstDrop() const { return turnCount < 2; }
  int DropPoints() const { return IsFirstDrop() ? 20 : 40; }

  const CardList& GetCurrentCards() const { return currentCards; }

  // The cards held, without the empty slots.
  CardList Hand() const { return WithoutBlanks(currentCards); }
  // Lays `cards` out in `cardCount` + 1 slots; the last stays blank until the seat picks a card.
  void SetHand(CardList cards, int cardCount);
  // Makes `groups` the hand, its arrangement, and what a time-out goes back to.
  void SetGroups(GroupList groups, int cardCount = kCardCount);
  // The same, charging what the groups make, so that a loser always pays for the hand it shows.
  void SetJudgedHand(JudgedHand hand, int cardCount);

  // Clears the seat for a new round; `newMatch` clears its totals too.
  void ResetState(bool newMatch);
  void SetMyTurn(bool onTurn, double now);
};

std::vector<QString> IdsOf(const std::vector<PlayerState>& seats);

}  // namespace rummy
