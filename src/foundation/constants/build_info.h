// Records kept beside the named values: the account messages as one editable record, the settings
// of one build of the app, and the build's configuration that holds both. The running program
// reads none of them.
#pragma once

#include <QString>
#include <QStringList>

#include "foundation/constants/account_messages.h"
#include "foundation/constants/backend_names.h"
#include "foundation/constants/script_commands.h"

namespace rummy {

struct CommonStrings {
  QString Error_Empty = StaticStrings::Error_Empty;
  QString Error_Email_Password_Invalid = StaticStrings::Error_Email_Password_Invalid;
  QString Error_Email_Invalid = StaticStrings::Error_Email_Invalid;
  int Password_Char_Length = StaticStrings::Password_Char_Length;
  QString Error_Password_Invalid_Len = StaticStrings::Error_Password_Invalid_Len;
  int NickName_Char_Length = StaticStrings::NickName_Char_Length;
  QString Error_NickName_Invalid_Len = StaticStrings::Error_NickName_Invalid_Len;
  int Mobile_Char_Length = StaticStrings::Mobile_Char_Length;
  QString Error_Mobile_Invalid_Len = StaticStrings::Error_Mobile_Invalid_Len;
  QString Error_Mobile_Invalid = StaticStrings::Error_Mobile_Invalid;
  QString Error_Mobile_Not_Avail = StaticStrings::Error_Mobile_Not_Avail;
  int Referral_Char_Length = StaticStrings::Referral_Char_Length;
  QString Error_Referral_Invalid_Len = StaticStrings::Error_Referral_Invalid_Len;
  QString Error_Referral_Invalid = StaticStrings::Error_Referral_Invalid;
  QString Error_Facebook_ID_Invalid = StaticStrings::Error_Facebook_ID_Invalid;
  QString Error_OTP_Invalid = StaticStrings::Error_OTP_Invalid;
  QString Error_OTP_Expired = StaticStrings::Error_OTP_Expired;
  QString Error_Image_Capture_Failed = StaticStrings::Error_Image_Capture_Failed;
  QString Error_ScreenShot_Share = StaticStrings::Error_ScreenShot_Share;
  QString Error_Agree_Terms_Select = StaticStrings::Error_Agree_Terms_Select;
  QString Error_Backend_Generic = StaticStrings::Error_Backend_Generic;
  QString Error_Internet = StaticStrings::Error_Internet;
  QString Success_Login = StaticStrings::Success_Login;
  QString Forgot_Password = StaticStrings::Forgot_Password;
  QString Success_Send_OTP = StaticStrings::Success_Send_OTP;
  QString Success_Verified_OTP = StaticStrings::Success_Verified_OTP;
  QString Success_Referral_Verified = StaticStrings::Success_Referral_Verified;
  QString Success_Details_Uploaded = StaticStrings::Success_Details_Uploaded;
  QString Success_DailyRewards_Claimed = StaticStrings::Success_DailyRewards_Claimed;
  QString KYC_DOB_Invalid = StaticStrings::KYC_DOB_Invalid;
  QString KYC_PanID_Invalid = StaticStrings::KYC_PanID_Invalid;
  QString KYC_Aadhaar_Invalid = StaticStrings::KYC_Aadhaar_Invalid;
  QString KYC_Details_Required = StaticStrings::KYC_Details_Required;
  QString KYC_Details_Must_Approved = StaticStrings::KYC_Details_Must_Approved;
  QString Bank_Details_Required = StaticStrings::Bank_Details_Required;
  QString Bank_details_Must_Approved = StaticStrings::Bank_details_Must_Approved;
  QString Bank_IFSC_Invalid = StaticStrings::Bank_IFSC_Invalid;
  QString Payment_Added_Success = StaticStrings::Payment_Added_Success;
  QString Payment_Added_Failed = StaticStrings::Payment_Added_Failed;
  QString Payment_Validate_Retry = StaticStrings::Payment_Validate_Retry;
  QString Payment_Added_Info = StaticStrings::Payment_Added_Info;
  QString Payment_Back_Error = StaticStrings::Payment_Back_Error;
  QString WithDraw_Request_Success = StaticStrings::WithDraw_Request_Success;
  QString WithDraw_LowBalance_Error = StaticStrings::WithDraw_LowBalance_Error;
  QString WithDraw_MinAmount_Error = StaticStrings::WithDraw_MinAmount_Error;
  QString WithDraw_MaxAmount_Error = StaticStrings::WithDraw_MaxAmount_Error;
};

struct BuildInfo {
  QString backendTitleId;
  QString backendSecretKey;
  QString appName;
  QString appId;
  QString appSceneName;
  QString appIcon;
  QString appRoundedIcon;
  QStringList splashlogos;
  QString backGround;
  float bgOpacity = 1;
  bool blurBG = true;
  QString emailTemplateKey;
  // The folder prefix of the scripts' command lines, in the form of `ScriptCommands::Path`.
  QString awsBasePath;
};

// One build's configuration. Its script lines start in the build's own deployment folder.
struct ScriptableClass {
  BuildInfo buildInfo;
  CommonStrings commonString;

  QString AddAmountToOpponentECSCommand() const {
    return Line(StaticStrings::AddAmountToOpponentECSCommand);
  }
  QString AddWinningAmountToOpponentECSCommand() const {
    return Line(StaticStrings::AddWinningAmountToOpponentECSCommand);
  }
  QString SubractAmountFromOpponentECSCommand() const {
    return Line(StaticStrings::SubractAmountFromOpponentECSCommand);
  }
  QString UpdateStaticesECSCommand() const { return Line(StaticStrings::UpdateStaticesECSCommand); }
  QString MatchLogECSCommand() const { return Line(StaticStrings::MatchLogECSCommand); }
  QString MatchCreateECSCommand() const { return Line(StaticStrings::MatchCreateECSCommand); }
  QString MatchPlayersECSCommand() const { return Line(StaticStrings::MatchPlayersECSCommand); }
  QString GetBotECSCommand() const { return Line(StaticStrings::GetABotECSCommand); }

 private:
  QString Line(const QString& script) const {
    return ScriptCommands{.Path = buildInfo.awsBasePath}.Line(script);
  }
};

}  // namespace rummy
