// The money of the tables: entries into a match's pot, refunds and wins out of it.
#pragma once

#include "services/players/accounts.h"
#include "services/players/player_data.h"

namespace rummy::services {

// One seat's part in one match. The token is empty when the match could not be recorded.
struct Stake {
  QString player;
  QString match_token;
  Currency currency;
};

class TableMoney {
 public:
  // The ids of computer players begin like this. The house stakes them and takes their wins.
  static constexpr char kBotPrefix[] = "bot ";
  // What the house keeps of every gross win.
  static constexpr int kCommissionPercentage = 2;

  TableMoney(Context& context, Accounts& accounts, Ledger& ledger, PlayerData& data)
      : db_(context.db), accounts_(accounts), ledger_(ledger), data_(data) {}

  // Each of the next three refuses a match whose entries were given back, which is over.
  //
  // Cash is taken from the deposits first. Refuses a banned player and an overdraft.
  void TakeEntry(const Stake& stake, Paise amount);
  // Returns cash to the purses that the entry came from, winnings first.
  void Refund(const Stake& stake, Paise amount);
  // The house keeps its commission from the gross amount.
  void PayWin(const Stake& stake, Paise gross);
  void CountGame(const QString& player, bool won);

 private:
  void RequireOpen(const Stake& stake);
  // The player's purse for this currency, or the house for a computer player.
  Place PurseOf(const Stake& stake, Purse cash_purse);
  Transfer GatherPot(const Stake& stake, Paise needed);
  Paise ReleaseStakedWinnings(const Stake& stake, Paise at_most);

  Database& db_;
  Accounts& accounts_;
  Ledger& ledger_;
  PlayerData& data_;
};

}  // namespace rummy::services
