// Keeps the tables' money and records in the game backend.
#pragma once

#include "backend/table/table_backend.h"
#include "table_core/server/table_ledger.h"

namespace rummy {

// Keeps nothing but a reference, so the backend must outlive the ledger.
class BackendLedger final : public TableLedger {
 public:
  explicit BackendLedger(TableBackend& backend) : backend_(backend) {}

  // `answer` gets true once the backend reports the debit done, and false on an error of whatever
  // kind.
  void SubtractFromCoinsOpponent(double amount, const LedgerAccount& account,
                                 DebitAnswer answer) override;
  void AddToCoinsOpponent(double amount, const LedgerAccount& account) override;
  void AddWinningAmountOpponent(double amount, double spent, const LedgerAccount& account) override;
  void UpdateMatchDetailsStatics(double won, double spent, const LedgerAccount& account) override;
  // `answer` gets the token and the `makeWin` flag as the backend gave them, or nullopt when the
  // creation failed; check before reading either.
  void CreateMatch(const RummyGameData& choice, bool hasBot, MatchAnswer answer) override;
  void AddMatchPlayers(const QString& token, const QStringList& playerIds) override;
  void SetMatchLogs(const QString& gameTocken, const QString& actionName, const MatchLog& row,
                    int round) override;

 private:
  TableBackend& backend_;
};

}  // namespace rummy
