// Every movement of money at a table: the pot, the seat's copy of its balances, the match log and
// the ledger change together here.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "table_core/server/table.h"

namespace rummy {

struct Debit {
  QString playerId;
  std::optional<bool> taken;  // Nothing until the ledger has answered.
};

// Let go of an unanswered debit, and whatever the ledger takes for it later is given back.
using PendingDebit = std::shared_ptr<const Debit>;

class Cashier {
 public:
  explicit Cashier(Table& table) : table_(table) {}

  // Both ask for the table's entry, which joins the pot once the ledger has taken it.
  PendingDebit GetBootAmount(double amount, const QString& playerId);
  PendingDebit GetRejoinAmount(double amount, const QString& playerId, engine::Action onTaken);
  // Ends when all are answered, or when the ledger has been silent too long.
  static engine::Routine AwaitAnswers(std::vector<PendingDebit> debits);

  // Gives back from the pot a part of the seat's entry, or all of it.
  void AddRemainingAMount(double amount, const QString& playerId);
  // In Points, gives a loser back what its points did not cost.
  void RefundLoser(PlayerState& seat);
  // Credits `amount` less the commission.
  void AddWinningAmount(double amount, const QString& playerId);
  // Counts a lost match in the player's statistics.
  void RecordLoss(const QString& playerId);

  // For a table that ends before its pot is paid out: gives each player back what they put in and
  // have not had back, and takes nothing from then on.
  void GiveBackAll();
  double Held(const QString& playerId) const {
    return held_.contains(playerId) ? held_.at(playerId) : 0;
  }

 private:
  PendingDebit Charge(double amount, const QString& playerId, const QString& details,
                      engine::Action onTaken);
  void Book(double amount, const QString& playerId, const QString& details);
  void ChangeBalance(PlayerState& seat, double amount) const;
  LedgerAccount AccountOf(const QString& playerId) const;

  Table& table_;
  // What each player has in the pot, until a win pays it out.
  std::map<QString, double> held_;
  std::shared_ptr<bool> taking_ = std::make_shared<bool>(true);
};

}  // namespace rummy
