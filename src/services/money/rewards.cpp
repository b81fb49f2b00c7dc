/*
 * Gives practice chips from the house for a daily claim or a referral, setting a mark in the
 * player's data before GiveChips books the gift, so that a repeated call meets the mark and is
 * refused.
 */
#include "services/money/rewards.h"

#include <QDateTime>

#include "services/refusal.h"

namespace rummy::services {
namespace {

constexpr Paise kDailyChips = 500 * kRupee;
constexpr Paise kReferralChips = 1000 * kRupee;

}  // namespace

void Rewards::ClaimDaily(const QString& player, bool doubled) {
  // Days change at midnight UTC wherever the player is, so claims just before and just after it
  // both succeed.
  const QString today =
      QDateTime::fromMSecsSinceEpoch(context_.Now(), Qt::UTC).date().toString(Qt::ISODate);
  if (data_.Get(player, Store::ReadOnly, "LastDailyClaim") == today) {
    throw Refusal{"Today's bonus was already claimed"};
  }
  data_.Set(player, Store::ReadOnly, "LastDailyClaim", today);
  GiveChips(player, doubled ? 2 * kDailyChips : kDailyChips, "daily bonus");
}

void Rewards::RedeemReferral(const QString& player, const QString& code) {
  if (!data_.Get(player, Store::User, "ReferredBy").isEmpty()) {
    throw Refusal{"A referral code was already used"};
  }
  // Put in capitals before the comparison, or players could redeem their own id typed in small
  // letters.
  const QString inviter = code.toUpper();
  if (inviter == player || !accounts_.IsPlayer(inviter)) throw Refusal{"Referral code invalid"};

  data_.Set(player, Store::User, "ReferredBy", inviter);
  // The statistic does the counting; the player's data receives its new total as text.
  data_.Set(inviter, Store::User, "ReferralCount",
            QString::number(data_.AddToStatistic(inviter, "ReferralCount", 1)));
  GiveChips(player, kReferralChips, "referral");
  GiveChips(inviter, kReferralChips, "referral");
}

void Rewards::GiveChips(const QString& player, Paise amount, const QString& reason) {
  ledger_.Move(reason, player,
               {{Place::House(Currency::Chips), Place::Wallet(player, Purse::Chips), amount}});
}

}  // namespace rummy::services
