// The double-entry ledger: money only ever moves from one place to another.
#pragma once

#include <QStringList>
#include <map>
#include <vector>

#include "services/context.h"
#include "services/money/paise.h"

namespace rummy::services {

enum class Currency { Cash = 0, Chips = 1 };

// A player keeps cash in two purses, because only winnings can be withdrawn.
enum class Purse { Deposits = 0, Winnings = 1, Chips = 2, Cash = 3 };

// The purse of a pot or of the house, which hold one of each currency; and the currency of any
// purse, cash for every purse of cash.
inline Purse PurseOf(Currency currency) {
  return currency == Currency::Cash ? Purse::Cash : Purse::Chips;
}
inline Currency CurrencyOf(Purse purse) {
  return purse == Purse::Chips ? Currency::Chips : Currency::Cash;
}

// Somewhere money can lie.
struct Place {
  static Place Wallet(const QString& player, Purse purse) { return {player, purse}; }
  static Place Pot(const QString& match_token, Currency currency);
  // Stakes the computer players, pays bonuses and keeps the commission.
  static Place House(Currency currency);
  // The banks that deposits come from and withdrawals go to.
  static Place Outside();

  bool IsWallet() const { return !holder.startsWith('@'); }

  QString holder;
  Purse purse;
};

struct Transfer {
  Place from;
  Place to;
  Paise paise;
};

class Ledger {
 public:
  explicit Ledger(Context& context) : context_(context) {}

  // Books the transfers as one movement, all or none. Refuses to overdraw a wallet or a pot, but
  // for the rounding of a split prize.
  void Move(const QString& reason, const QString& reference,
            std::initializer_list<Transfer> transfers);
  void Move(const QString& reason, const QString& reference,
            const std::vector<Transfer>& transfers);

  Paise Balance(const Place& place);
  // What lies in the pots that are not empty, by match token.
  std::map<QString, Paise> Pots(Currency currency);

  // Checks every balance against its postings and every movement against itself. Returns one
  // line for each fault found.
  QStringList Audit();

 private:
  void Post(qint64 movement, const Place& place, Paise paise);

  Context& context_;
};

}  // namespace rummy::services
