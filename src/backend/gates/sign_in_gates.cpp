/*
 * Takes a new session through to play, and out again. After a short wait the player's combined
 * data is loaded, flattened into one object and given to CurrentPlayer; then the caller is
 * notified and the gates run. A device and ban check repeats in the background, while maintenance
 * or the account validation decides which page or message comes up. The backend callbacks are
 * guarded by visit_, which a new sign-in replaces and LogOut drops.
 */
#include "backend/gates/sign_in_gates.h"

#include "backend/backend_manager.h"
#include "backend/player/current_player.h"
#include "foundation/constants/static_strings.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/game_exit.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/pages/update_version_popup.h"
#include "foundation/utils/common_functions.h"

namespace rummy {
namespace {

using json::Node;

// In seconds, like the three below. A registration waits 6 before its data is loaded, a plain
// sign-in 1.
constexpr double kWaitAfterRegistration = 6;
constexpr double kWaitAfterSignIn = 1;
constexpr double kCheckSeconds = 15;
constexpr double kAutoLogoutSeconds = 4;

// Gathers the nested reply into the flat object that LoadFromJson reads, so the names set here
// must equal the record's field names. MobileNo is taken from the account's Username.
Node FlattenAccount(const Node& combined) {
  const Node& account = combined["AccountInfo"];
  const Node& profile = combined["PlayerProfile"];
  const Node& title = combined["TitleData"];
  Node flat = FlattenPlayerData(combined);
  flat.Set("EmailId", account["Email"])
      .Set("MobileNo", account["Username"])
      .Set("CreatedDate", account["Created"]);
  flat.Set("BackendID", profile["PlayerId"])
      .Set("NickName", profile["DisplayName"])
      .Set("AvatarUrl", profile["AvatarUrl"]);
  CopyMembers(profile, {"DateOfBirth"}, flat);
  // AppVersion holds JSON as text. When it does not parse, an empty node takes its place and the
  // lookup of Data starts from that.
  CopyMembers(Node::Parse(title["AppVersion"].Text()).value_or(Node())["Data"], {"AndroidAppUrl"},
              flat);
  CopyMembers(title,
              {"WelcomeText", "FirstGoldDepositBonusPercentage", "MaxPing",
               "WinCommissionPercentage", "CopyRights", "SignUpBonusGoldDeposit"},
              flat);
  return GetPaymentURLsFromTitleData(flat, title["PaymentUrls"].Text());
}

}  // namespace

void SignInGates::OnLoginSuccess(SuccessAction onSuccess, FailureAction onError,
                                 bool isRegistation) {
  LoggerUtils::LogError(scene(), isRegistation ? "RegisterSuccess" : "LoginSuccess");
  if (!isRegistation) isRegisterUser = false;
  // Replacing the visit ends the previous one first, so a second sign-in does not inherit its
  // callbacks or its device check.
  visit_.emplace(scene().scheduler());
  visit_->Invoke(isRegistation ? kWaitAfterRegistration : kWaitAfterSignIn,
                 [=, this] { GetPlayerCombinedData(onSuccess, onError); });
}

void SignInGates::LogOut() {
  // Dropped before anything else, so a late reply of this sign-in cannot fill the record again
  // after it has been emptied.
  visit_.reset();
  isLoggedIn = false;
  auto& saved = scene().Get<CommonFunctions>();
  // Read before ClearSavedLogin below wipes it. A saved mobile login is preferred to a saved
  // credential login, and with neither SignOut gets an empty string.
  auto remembered = saved.GetSavedMobileLogin();
  if (!remembered) remembered = saved.GetSavedCredentailLogin();
  scene().Get<BackendManager>().sign_in.SignOut(remembered ? remembered->credential : QString());
  scene().Get<CurrentPlayer>().ClearDetails();
  saved.ClearSavedLogin();
  saved.ClearLastEnteredRoom();
  Q_EMIT LoggedOut();

  const auto& ui = scene().Get<UIController>();
  UIController::Show(ui.login);
  UIController::Hide(ui.mainmenu);
}

void SignInGates::GetPlayerCombinedData(SuccessAction onSuccess, FailureAction onError) {
  const auto onInfo = [=, this](const Node& combined) {
    scene().Get<CurrentPlayer>().SetPlayerDetailsData(FlattenAccount(combined));
    isLoggedIn = true;
    Notify(onSuccess);
    // onSuccess may itself have logged the player out, which resets visit_. PassGates dereferences
    // visit_, so it must not run then.
    if (isLoggedIn) PassGates();
  };
  scene().Get<BackendManager>().data.GetPlayerCombinedInfo(
      {.GetPlayerProfile = true,
       .GetTitleData = true,
       .GetAccountInfo = true,
       .GetUserData = true,
       .GetUserReadOnlyData = true},
      visit_->Guard(onInfo),
      visit_->Guard([=](const BackendControllerError& error) { Notify(onError, error); }));
}

void SignInGates::PassGates() {
  DeviceId = scene().Get<UserDeviceInfo>().DeviceUniqueIdentifier();
  // The periodic check starts only when this write has reported back. Started sooner, it could
  // read the id of the previous device and end the new session.
  scene().Get<BackendManager>().data.UpdatePlayerData(
      UserDataPermission::Private, {{StaticStrings::DeviceIDKey, DeviceId}},
      visit_->Guard([this] { visit_->Restart(checking_, CheckPlayerID()); }), {});
  if (scene().Get<CurrentPlayer>().CurrentPlayerData.IsServerUnderMaintenance) {
    UIController::Show(scene().Get<UIController>().ServerMaintenance);
  } else {
    UpdateDataOnSuccess();
  }
}

engine::Routine SignInGates::CheckPlayerID() {
  for (;;) {
    // The wait comes before the read, so the first check falls 15 seconds after the device id was
    // stored. The loop has no end of its own: checking_ or the end of the visit stops it.
    co_await engine::Seconds(kCheckSeconds);
    scene().Get<BackendManager>().data.FetchPlayerData(
        scene().Get<CurrentPlayer>().CurrentPlayerData.BackendID,
        {StaticStrings::DeviceIDKey, StaticStrings::BlockStatusKey},
        visit_->Guard(
            [this](const Node& reply) { JudgeDeviceAndBan(CleanBackendFromJson(reply)); }));
  }
}

void SignInGates::JudgeDeviceAndBan(const Node& data) {
  // This device's own id is the fallback, so a reply without one counts as a match. Likewise a
  // missing ban status counts as 0, not banned.
  if (data[StaticStrings::DeviceIDKey].Text(DeviceId) != DeviceId) {
    // Without this the next round would find the same difference and start another logout.
    checking_.Stop();
    tasks().Start(AutoLogout());
  }
  if (data[StaticStrings::BlockStatusKey].Text("0") != "0") {
    checking_.Stop();
    QuitAfterMessage("You have been banned.", "ALERT", "Quit");
  }
}

void SignInGates::UpdateDataOnSuccess() {
  LoggerUtils::Log(scene(), "ValidateAccountDetails started");
  auto& ui = scene().Get<UIController>();
  ui.ShowLoading();
  const auto onVerdict = [this, &ui](bool valid, bool mustUpdate) {
    ui.HideLoading();
    // The update comes before the verdict: an outdated app gets the update popup even when valid
    // is false.
    if (mustUpdate) return AskForUpdate();
    if (!valid) return QuitAfterMessage("<color=red>You have been banned.</color>", "Quit", "Okay");
    tasks().Start(WaitAndApply());
  };
  const auto onFailure = [this, &ui](const BackendControllerError&) {
    ui.HideLoading();
    LoggerUtils::LogError(scene(), "ValidateAccountDetails throws error");
    QuitAfterMessage("Something went wrong, please try again later", "Quit", "Okay");
  };
  scene().Get<BackendManager>().validation.ValidateAccountDetails(visit_->Guard(onVerdict),
                                                                  visit_->Guard(onFailure));
}

engine::Routine SignInGates::AutoLogout() {
  co_await engine::Seconds(kAutoLogoutSeconds);
  QuitGame(scene());
}

engine::Routine SignInGates::WaitAndApply() {
  constexpr double kPauseSeconds = 0.1;
  co_await engine::Seconds(kPauseSeconds);
}

void SignInGates::AskForUpdate() {
  auto* popup = scene().Find<UpdateVersionPopup>();
  // The popup need not be in the scene, and one already on show is left as it is.
  if (!popup || popup->IsShown()) return;
  popup->AndroidAppUrl = scene().Get<CurrentPlayer>().CurrentPlayerData.AndroidAppUrl;
  popup->ShowMe();
}

void SignInGates::QuitAfterMessage(const QString& message, const QString& header,
                                   const QString& button) {
  scene().Get<AlertPopuphandler>().ShowMessageWithAction(
      message, [this] { scene().Quit(); }, header, button);
}

}  // namespace rummy
