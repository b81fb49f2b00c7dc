#include "accounts/sign_in/registration_form.h"

#include "backend/backend_manager.h"
#include "backend/gates/sign_in_gates.h"
#include "backend/player/current_player.h"
#include "foundation/constants/deployment.h"
#include "foundation/constants/static_strings.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "foundation/utils/formatting.h"
#include "platform/hosted/error_code.h"

namespace rummy {

using namespace StaticStrings;

namespace {

constexpr int kNumberTaken = 1009;
// The services hold no fresh proof of the number's code: it was used, or it expired.
constexpr int kProofRequired = int(hosted::ErrorCode::ProofRequired);

struct Refusal {
  int code;
  const char* text;
  // Through the label's setter, which starts its clearing anew; else the text alone.
  bool restarts_clearing = true;
};

// The backend's refusals in the form's own words.
constexpr Refusal kRefusals[] = {
    {1005, "Email Id Invalid"},
    {1006, "Email Id not available"},
    {1007, Error_Mobile_Invalid},
    {1008, "Password Invalid"},
    {kNumberTaken, "Mobile Number Not Available", false},
    {1058, "UserName Not Available", false},
    {int(BackendErrorCode::EmailId_Empty), "Email cannot be empty"},
    {int(BackendErrorCode::Password_Empty), "Password cannot be empty"},
    {int(BackendErrorCode::NickName_Empty), Error_NickName_Invalid_Len},
    {int(BackendErrorCode::MobileNo_Empty), Error_Mobile_Invalid, false},
};

}  // namespace

QString RegistrationForm::mailDomain() const {
  return scene().Get<Deployment>().mail_domain;
}

void RegistrationForm::RegisterUser() {
  if (const QString fault = FirstFault(); !fault.isEmpty()) {
    ui().HideLoading();
    return SetRegisterrrorText(fault);
  }
  Q_EMIT Submitted();
}

QString RegistrationForm::FirstFault() const {
  if (QStringList{user_name_, email_, password_, re_password_, mobile_no_}.contains(QString())) {
    return "Input field cannot be empty.";
  }
  if (mobile_no_.size() < Mobile_Char_Length) return "Mobile Number must be 10 Digits";
  if (user_name_.size() < NickName_Char_Length) return "Username must be in minimum 6 character";
  if (password_.size() < Password_Char_Length) return "Password must be in minimum 6 character";
  if (re_password_ != password_) return "Re-entered password does not match";
  if (!Matches(email_, scene().Get<Deployment>().MatchGmailPattern())) return "Email ID Invalid";
  return {};
}

void RegistrationForm::Registeruser() {
  ui().ShowLoading();
  if (verified_mobile_no_ == mobile_no_) return OnRegisterUser();
  scene().Get<BackendManager>().codes.ValidateMobileECS(
      mobile_no_,
      [this](bool unknown) {
        if (!unknown) return RefuseNumber("Mobile number already registered.");
        if (mobile_no_.isEmpty()) return SetTextOnly("Mobile Number cannot be empty");
        if (mobile_no_.size() < Mobile_Char_Length) {
          return SetTextOnly("Mobile Number must be 10 digits");
        }
        VerifyNumber();
      },
      [this](const BackendControllerError& error) { RefuseNumber(error.errorMessage); });
}

void RegistrationForm::VerifyNumber() {
  popup_.ValidateMobileNo(mobile_no_, [this](bool verified, const QString& message) {
    if (!verified) return RefuseNumber(message);
    verified_mobile_no_ = mobile_no_;
    OnRegisterUser();
  });
}

void RegistrationForm::OnRegisterUser() {
  ui().ShowLoading();
  restart_clearing_();
  const auto unloaded = [this](const BackendControllerError& error) {
    ui().HideLoading();
    UIController::Show(ui().NotifiactionPanel);
    scene().Get<SignInGates>().LogOut();
    SetRegisterrrorText(error.errorMessage);
  };
  const auto load_player = [this, unloaded] {
    scene().Get<SignInGates>().OnLoginSuccess([this] { OnRegisterSuccess(); }, unloaded, true);
  };
  scene().Get<BackendManager>().sign_in.RegisterWithCredentails(
      {.emailId = email_,
       .passWord = password_,
       .rePassWord = password_,
       .userName = user_name_,
       .mobileNo = mobile_no_,
       .termsToggle = agree_terms_,
       .ageLimitToggle = true},
      load_player, [this](const auto& error) { OnRegisterFailure(error); });
}

void RegistrationForm::OnRegisterSuccess() {
  scene().Get<CommonFunctions>().SaveCredentailLogin(
      email_, scene().Get<BackendManager>().sign_in.SessionCredential());
  ui().HideLoading();
  ui().ShowMainMenu();
  scene().Get<AlertPopuphandler>().ShowMessageWithAction(
      scene().Get<CurrentPlayer>().CurrentPlayerData.WelcomeText, {}, "Welcome");
}

void RegistrationForm::OnRegisterFailure(const BackendControllerError& error) {
  if (error.errorCode == kNumberTaken || error.errorCode == kProofRequired) {
    verified_mobile_no_.clear();
  }
  SetTextOnly(error.errorMessage);
  const auto* known = std::ranges::find(kRefusals, error.errorCode, &Refusal::code);
  if (known == std::end(kRefusals)) return;
  known->restarts_clearing ? SetRegisterrrorText(known->text) : SetTextOnly(known->text);
}

void RegistrationForm::SetRegisterrrorText(const QString& text) {
  error_text_ = text;
  Q_EMIT Changed();
  if (!text.isEmpty()) restart_clearing_();
}

void RegistrationForm::RefuseNumber(const QString& text) {
  verified_mobile_no_.clear();
  SetTextOnly(text);
  restart_clearing_();
}

void RegistrationForm::SetTextOnly(const QString& text) {
  ui().HideLoading();
  error_text_ = text;
  Q_EMIT Changed();
}

void RegistrationForm::ClearInputFields() {
  user_name_ = email_ = mobile_no_ = password_ = re_password_ = verified_mobile_no_ = {};
  agree_terms_ = false;
  Q_EMIT Changed();
}

}  // namespace rummy
