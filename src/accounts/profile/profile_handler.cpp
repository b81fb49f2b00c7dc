/*
 * Presents the player's record as display text and leads on to withdrawal, KYC, avatar and date of
 * birth. Texts and tints are worked out from the record at each read, so a refresh is enough to
 * bring them up to date.
 */
#include "accounts/profile/profile_handler.h"

#include "backend/gates/withdraw_gate.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

constexpr int kShortNameLength = 10;

QString KycText(KYCStatusState status) {
  if (status == KYCStatusState::PENDING_FOR_APPROVAL) return "Pending";
  if (status == KYCStatusState::APPROVED) return "Approved";
  // Any status not matched above, such as NOT_UPLOADED, reads as Incomplete.
  return status == KYCStatusState::REUPLOAD ? "ReUpload" : "Incomplete";
}

}  // namespace

ProfileHandeler::ProfileHandeler(engine::Scene& scene)
    : PlayerPage(scene, "Rummy/Accounts/profile/ProfilePage.qml"), birth_date_(scene) {}

void ProfileHandeler::ShowMe() {
  // Closes an open KYC page before the profile appears; the order matters if hiding it changes
  // what is shown.
  if (UIController::IsShown(ui().KycPanel)) ui().KycPanel->HideMe();
  UIHandler::ShowMe();
}

QVariantMap ProfileHandeler::facts() const {
  const QString name = nickName();
  return {{"name", isDisplayFullName ? name : GetTruncatedPlayerName(name, kShortNameLength)},
          {"email", record().EmailId},
          {"mobile", record().MobileNo},
          {"dob", canEnterDob() ? "--/--/----" : record().DateOfBirth},
          {"kyc", KycText(record().KYCStatus)},
          {"played", QString::number(record().GamesPlayed)},
          {"won", QString::number(record().GamesWon)},
          {"net", QString::number(record().NetWinning)}};
}

bool ProfileHandeler::canOpenKyc() const {
  // A pending or approved identity cannot be submitted again from here.
  return record().KYCStatus == KYCStatusState::NOT_UPLOADED ||
         record().KYCStatus == KYCStatusState::REUPLOAD;
}

ProfileHandeler::Tint ProfileHandeler::kycTint() const {
  if (record().KYCStatus == KYCStatusState::APPROVED) return Good;
  // Missing covers both a first upload and a requested new one.
  return record().KYCStatus == KYCStatusState::PENDING_FOR_APPROVAL ? Waiting : Missing;
}

void ProfileHandeler::OnWithDrawBtnClicked() {
  // When the gate refuses, the profile closes itself and the withdrawal page is not opened.
  OnWithDrawValidate(scene()) ? ui().ShowIfPresent(ui().WithdrawPanel) : HideMe();
}

void ProfileHandeler::OpenKyc() {
  ui().ShowIfPresent(ui().KycPanel);
}

void ProfileHandeler::OpenAvatarPicker() {
  ui().ShowIfPresent(ui().avathar);
}

void ProfileHandeler::OnDOBBtnClicked() {
  // The callback runs once an accepted date has been handed to the player's record, so the redraw
  // comes after it.
  birth_date_.Open([this] { RefreshData(); });
}

}  // namespace rummy
