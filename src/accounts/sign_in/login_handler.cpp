#include "accounts/sign_in/login_handler.h"

#include "accounts/sign_in/error_label.h"
#include "backend/backend_manager.h"
#include "backend/gates/location_check.h"
#include "backend/gates/sign_in_gates.h"
#include "foundation/constants/static_strings.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "foundation/utils/formatting.h"

namespace rummy {
namespace {

constexpr int kServiceUnavailable = 1123;
constexpr auto kSettingsOwnerKey = "PlayerId";

std::optional<SavedLogin> Remembered(const CommonFunctions& common) {
  const auto mobile = common.GetSavedMobileLogin();
  return mobile ? mobile : common.GetSavedCredentailLogin();
}

}  // namespace

LoginHandler::LoginHandler(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Accounts/sign_in/SignInPage.qml"),
      mobile_(&scene.Add<OTPPanel>()),
      popup_(&scene.Add<OTPVerificationHandler>()),
      registration_(&scene.Add<RegistrationForm>(*popup_, [this] { RestartClearing(); })) {
  connect(&scene.Get<LocationCheck>(), &LocationCheck::onLocationGranted, this,
          &LoginHandler::OnLocationGranted);
  connect(mobile_, &UIHandler::ShownChanged, this, [this] {
    if (!mobile_->IsShown() && panel_ == Mobile) Open(Landing);
  });
  connect(registration_, &RegistrationForm::Submitted, this, [this] {
    WhenLocated([this] { registration_->Registeruser(); },
                [this] {
                  ui().HideLoading();
                  registration_->SetRegisterrrorText(kFetchingLocation);
                });
  });
}

void LoginHandler::ShowPasswordLogin() {
  show_password_ = !show_password_;
  Q_EMIT Changed();
}

void LoginHandler::Start() {
  ShowMe();
  if (Remembered(scene().Get<CommonFunctions>())) WhenLocated([this] { AutoLogin(); }, {});
}

void LoginHandler::ShowMe() {
  remember_me_ = true;
  SetLoginErrorText({});
  registration_->SetRegisterrrorText({});
  Open(Landing);
  UIHandler::ShowMe();
}

void LoginHandler::HideMe() {
  email_ = password_ = {};
  registration_->ClearInputFields();
  Open(Landing);
  UIHandler::HideMe();
}

void LoginHandler::OnBack() {
  // Back to the landing page from any form, the code popup included.
  if (panel_ != Landing) return Open(Landing);
  scene().Get<AlertDialogPopupAction>().AskToExit();
}

void LoginHandler::Open(Panel panel) {
  panel_ = panel;
  awaiting_location_ = {};
  popup_->HideMe();
  panel == Mobile ? mobile_->ShowMe() : mobile_->HideMe();
  panel == Register ? registration_->ShowMe() : registration_->HideMe();
  Q_EMIT Changed();
}

void LoginHandler::WhenLocated(engine::Action attempt, engine::Action waiting) {
  awaiting_location_ = std::move(attempt);
  if (scene().Get<UserDeviceInfo>().LocationStatus() == LocationStatusEnum::FETCHED) {
    return OnLocationGranted();
  }
  if (waiting) waiting();
  scene().Get<LocationCheck>().StartLocationFetch();
}

void LoginHandler::FetchLocation() {
  if (scene().Get<UserDeviceInfo>().LocationStatus() == LocationStatusEnum::FETCHED) return;
  registration_->SetRegisterrrorText(kFetchingLocation);
  ui().HideLoading();
  scene().Get<LocationCheck>().StartLocationFetch();
}

void LoginHandler::OnLocationGranted() {
  if (const auto attempt = std::exchange(awaiting_location_, {})) return attempt();
  // A look ahead of the mobile sign-in or the registration leaves the page to the player.
  if (IsShown() && (panel_ == Mobile || panel_ == Register)) ui().HideLoading();
}

void LoginHandler::AutoLogin() {
  ui().ShowLoading();
  scene().Get<BackendManager>().sign_in.LoginWithSessionCredential(
      Remembered(scene().Get<CommonFunctions>()).value_or(SavedLogin()).credential,
      [this] { OnLoginSuccess(false); },
      [this](const BackendControllerError&) {
        // The sign-in page stands ready; only the labels' clearing starts again.
        ui().HideLoading();
        RestartClearing();
      });
}

void LoginHandler::OnLoginBtnClick() {
  if (email_.isEmpty() || password_.isEmpty()) {
    ui().HideLoading();
    return SetLoginErrorText("Must enter email and password.");
  }
  WhenLocated([this] { SignInByEmail(); }, [this] { SetLoginErrorText(kFetchingLocation); });
}

void LoginHandler::SignInByEmail() {
  SetLoginErrorText({});
  ui().ShowLoading();
  scene().Get<BackendManager>().sign_in.LoginWithCredentails(
      email_, password_, [this] { OnLoginSuccess(remember_me_); }, ShowingError());
}

void LoginHandler::OnGuestLoginBtnClicked() {
  awaiting_location_ = {};
  ui().ShowLoading();
  // A failed attempt leaves the landing page as it was, to be tried again.
  scene().Get<BackendManager>().sign_in.LoginWithDeviceId(
      true, [this] { OnLoginSuccess(false); },
      [this](const BackendControllerError&) { ui().HideLoading(); });
}

void LoginHandler::OnForgotPasswordBtnClicked() {
  if (email_.isEmpty()) return SetLoginErrorText("Email ID cannot be empty");
  if (!Matches(email_, StaticStrings::MatchEmailPattern)) {
    return SetLoginErrorText(StaticStrings::Error_Email_Invalid);
  }
  ui().ShowLoading();
  scene().Get<BackendManager>().sign_in.SendEmailForAccountRecovery(
      email_,
      [this] {
        ui().HideLoading();
        SetLoginErrorText("<color=green>Reset password mail sent successfully</color>");
      },
      ShowingError());
}

void LoginHandler::OnLoginSuccess(bool remember_email) {
  const auto loaded = [this, remember_email] {
    if (remember_email) RememberEmail();
    ui().HideLoading();
    ui().ShowMainMenu();
  };
  scene().Get<SignInGates>().OnLoginSuccess(loaded, [this](const BackendControllerError& error) {
    UIController::Show(ui().NotifiactionPanel);
    SetLoginErrorText(error.errorMessage);
    ui().HideLoading();
  });
}

void LoginHandler::RememberEmail() {
  auto& common = scene().Get<CommonFunctions>();
  if (common.preferences().GetString(kSettingsOwnerKey) != email_) common.ClearSavedSettings();
  common.preferences().Set(kSettingsOwnerKey, email_);
  common.SaveCredentailLogin(email_, scene().Get<BackendManager>().sign_in.SessionCredential());
}

void LoginHandler::SetLoginErrorText(const QString& text) {
  error_text_ = text;
  Q_EMIT Changed();
  if (!text.isEmpty()) RestartClearing();
}

void LoginHandler::RestartClearing() {
  tasks().Restart(clearing_, DisableNotification());
}

engine::Routine LoginHandler::DisableNotification() {
  co_await engine::NextFrame();
  co_await engine::Seconds(kErrorSeconds);
  SetLoginErrorText({});
  registration_->SetRegisterrrorText({});
}

FailureAction LoginHandler::ShowingError() {
  return [this](const BackendControllerError& error) {
    ui().HideLoading();
    SetLoginErrorText(error.errorCode == kServiceUnavailable ? StaticStrings::Error_Internet
                                                             : error.errorMessage);
  };
}

}  // namespace rummy
