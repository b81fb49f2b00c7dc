/*
 * Forwards a table's ledger calls to the backend, turning the account into the seat record that
 * the backend takes. Where the table wants an answer, the backend's two callbacks, one for success
 * and one for failure, are folded into one: a bool for a debit, an optional match for a creation.
 * Credits, winnings and statistics are sent without a callback, so the table hears nothing of how
 * they fared.
 */
#include "session/server/backend_ledger.h"

#include "foundation/log/logger_utils.h"

namespace rummy {
namespace {

MatchSeat SeatOf(const LedgerAccount& account) {
  return {account.playerID, account.matchToken, account.cash, account.hasBot};
}

}  // namespace

void BackendLedger::SubtractFromCoinsOpponent(double amount, const LedgerAccount& account,
                                              DebitAnswer answer) {
  // The failure callback comes first in this call, while the match calls below take success first.
  // The error is dropped, and the table gets only false.
  backend_.SubtractFromCoinsOpponent(
      amount, SeatOf(account), [answer](const BackendControllerError&) { answer(false); },
      [answer] { answer(true); });
}

void BackendLedger::AddToCoinsOpponent(double amount, const LedgerAccount& account) {
  backend_.AddToCoinsOpponent(amount, SeatOf(account));
}

void BackendLedger::AddWinningAmountOpponent(double amount, double spent,
                                             const LedgerAccount& account) {
  backend_.AddWinningAmountOpponent(amount, spent, SeatOf(account));
}

void BackendLedger::UpdateMatchDetailsStatics(double won, double spent,
                                              const LedgerAccount& account) {
  backend_.UpdateMatchDetailsStatics(won, spent, SeatOf(account));
}

void BackendLedger::CreateMatch(const RummyGameData& choice, bool hasBot, MatchAnswer answer) {
  backend_.MatchCreateECS(
      choice, hasBot,
      [answer](const QString& token, bool makeWin) {
        answer(CreatedMatch{token, makeWin});
      },
      [answer] { answer(std::nullopt); });
}

void BackendLedger::AddMatchPlayers(const QString& token, const QStringList& playerIds) {
  backend_.AddMatchPlayersECS(token, playerIds);
}

// Only the cloud road tells how a row fared, and then only the log hears of it.
void BackendLedger::SetMatchLogs(const QString& gameTocken, const QString& actionName,
                                 const MatchLog& row, int round) {
  // Built now and captured by value, since `row` may be gone when an answer comes. Action Drop,
  // player 17 and amount 40 give Drop_17_40.
  const QString name = actionName + '_' + row.playerId + '_' + row.amount;
  // The callbacks hold the scene by reference, so it must outlive them.
  const engine::Scene& scene = backend_.scene();
  backend_.SetMatchLogs(
      gameTocken, actionName, json::ToJsonText(row), row.isBot, round,
      [&scene, name] { LoggerUtils::Log(scene, name + "_MatchLog Updated"); },
      [&scene, name](const BackendControllerError&) {
        LoggerUtils::Log(scene, name + "_MatchLog Failed To Update");
      });
}

}  // namespace rummy
