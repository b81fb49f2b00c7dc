// The signed-in player's record: who they are, what they own, and the game-wide values that came
// with their sign-in. A plain value; `CurrentPlayer` holds it and keeps the backend in step.
#pragma once

#include <QDateTime>
#include <QUrl>

#include "backend/player/verification_records.h"

namespace rummy {

// What `AvatarUrl` holds: a picture's number, an image address or a colour's number.
enum class ProfilePicType {
  None = 0,
  Index = 1,
  Url = 2,
  Facebook = 3,
  FBIndex = 4,
  Colorcode = 5
};

struct BackendPlayerData {
  QString BackendID;
  QString AndroidAppUrl;
  QString NickName;
  QString FullName;
  QString FacebookUserId;
  ProfilePicType AvatarIndex = ProfilePicType::None;
  int avatarIndex = 0;  // The colour of a `Colorcode` avatar.
  QString AvatarUrl;
  QUrl AvatarSprite;  // The picture, as the source of a QML Image. Never part of the JSON.
  QString ReferralCode;
  int ReferralInviteCount = 0;
  QString ReferredBy;
  QString DailyRewards;
  QString MobileNo;
  QString EmailId;
  QString CreatedDate;
  QString DateOfBirth;
  int InitialDeposit = 0;
  int PlayerLevel = 0;
  int GamesPlayed = 0;
  int GamesWon = 0;
  int NetWinning = 0;
  QString SpinWheelLastClaimed;
  double GoldVal = 0;  // All cash: winnings and deposits.
  double GoldWinningVal = 0;
  double GoldDepositVal = 0;
  double SilverVal = 0;  // Practice chips.
  QString LatestPaymentStatus;
  int TrophyVal = 0;
  double TotalDeposit = 0;
  int FirstGoldDepositBonusPercentage = 0;
  KYCStatusState KYCStatus = KYCStatusState::NOT_UPLOADED;
  BankDetailsList BankDetails;
  KYCDetailsList KYCDetails;
  double ReferralBonus = 0;
  double SignUpBonus = 0;
  int VersionNoAndy = 0;
  int VersionNoIOS = 0;
  bool IsServerUnderMaintenance = false;
  int MaxPing = 0;
  float WinCommissionPercentage = 0;
  QString ShareMsgTemplate;
  QString RoomSummaryShareMsg;
  QString PaymentCollectUrl;
  QString PaymentValidateUrl;
  QString PaymentTransactionUrl;
  QString PaymentWithdrawUrl;
  QString TermsUrl;
  QString RefundPolicy;
  QString WelcomeText;
  QString ContactUs;
  QString PrivacyPolicyUrl;
  QString FileUploadUrl;
  QString GetOtpUrl;
  QString ValidateOtpUrl;
  QString CopyRights;
  QString SignUpBonusGoldDeposit;

  JSON_FIELDS(BackendID, AndroidAppUrl, NickName, FullName, FacebookUserId, AvatarIndex,
              avatarIndex, AvatarUrl, ReferralCode, ReferralInviteCount, ReferredBy, DailyRewards,
              MobileNo, EmailId, CreatedDate, DateOfBirth, InitialDeposit, PlayerLevel, GamesPlayed,
              GamesWon, NetWinning, SpinWheelLastClaimed, GoldVal, GoldWinningVal, GoldDepositVal,
              SilverVal, LatestPaymentStatus, TrophyVal, TotalDeposit,
              FirstGoldDepositBonusPercentage, KYCStatus, BankDetails, KYCDetails, ReferralBonus,
              SignUpBonus, VersionNoAndy, VersionNoIOS, IsServerUnderMaintenance, MaxPing,
              WinCommissionPercentage, ShareMsgTemplate, RoomSummaryShareMsg, PaymentCollectUrl,
              PaymentValidateUrl, PaymentTransactionUrl, PaymentWithdrawUrl, TermsUrl, RefundPolicy,
              WelcomeText, ContactUs, PrivacyPolicyUrl, FileUploadUrl, GetOtpUrl, ValidateOtpUrl,
              CopyRights, SignUpBonusGoldDeposit)

  // Overwrites the fields that the flat object names. The backend's values arrive as text: a field
  // takes what its text spells, and keeps its value when the text spells nothing that fits.
  void LoadFromJson(const json::Node& jsonData);
  // Only "True" means maintenance.
  void SetServerStatus(const QString& text) { IsServerUnderMaintenance = text == "True"; }

  QDateTime GetCreatedDate() const;

  // Of the first bank record; empty or false when there is none.
  QString GetAccountName() const { return FirstBank().AccName; }
  QString GetAccountNumber() const { return FirstBank().AccNumber; }
  QString GetBankBranch() const { return FirstBank().BankName; }
  QString GetIFSCCode() const { return FirstBank().IfscCode; }
  bool GetAccountStatus() const { return FirstBank().BankStatus; }
  BankDetailsModel FirstBank() const {
    return BankDetails.empty() ? BankDetailsModel() : BankDetails.front();
  }
};

}  // namespace rummy
