// The argument of each table-server script, written as JSON under the field names, in this order.
#pragma once

#include <QStringList>

#include "platform/json/record.h"

namespace rummy {

// This one carries no match token, unlike the other money arguments below. Each member name is
// also its JSON key, so renaming a member changes what the script is sent.
struct UpdateStaticsECSStruct {
  QString player_id;
  int cashType = 0;
  double winAmount = 0;
  double spendAmount = 0;
  int isBot = 0;

  JSON_FIELDS(player_id, cashType, winAmount, spendAmount, isBot)
};

// The player's key is `playerID` here but `player_id` in the statistics argument. The two
// spellings are separate keys and can't be swapped.
struct AddWinningAmountToOpponentECSStruct {
  int cashType = 0;
  QString playerID;
  double winAmount = 0;
  double spentAmount = 0;
  QString matchToken;
  int isBot = 0;

  JSON_FIELDS(cashType, playerID, winAmount, spentAmount, matchToken, isBot)
};

struct SubtractAmountFromOpponentECSStruct {
  int cashType = 0;
  QString playerID;
  double amount = 0;
  QString matchToken;
  int isBot = 0;

  JSON_FIELDS(cashType, playerID, amount, matchToken, isBot)
};

// Holds the same values as the debit above, yet under `player_id`, so one struct can't stand in
// for the other.
struct AddAmountToOpponentECSStruct {
  int cashType = 0;
  QString player_id;
  double amount = 0;
  QString matchToken;
  int isBot = 0;

  JSON_FIELDS(cashType, player_id, amount, matchToken, isBot)
};

// `is_master` starts at 1, so a caller that leaves it alone sends 1, not 0.
struct MatchLogsECSStruct {
  QString created_by;
  QString token;
  QString action;
  QString action_body;
  QString date_time;
  int is_master = 1;
  int isBot = 0;
  int currentRound = 0;

  JSON_FIELDS(created_by, token, action, action_body, date_time, is_master, isBot, currentRound)
};

struct MatchCreateECStruct {
  QString created_by;
  QString match_type;
  QString match_date_time;
  QString game_type;
  int cash_type = 0;
  int poolPoint = 0;
  int isBot = 0;

  JSON_FIELDS(created_by, match_type, match_date_time, game_type, cash_type, poolPoint, isBot)
};

// `players` is a list, so one call can name several players under one token.
struct MatchPlayersECStruct {
  QString created_by;
  QString token;
  QStringList players;
  QString date_time;

  JSON_FIELDS(created_by, token, players, date_time)
};

struct GetABotECStruct {
  QString currentPlayer;
  double potLimit = 0;
  QString gameName;
  QStringList botListInGame;

  JSON_FIELDS(currentPlayer, potLimit, gameName, botListInGame)
};

}  // namespace rummy
