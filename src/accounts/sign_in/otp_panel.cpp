#include "accounts/sign_in/otp_panel.h"

#include "accounts/sign_in/error_label.h"
#include "backend/backend_manager.h"
#include "backend/gates/location_check.h"
#include "backend/gates/sign_in_gates.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"

namespace rummy {

void OTPPanel::OnClickGetOTp() {
  if (mobile_no_.isEmpty()) return ShowError("Mobile number cannot be empty.");
  const auto located = [this] {
    return scene().Get<UserDeviceInfo>().LocationStatus() == LocationStatusEnum::FETCHED;
  };
  // A device that knows its place answers at once, and the player need not press twice.
  if (!located()) scene().Get<LocationCheck>().StartLocationFetch();
  if (!located()) return ShowError(kFetchingLocation);

  ui().ShowLoading();
  scene().Get<BackendManager>().codes.ValidateMobileECS(
      mobile_no_,
      [this](bool unknown) {
        unknown ? ShowError("Mobile number not registered.") : OnResendOtpBtnClicked();
      },
      [this](const auto&) {
        ShowError("Couldn't validate Mobile number, Please try again later!");
      });
}

void OTPPanel::OnVerified() {
  isMobileNoVerified = true;
  const auto load_player = [this] {
    // The player is signed in by then; a record that does not load only lifts the loading page.
    scene().Get<SignInGates>().OnLoginSuccess(
        [this] { EnterLobby(); }, [this](const BackendControllerError&) { ui().HideLoading(); });
  };
  scene().Get<BackendManager>().sign_in.LoginWithMobileNo(mobile_no_, load_player, ShowingError());
}

void OTPPanel::EnterLobby() {
  scene().Get<CommonFunctions>().SaveMobileLogin(
      mobile_no_, scene().Get<BackendManager>().sign_in.SessionCredential());
  ui().HideLoading();
  ui().ShowMainMenu();
}

}  // namespace rummy
