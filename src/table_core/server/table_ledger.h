// Where the money, the statistics and the records of a table's matches are kept.
#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "table_core/state/match_log.h"
#include "table_core/state/table_choice.h"

namespace rummy {

struct LedgerAccount {
  QString playerID;
  QString matchToken;  // Empty when the match could not be recorded.
  CashType cash = CashType::SILVER;
  bool hasBot = false;  // The table has a computer player.
};

struct CreatedMatch {
  QString token;
  bool makeWin = false;  // Computer players play at full strength.
};

// Each callback runs at most once, however late, and even when its table is gone by then.
class TableLedger {
 public:
  using DebitAnswer = std::function<void(bool taken)>;
  using MatchAnswer = std::function<void(std::optional<CreatedMatch>)>;

  virtual ~TableLedger() = default;

  virtual void SubtractFromCoinsOpponent(double amount, const LedgerAccount& account,
                                         DebitAnswer answer) = 0;
  // Gives back money that was paid in.
  virtual void AddToCoinsOpponent(double amount, const LedgerAccount& account) = 0;
  // `amount` is gross: the ledger keeps back the commission.
  virtual void AddWinningAmountOpponent(double amount, double spent,
                                        const LedgerAccount& account) = 0;
  virtual void UpdateMatchDetailsStatics(double won, double spent,
                                         const LedgerAccount& account) = 0;

  virtual void CreateMatch(const RummyGameData& choice, bool hasBot, MatchAnswer answer) = 0;
  virtual void AddMatchPlayers(const QString& token, const QStringList& playerIds) = 0;
  virtual void SetMatchLogs(const QString& token, const QString& action, const MatchLog& row,
                            int round) = 0;
};

}  // namespace rummy
