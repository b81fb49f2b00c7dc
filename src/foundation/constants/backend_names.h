// The names that the game backend and the operator's web API know things by.
#pragma once

namespace rummy::StaticStrings {

// Cloud functions.
inline constexpr auto ValidateReferralCodeECS = "ValidateReferralCodeECS";
inline constexpr auto ValidateMobileECS = "ValidateMobileECS";
inline constexpr auto ValidateOTPECS = "ValidateOTPECS";
inline constexpr auto GenerateOTPECS = "GenerateOTPECS";
inline constexpr auto UploadKYCDetailsECS = "UploadKYCDetailsECS";
inline constexpr auto UploadBankDetailsECS = "UploadBankDetailsECS";
inline constexpr auto ValidaPlayerOnLoginECS = "ValidaPlayerOnLoginECS";
inline constexpr auto AddAmountToUserECS = "AddAmountToUserECS";
inline constexpr auto SubtractAmountFromUserECS = "SubtractAmountFromUserECS";
inline constexpr auto SubtractAmountFromOpponentECS = "SubtractAmountFromOpponentECS";
inline constexpr auto AddWinningAmountECS = "AddWinningAmountECS";
inline constexpr auto AddWinningAmountOpponentECS = "AddWinningAmountOpponentECS";
inline constexpr auto UpdateStaticsECS = "UpdateStaticsECS";
inline constexpr auto UpdateRewardStaticsECS = "UpdateRewardStaticsECS";
inline constexpr auto UpdateTournamentResultECS = "UpdateTournamentResultECS";
inline constexpr auto UpdateBonusECS = "UpdateBonusECS";
inline constexpr auto MatchCreateECS = "MatchCreateECS";
inline constexpr auto MatchPlayersECS = "MatchPlayersECS";
inline constexpr auto MatchLogsECS = "MatchLogsECS";
inline constexpr auto ReleaseMatchesECS = "ReleaseMatchesECS";
inline constexpr auto AddSpinamountECS = "AddSpinamountECS";
inline constexpr auto ValidateDailyBonusRewardsECS = "PlayersDailyClaimECS";
inline constexpr auto SendFriendRequestECS = "SendFriendRequest";
inline constexpr auto InitPlayerDataECS = "InitPlayerData";
inline constexpr auto AcceptFriendRequestECS = "AcceptFriendRequest";
inline constexpr auto RejectFriendRequestECS = "DenyFriendRequest";

// Scripts of the table server; the command that runs them is a setting.
inline constexpr auto AddAmountToOpponentECSCommand = "AddAmountToOpponent";
inline constexpr auto AddWinningAmountToOpponentECSCommand = "AddWinAmountFromOpponent";
inline constexpr auto SubractAmountFromOpponentECSCommand = "SubtractAmountFromOpponent";
inline constexpr auto UpdateStaticesECSCommand = "UpdateStaticsECS";
inline constexpr auto MatchLogECSCommand = "MatchLogs";
inline constexpr auto MatchCreateECSCommand = "MatchCreate";
inline constexpr auto MatchPlayersECSCommand = "MatchPlayer";
inline constexpr auto GetABotECSCommand = "GetABOT";
inline constexpr auto ReleaseMatchesECSCommand = "ReleaseMatches";

// Sections of the combined sign-in reply.
inline constexpr auto Backend_AccountInfoKey = "AccountInfo";
inline constexpr auto Backend_PlayerProfileKey = "PlayerProfile";
inline constexpr auto Backend_TitleDataKey = "TitleData";
inline constexpr auto Backend_UserDataKey = "UserData";
inline constexpr auto Backend_ReadOnlyUserDataKey = "UserReadOnlyData";
inline constexpr auto Backend_StatisticsDataKey = "PlayerStatistics";

// Title data.
inline constexpr auto TD_AppVersionKey = "AppVersion";
inline constexpr auto TD_SupportEmailKey = "SupportEmail";
inline constexpr auto TD_WebsiteUrlKey = "WebsiteUrl";
inline constexpr auto TD_SignUpBonusKey = "SignUpBonus";
inline constexpr auto TD_PaymentUrlsKey = "PaymentUrls";
inline constexpr auto TD_ShareMsgTemplateKey = "ShareMsgTemplate";
inline constexpr auto TD_PrivateRoomMsgTemplateKey = "PrivateRoomMsgTemplate";
inline constexpr auto TD_RefferalMsgTemplateKey = "RefferalMsgTemplate";
inline constexpr auto TD_RoomSummaryMsgTemplateKey = "RoomSummaryMsgTemplate";
inline constexpr auto TD_BankDetailsTemplateKey = "BankDetailsTemplate";
inline constexpr auto TD_KYCDetailsTemplateKey = "KYCDetailsTemplate";
inline constexpr auto TD_MaxPingKey = "MaxPing";
inline constexpr auto TD_SignUpBonusGoldDeposit = "SignUpBonusGoldDeposit";
inline constexpr auto TD_FirstGoldDepositBonusPercentage = "FirstGoldDepositBonusPercentage";
inline constexpr auto TD_WelcomeTextKey = "WelcomeText";
inline constexpr auto TD_AndroidAppURLKey = "AndroidAppUrl";
inline constexpr auto TD_GameTableKey = "GameTables";
inline constexpr auto TD_DailyBonusKey = "DailyRewards";
inline constexpr auto TD_ReferalBonusKey = "ReferralBonus";
inline constexpr auto TD_HotTableKey = "Hotgames";
inline constexpr auto TD_CommissionPercentageKey = "WinCommissionPercentage";
inline constexpr auto TD_CopyrightsKey = "CopyRights";

// Player data.
inline constexpr auto BackendIDKey = "BackendID";
inline constexpr auto NickNameKey = "NickName";
inline constexpr auto FullNameKey = "FullName";
inline constexpr auto FacebookUserId = "FacebookUserId";
inline constexpr auto AvatarIndexKey = "AvatarIndex";
inline constexpr auto AvatarUrlKey = "AvatarUrl";
inline constexpr auto ReferralCodeKey = "ReferralCode";
inline constexpr auto ReferralCountKey = "ReferralCount";
inline constexpr auto ReferredByKey = "ReferredBy";
inline constexpr auto DailyRewardsKey = "DailyRewards";
inline constexpr auto WatchedVideoCountKey = "WatchedVideoCount";
inline constexpr auto DeviceIDKey = "DeviceID";
inline constexpr auto BlockStatusKey = "BlockStatus";
inline constexpr auto CreatedDateKey = "CreatedDate";
inline constexpr auto LatestPaymentStatusKey = "LatestPaymentStatus";
inline constexpr auto DepositPlayerTokenKey = "DepositPlayerToken";
inline constexpr auto TournamentDetailsKey = "TournamentDetails";
inline constexpr auto ExtraBonusKey = "ExtraBonus";
inline constexpr auto IsServerUnderMaintenanceKey = "IsServerUnderMaintenance";
inline constexpr auto PlayerLevelKey = "PlayerLevel";
inline constexpr auto InitialDepositKey = "InitialDeposit";
inline constexpr auto GamesPlayedKey = "GamesPlayed";
inline constexpr auto GamesWonKey = "GamesWon";
inline constexpr auto NetLostKey = "NetLost";
inline constexpr auto TrophyValKey = "TrophyVal";
inline constexpr auto LockBonusKey = "LockBonus";
inline constexpr auto TotalDepositKey = "TotalDeposit";
inline constexpr auto TotalWithDrawKey = "TotalWithDraw";
inline constexpr auto PlayerXPKey = "PlayerXP";
inline constexpr auto RewardedVideoCountKey = "RewardedVideoCount";
inline constexpr auto WeeklyHandsWonKey = "WeeklyHandsWon";
inline constexpr auto GoldDepositVal = "GoldDepositVal";
inline constexpr auto GoldWinningVal = "GoldWinningVal";
inline constexpr auto GoldBonusVal = "GoldBonusVal";
inline constexpr auto GoldVal = "GoldVal";
inline constexpr auto SilverValKey = "SilverVal";
inline constexpr auto AddAmountToOpponentECS = "AddAmountToOpponentECS";
inline constexpr auto ChatsKey = "Chats";
inline constexpr auto EmojiKey = "Emoji";
inline constexpr auto BankDetailsKey = "BankDetails";
inline constexpr auto KYCDetailsKey = "KYCDetails";
inline constexpr auto KYCStatusKey = "KYCStatus";
inline constexpr auto AccountNameKey = "AccountName";
inline constexpr auto BankBranchKey = "BankBranch";
inline constexpr auto BankNameKey = "BankName";
inline constexpr auto IFSCCodeKey = "IFSCCode";
inline constexpr auto AccountName2Key = "AccountName2";
inline constexpr auto BankName2Key = "BankName2";
inline constexpr auto BankBranch2Key = "BankBranch2";
inline constexpr auto IFSCCode2Key = "IFSCCode2";
inline constexpr auto AadhaarNoKey = "AadhaarNo";
inline constexpr auto PANNoKey = "PANNo";
inline constexpr auto PaymentCollectUrlKey = "PaymentCollectUrl";
inline constexpr auto PaymentValidateUrlKey = "PaymentValidateUrl";
inline constexpr auto PaymentTransactionUrlKey = "PaymentTransactionUrl";
inline constexpr auto PaymentWithdrawUrlKey = "PaymentWithdrawUrl";
inline constexpr auto TermsUrlKey = "TermsUrl";
inline constexpr auto RefundPolicyKey = "RefundPolicy";
inline constexpr auto ContactUsKey = "ContactUs";
inline constexpr auto PrivacyPolicyUrlKey = "PrivacyPolicyUrl";
inline constexpr auto FileUploadUrlKey = "FileUploadUrl";
inline constexpr auto GetOtpUrlKey = "GetOtpUrl";
inline constexpr auto ValidateOtpUrlKey = "ValidateOtpUrl";
inline constexpr auto ValidateMobileNoUrlKey = "ValidateMobileNoUrl";
inline constexpr auto PlayerVerifiedKey = "PlayerVerified";
inline constexpr auto MobileNumberKey = "MobileNo";
inline constexpr auto EmailIDKey = "EmailId";
inline constexpr auto DateofBirthKey = "DateOfBirth";
inline constexpr auto NetWinnigsKey = "NetWinning";
inline constexpr auto BonusWinnigsKey = "BonusWinning";
inline constexpr auto SpinWheelLastClaimedKey = "SpinWheelLastClaimedKey";
inline constexpr auto AccountNumberKey = "AccountNo";
inline constexpr auto AccountNumber2Key = "AccountNo2";
inline constexpr auto AadhaarUrlKey = "AadharCardPicUrl";
inline constexpr auto PANCardUrlKey = "PANCardPicUrl";

// Parameters of the web API.
inline constexpr auto URL_EmailMobile_Key = "EmailMobile";
inline constexpr auto URL_IsMobileOtp_Key = "IsMobileOtp";
inline constexpr auto URL_IsResendOtp_Key = "IsResend";
inline constexpr auto URL_OtpVal_Key = "OtpVal";
inline constexpr auto URL_FileValue_Key = "filename";
inline constexpr auto URL_PicType_Key = "type";
inline constexpr auto URL_BackendId_Key = "playerBackendId";
inline constexpr auto URL_ProfilePic_Key = "PROFILE_PIC";
inline constexpr auto URL_BankDetails_Key = "BankDetails";
inline constexpr auto URL_Amount_Key = "amount";
inline constexpr auto URL_Phone_Key = "phone";
inline constexpr auto URL_Email_Key = "email";
inline constexpr auto URL_IsGame_Key = "isGame";
inline constexpr auto URL_CashType_Key = "cash_type";
inline constexpr auto URL_GameName_Key = "gameName";
inline constexpr auto URL_UniqueId_Key = "uniqueId";
inline constexpr auto URL_paymentToken_Key = "paymentToken";
inline constexpr auto URL_ValidatePayment_Key = "pId";

}  // namespace rummy::StaticStrings
