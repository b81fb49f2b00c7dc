/*
 * Checks the player's identity first and the bank account second, and reports the first obstacle
 * as the text to show, or empty text when there is none.
 */
#include "backend/gates/withdraw_gate.h"

#include "backend/player/current_player.h"
#include "foundation/constants/static_strings.h"
#include "foundation/pages/alert_popup.h"

namespace rummy {

QString WithdrawalObstacle(const BackendPlayerData& player) {
  if (player.KYCStatus == KYCStatusState::PENDING_FOR_APPROVAL)
    return StaticStrings::KYC_Details_Must_Approved;
  // Pending was answered above, so every other status short of APPROVED ends here and the bank
  // checks see approved players alone.
  if (player.KYCStatus != KYCStatusState::APPROVED) return StaticStrings::KYC_Details_Required;
  if (player.GetAccountNumber().isEmpty()) return StaticStrings::Bank_Details_Required;
  return player.GetAccountStatus() ? QString() : StaticStrings::Bank_details_Must_Approved;
}

bool OnWithDrawValidate(engine::Scene& scene) {
  const QString obstacle = WithdrawalObstacle(scene.Get<CurrentPlayer>().CurrentPlayerData);
  if (!obstacle.isEmpty()) scene.Get<AlertPopuphandler>().ShowMessage(obstacle);
  return obstacle.isEmpty();
}

}  // namespace rummy
