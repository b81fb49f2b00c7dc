// The daily bonus, reward statistics, referral codes and a new player's data.
#pragma once

#include "backend/access/data_access.h"

namespace rummy {

class Rewards {
 public:
  Rewards(BackendLink& link, DataAccess& data) : link_(link), data_(data) {}

  void ValidateDailyBonusRewardsECS(bool isMultipled, SuccessAction successAction,
                                    FailureAction failureAction);
  void UpdateRewardStaticsECS(SuccessAction successAction, FailureAction failureAction);
  void ValidateReferralCode(const QString& referralCode, SuccessAction successAction,
                            FailureAction failureAction);
  void InitPlayerData(SuccessAction onSuccess, FailureAction onFailed);

 private:
  BackendLink::OnResult AfterSettling(BackendLink::OnResult action);
  void LoadRewardedVideoCount(const SuccessAction& done);

  BackendLink& link_;
  DataAccess& data_;
};

}  // namespace rummy
