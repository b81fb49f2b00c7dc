#include "backend/access/rewards.h"

#include "backend/access/input_checks.h"
#include "foundation/constants/static_strings.h"
#include "foundation/log/logger_utils.h"

namespace rummy {
namespace {

using json::Node;

constexpr double kSettlingSeconds = 1;

}  // namespace

void Rewards::ValidateDailyBonusRewardsECS(bool isMultipled, SuccessAction successAction,
                                           FailureAction failureAction) {
  const auto onClaimed = [=, this](const Node&) {
    data_.FetchPlayerReadOnlyData();
    Notify(successAction);
  };
  link_.RunFunction(StaticStrings::ValidateDailyBonusRewardsECS,
                    Node::Object({{"isMultipled", isMultipled}}), AfterSettling(onClaimed),
                    failureAction);
}

void Rewards::UpdateRewardStaticsECS(SuccessAction successAction, FailureAction failureAction) {
  const auto load = data_.DataIntoRecord([=, this] { LoadRewardedVideoCount(successAction); });
  link_.RunFunction(StaticStrings::UpdateRewardStaticsECS, Node::Object(), AfterSettling(load),
                    failureAction);
}

void Rewards::LoadRewardedVideoCount(const SuccessAction& done) {
  const auto onInfo = [load = data_.IntoRecord(done)](const Node& info) {
    Node flat;
    for (const Node& statistic : info["PlayerStatistics"].items())
      flat.Set(statistic["Name"].Text(), statistic["Value"]);
    load(flat);
  };
  data_.GetPlayerCombinedInfo({.StatisticNames = {StaticStrings::RewardedVideoCountKey}}, onInfo,
                              [=, this](const BackendControllerError& error) {
                                LoggerUtils::LogError(link_.scene(), error.errorMessage);
                                Notify(done);
                              });
}

void Rewards::ValidateReferralCode(const QString& referralCode, SuccessAction successAction,
                                   FailureAction failureAction) {
  if (Refuses({CheckGiven(referralCode, BackendErrorCode::Referral_Empty, "Referral Code")},
              failureAction))
    return;
  // Whatever the answer, it is logged before it is judged.
  const auto logged = [this](const QString& text) {
    LoggerUtils::Log(link_.scene(), "ValidateReferralCode result::" + text);
  };
  const auto onAccepted = [=, this](const Node&) {
    data_.FetchPlayerReadOnlyData();
    data_.LoadPlayerData({StaticStrings::ReferralCountKey}, successAction,
                         IgnoringResult([=] { Notify(failureAction, GenericFailure()); }));
  };
  link_.RunFunction(
      StaticStrings::ValidateReferralCodeECS, Node::Object({{"referral_code", referralCode}}),
      [=, this](const Node& reply) {
        logged(reply.ToText());
        link_.JudgeStatus(StaticStrings::ValidateReferralCodeECS, reply, onAccepted, failureAction);
      },
      [=](const BackendControllerError& error) {
        logged(error.errorMessage);
        Notify(failureAction, error);
      });
}

void Rewards::InitPlayerData(SuccessAction onSuccess, FailureAction onFailed) {
  const auto onReply = [=, this](const Node& reply) {
    Notify(onSuccess);
    LoggerUtils::Log(link_.scene(), "Initialised Player Data :result:" + reply.ToText());
  };
  link_.RunFunction(StaticStrings::InitPlayerDataECS, Node::Object(), onReply, onFailed);
}

BackendLink::OnResult Rewards::AfterSettling(BackendLink::OnResult action) {
  return [=, this](const Node& reply) {
    link_.tasks().Invoke(kSettlingSeconds, [=] { action(reply); });
  };
}

}  // namespace rummy
