// The signed-in player's record: who they are, what they own, and the game-wide values that came
// with their sign-in. A plain value; `CurrentPlayer` holds it and keeps the backend in step.
#pragma once

#include <QDateTime>
#include <QUrl>

#include "backend/player/verification_records.h"

namespace rummy {

// What `AvatarUrl` holds: a picture's number, an image address or a colour's number.
enum class ProfilePicType {
  // These numbers are stored data: SetAvatar sends them as text and LoadFromJson reads them back,
  // so renumbering would change the avatars of existing players. None makes CurrentPlayer pick a
  // random numbered picture.
  None = 0,
  Index = 1,
  // AvatarUrl is an address, and the picture comes through the image cache.
  Url = 2,
  // SetAvatarSprite leaves the sprite untouched for this kind and for FBIndex.
  Facebook = 3,
  FBIndex = 4,
  // The number in AvatarUrl is copied to avatarIndex and the sprite is emptied.
  Colorcode = 5
};

// The defaults below are also the signed-out state, because ClearDetails assigns a fresh record.
struct BackendPlayerData {
  // Empty until an account has been loaded, and CurrentPlayer leaves the avatar alone while it is.
  // It is also the key under which the player's picture is cached.
  QString BackendID;
  QString AndroidAppUrl;
  QString NickName;
  QString FullName;
  QString FacebookUserId;
  // Tells how AvatarUrl is to be read. It differs from the next field only in the case of its
  // first letter, and JSON names must keep the two apart.
  ProfilePicType AvatarIndex = ProfilePicType::None;
  int avatarIndex = 0;  // The colour of a `Colorcode` avatar.
  // Text for every kind: 7 as digits for picture or colour seven, or a whole address.
  QString AvatarUrl;
  QUrl AvatarSprite;  // The picture, as the source of a QML Image. Never part of the JSON.
  QString ReferralCode;
  int ReferralInviteCount = 0;
  QString ReferredBy;
  QString DailyRewards;
  QString MobileNo;
  QString EmailId;
  // The text as it was loaded; GetCreatedDate parses it as an ISO date.
  QString CreatedDate;
  QString DateOfBirth;
  // SetAmountDeposited sets this to 1 whatever the sum was, so it works as a flag and not as an
  // amount.
  int InitialDeposit = 0;
  int PlayerLevel = 0;
  int GamesPlayed = 0;
  int GamesWon = 0;
  // Whole-number fields are cut towards zero when loaded, so 12.9 gives 12 and -3.7 gives -3.
  int NetWinning = 0;
  QString SpinWheelLastClaimed;
  // SetPlayerDetailsData recomputes this from the two fields below after each load, which
  // overrides any GoldVal in the JSON.
  double GoldVal = 0;  // All cash: winnings and deposits.
  double GoldWinningVal = 0;
  double GoldDepositVal = 0;
  double SilverVal = 0;  // Practice chips.
  QString LatestPaymentStatus;
  int TrophyVal = 0;
  double TotalDeposit = 0;
  int FirstGoldDepositBonusPercentage = 0;
  // The withdrawal gate lets APPROVED alone through, and has a message of its own for
  // PENDING_FOR_APPROVAL.
  KYCStatusState KYCStatus = KYCStatusState::NOT_UPLOADED;
  // The account getters below, and with them the withdrawal gate, look at the first entry alone.
  BankDetailsList BankDetails;
  KYCDetailsList KYCDetails;
  double ReferralBonus = 0;
  double SignUpBonus = 0;
  int VersionNoAndy = 0;
  int VersionNoIOS = 0;
  // When set, PassGates shows the maintenance page and skips the account validation.
  bool IsServerUnderMaintenance = false;
  int MaxPing = 0;
  // Keeps its fraction on loading: 2.5 stays 2.5, where MaxPing above would become 2.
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
  // Kept as text, unlike the numeric SignUpBonus, and copied from the title data at sign-in.
  QString SignUpBonusGoldDeposit;

  // LoadFromJson visits the fields listed here and looks each up by its name. A new field must be
  // added to the list to be loaded, and a renamed one no longer finds its value in the backend's
  // data.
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

