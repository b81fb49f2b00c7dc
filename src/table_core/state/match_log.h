// The rows in which the backend records what happened in a match.
#pragma once

#include <QString>

#include "platform/json/record.h"

namespace rummy {

enum class MatchLogType {
  Transaction,
  First_Drop,
  Mid_Drop,
  Get_Card_From_Opendeck,
  Get_Card_From_Closedeck,
  DiscardCard,
  FinishCard,
  DeclareWin,
  DeclareLose,
  DeclareFailed,
  Elimination,
  Accept_Split,
  Winner,
  Accept_Rejoin,
  Denail_Rejoin,
  Alert,
  PlayerScore,
};

// The member's name: a row's kind never travels as a number.
QString NameOf(MatchLogType type);

struct MatchLog {
  QString playerId{};
  QString amount{};
  QString details{};
  bool isBot = false;

  JSON_FIELDS(playerId, amount, details, isBot)
  bool operator==(const MatchLog&) const = default;
};

}  // namespace rummy
