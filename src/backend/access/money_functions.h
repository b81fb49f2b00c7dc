// The cloud functions that move money and count games.
#pragma once

#include "backend/access/data_access.h"
#include "table_core/state/table_choice.h"

namespace rummy {

// One player's part in one match.
struct MatchSeat {
  QString playerID;
  QString matchToken;  // Empty when the match could not be recorded.
  CashType cash = CashType::SILVER;
  bool hasBot = false;  // The table has at least one computer player.
};

// How one call ends. Calls with the same `requestId` are applied once.
struct MoneyCall {
  SuccessAction successAction;
  FailureAction failureAction;
  QString requestId;
};

class MoneyFunctions {
 public:
  MoneyFunctions(BackendLink& link, DataAccess& data) : link_(link), data_(data) {}

  // The bot flags are 1 when the table has at least one computer player, else 0. `call` holds
  // the success and failure actions, and the request id under which a repeat is applied once.
  void AddAmountToOpponentECS(double amount, const QString& playerID, const QString& matchToken,
                              int isBotInGame, const MoneyCall& call, CashType cash);
  void SubtractAmountFromOpponentECS(double amount, const QString& playerID,
                                     const QString& matchToken, int botInGame,
                                     const MoneyCall& call, CashType cash);
  void AddWinningAmountOpponentECS(double winAmount, double spendAmount, const QString& playerID,
                                   const QString& matchToken, int botInGame, const MoneyCall& call,
                                   CashType cash);
  // Under the table server's own session, so the player whose statistics these are is named.
  void UpdateStaticsECS(double winAmount, double spentAmount, int botInGame, const MoneyCall& call,
                        CashType cash, const QString& playerID);

  // These concern the session's own wallet, whose new values are loaded into the player record.
  void AddAmountToUserECS(double amount, const QString& matchToken, CashType cash,
                          const MoneyCall& call);
  void SubtractAmountFromUserECS(double amount, const QString& matchToken, CashType cash,
                                 const MoneyCall& call);
  void AddWinningAmountECS(double winAmount, double spendAmount, const QString& matchToken,
                           CashType cash, const MoneyCall& call);
  void AddSpinWheelBonus(double bonusAmount, const MoneyCall& call);

 private:
  void LogFlow(const QString& line) const;
  void RunPlain(const QString& name, const json::Node& argument, const MoneyCall& call);
  void RunAndReload(const QString& name, const json::Node& argument, const MoneyCall& call);
  void ReloadStatistics(const SuccessAction& done);

  BackendLink& link_;
  DataAccess& data_;
};

}  // namespace rummy