  // Each field as it stands.
  const auto& GetBackendID() const { return BackendID; }
  // Like its neighbours, this returns a reference into the record, not a copy. A caller that keeps
  // the reference sees later loads through it, so copy the value if the old one is needed.
  const auto& GetNickName() const { return NickName; }
  const auto& GetFullName() const { return FullName; }
  // The kind of avatar; the colour number in avatarIndex is a different field.
  const auto& GetAvatarIndex() const { return AvatarIndex; }
  const auto& GetAvatarUrl() const { return AvatarUrl; }
  const auto& GetAvatarSprite() const { return AvatarSprite; }
  const auto& GetReferralCode() const { return ReferralCode; }
  const auto& GetReferralInviteCount() const { return ReferralInviteCount; }
  const auto& GetReferredBy() const { return ReferredBy; }
  const auto& GetDailyRewards() const { return DailyRewards; }
  const auto& GetSpinWheelLastClaimed() const { return SpinWheelLastClaimed; }
  const auto& GetLatestPaymentStatus() const { return LatestPaymentStatus; }
  const auto& GetDateOfBirth() const { return DateOfBirth; }
  const auto& GetInitialDeposit() const { return InitialDeposit; }
  const auto& GetPlayerLevel() const { return PlayerLevel; }
  const auto& GetGamesPlayed() const { return GamesPlayed; }
  const auto& GetGamesWon() const { return GamesWon; }
  const auto& GetNetWinning() const { return NetWinning; }
  const auto& GetGoldVal() const { return GoldVal; }
  const auto& GetGoldWinningVal() const { return GoldWinningVal; }
  const auto& GetSilverVal() const { return SilverVal; }
  const auto& GetTrophyVal() const { return TrophyVal; }
  const auto& GetTotalDeposit() const { return TotalDeposit; }
  const auto& GetKYCStatus() const { return KYCStatus; }
  const auto& GetKYCDetails() const { return KYCDetails; }
  const auto& GetBankDetails() const { return BankDetails; }
  const auto& GetFirstGoldDepositBonusPercentage() const { return FirstGoldDepositBonusPercentage; }
  const auto& GetReferralBonus() const { return ReferralBonus; }
  const auto& GetSignUpBonus() const { return SignUpBonus; }
  const auto& GetVersionNoAndy() const { return VersionNoAndy; }
  const auto& GetVersionNoIOS() const { return VersionNoIOS; }
  const auto& GetMaxPing() const { return MaxPing; }
  const auto& GetWelcomeText() const { return WelcomeText; }
  const auto& GetShareMsgTemplate() const { return ShareMsgTemplate; }
  const auto& GetRoomSummaryShareMsg() const { return RoomSummaryShareMsg; }
  const auto& GetPaymentCollectUrl() const { return PaymentCollectUrl; }
  const auto& GetPaymentValidateUrl() const { return PaymentValidateUrl; }
  const auto& GetPaymentTransactionUrl() const { return PaymentTransactionUrl; }
  const auto& GetPaymentWithdrawUrl() const { return PaymentWithdrawUrl; }
  const auto& GetTermsUrl() const { return TermsUrl; }
  const auto& GetRefundPolicy() const { return RefundPolicy; }
  const auto& GetContactUs() const { return ContactUs; }
  const auto& GetPrivacyPolicyUrl() const { return PrivacyPolicyUrl; }
  const auto& GetFileUploadUrl() const { return FileUploadUrl; }
  const auto& GetGetOtpUrl() const { return GetOtpUrl; }
  const auto& GetValidateOtpUrl() const { return ValidateOtpUrl; }
  const auto& GetAndroidAppUrl() const { return AndroidAppUrl; }
  const auto& GetMobileNumber() const { return MobileNo; }
  const auto& GetEmailID() const { return EmailId; }
  const auto& GetIsServerMaintenance() const { return IsServerUnderMaintenance; }
  const auto& GetCommissionPercentage() const { return WinCommissionPercentage; }

  // Parses CreatedDate anew on each call and gives the time in UTC. Empty or malformed text gives
  // an invalid QDateTime.
  QDateTime GetCreatedDate() const;

  // Of the first bank record; empty or false when there is none.
  QString GetAccountName() const { return FirstBank().AccName; }
  // The withdrawal gate takes empty text here to mean that bank details are still required.
  QString GetAccountNumber() const { return FirstBank().AccNumber; }
  QString GetBankBranch() const { return FirstBank().BankName; }
  QString GetIFSCCode() const { return FirstBank().IfscCode; }
  // The gate asks for this after it has found an account number, so false then means an account
  // awaiting approval.
  bool GetAccountStatus() const { return FirstBank().BankStatus; }
  // Returns by value because an empty list has no record to refer to, and front() on an empty
  // vector is undefined. The default record supplies the empty answers.
  BankDetailsModel FirstBank() const {
    return BankDetails.empty() ? BankDetailsModel() : BankDetails.front();
  }
};

}  // namespace rummy
