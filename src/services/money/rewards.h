// Gifts of practice chips. The services fix every amount; none is ever cash.
#pragma once

#include "services/players/accounts.h"
#include "services/players/player_data.h"

namespace rummy::services {

class Rewards {
 public:
  Rewards(Context& context, Accounts& accounts, Ledger& ledger, PlayerData& data)
      : context_(context), accounts_(accounts), ledger_(ledger), data_(data) {}

  // Refuses a second claim on the same day.
  void ClaimDaily(const QString& player, bool doubled);
  // A player's referral code is their id. Each player redeems one code, and not their own.
  void RedeemReferral(const QString& player, const QString& code);
  void GiveChips(const QString& player, Paise amount, const QString& reason);

 private:
  Context& context_;
  Accounts& accounts_;
  Ledger& ledger_;
  PlayerData& data_;
};

}  // namespace rummy::services
