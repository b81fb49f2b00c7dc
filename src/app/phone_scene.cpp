/*
 * Builds the phone's whole object graph inside a scene, in one pass from the foundation up to the
 * page shown first. Each step takes from the scene, by type, what an earlier step put there, so
 * the order of calls in AssemblePhone matters. UIController is the shared directory: the helpers
 * add pages to the scene and store the addresses of those that other code reaches through it. The
 * table screen differs, since a new one can be made later through a factory.
 */
#include "app/phone_scene.h"

#include "accounts/profile/avatar_picker.h"
#include "accounts/profile/profile_handler.h"
#include "accounts/sign_in/auto_login_loader.h"
#include "accounts/sign_in/login_handler.h"
#include "accounts/verification/bank_handler.h"
#include "accounts/verification/kyc_handler.h"
#include "accounts/wallet/deposit_handler.h"
#include "accounts/wallet/payment_demo.h"
#include "accounts/wallet/payment_web_view.h"
#include "accounts/wallet/withdraw_handler.h"
#include "app/editions.h"
#include "backend/backend_scene.h"
#include "foundation/device_services/native_demo.h"
#include "foundation/pages/ui_controller.h"
#include "lobby/home/main_menu_handler.h"
#include "lobby/home/notification_panel.h"
#include "lobby/settings/settings_handler.h"
#include "lobby/tables/game_mode_selection.h"
#include "lobby/tables/practice_handler.h"
#include "session/game_controller.h"
#include "session/phone/backend_account.h"
#include "session/phone/phone_session.h"
#include "table_client/table_client.h"

namespace rummy {
namespace {

void AddAccountPages(engine::Scene& scene, UIController& ui) {
  ui.login = &AddPage<LoginHandler>(scene);
  ui.AutoLoginLoading = &AddPage<AutoLoginLoader>(scene);
  ui.profile = &AddPage<ProfileHandeler>(scene);
  ui.avathar = &AddPage<AvatharHandelar>(scene);
}

void AddMoneyPages(engine::Scene& scene, UIController& ui) {
  // The bank page and the payment demo take their addresses from the deployment, so it must be in
  // the scene before this runs.
  const Deployment& deployment = scene.Get<Deployment>();
  ui.DepositPanel = &AddPage<DepositHandeler>(scene);
  ui.WithdrawPanel = &AddPage<WithdrawHandeler>(scene);
  ui.KycPanel = &AddPage<KycVerificationHandler>(scene);
  ui.bankPanel = &AddPage<BankHandeler>(scene, deployment.ifsc_url);
  AddPage<PaymentWebView>(scene);
  AddPage<PaymentDemo>(scene, deployment.DemoPaymentUrl(), deployment.DemoStatusUrl());
  AddPage<Demo>(scene);
  AddPage<NativeDemo>(scene);
}

// A demo opens once the scene runs, over the sign-in page that shows itself at the start.
void ShowFirstPage(engine::Scene& scene, UIController& ui, PhoneDemo demo) {
  if (demo == PhoneDemo::None) return ui.AutoLoginLoading->ShowMe();
  // Log has no branch of its own and falls through to Demo. The casts give the three page types
  // the common base that the conditional needs.
  UIHandler& page = demo == PhoneDemo::Payment  ? static_cast<UIHandler&>(scene.Get<PaymentDemo>())
                    : demo == PhoneDemo::Device ? static_cast<UIHandler&>(scene.Get<NativeDemo>())
                                                : scene.Get<Demo>();
  page.tasks().Invoke(0, [&page] { page.ShowMe(); });
}

// Pages without a UIController field are reached through the scene by their type.
void AddLobbyPages(engine::Scene& scene, UIController& ui) {
  ui.mainmenu = &AddPage<MainMenuHandler>(scene);
  ui.NotifiactionPanel = &AddPage<Notificationpanel>(scene);
  AddPage<GameModeSelection>(scene);
  AddPage<PracticeHandler>(scene);
  AddPage<SettingsHandler>(scene);
}

// The table screen, with its end of the table as the child that the shell looks for in a new one.
RummyGameUIHandler& AddTableScreen(engine::Scene& scene) {
  RummyGameUIHandler& page = AddTableClient(scene);
  page.link().setObjectName("GameManager");
  page.link().setParent(&page);
  return page;
}

void AddTableScreens(engine::Scene& scene, UIController& ui) {
  auto& app = scene.Get<GameController>();
  // The table's controller is held under two names in GameController, and setting both here keeps
  // them equal.
  const auto make_current = [&app](QObject* controller) {
    app.rummy = app.gameManagerRummy = controller;
  };
  QObject::connect(&ui, &UIController::TableControllerRenewed, &app, make_current);
  // The factory only builds a screen; the current controller changes when TableControllerRenewed
  // is emitted. It holds the scene by reference, so the scene must outlive its use.
  ui.rummyInGame = [&scene] { return &AddTableScreen(scene); };
  // The first screen does not come through the factory, so its controller is made current
  // directly.
  make_current(&AddTableScreen(scene).link());
}

}  // namespace

void AssemblePhone(engine::Scene& scene, device::Device device, http::Client& web,
                   net::Dialer& table_server, const PhoneSettings& settings) {
  AddFoundation(scene, device, web, settings.deployment);
  AddPhoneBackend(scene, settings.backend);
  scene.Add<BackendAccount>();
  AddPhoneSession(scene, table_server);

  auto& ui = scene.Get<UIController>();
  AddAccountPages(scene, ui);
  AddMoneyPages(scene, ui);
  AddLobbyPages(scene, ui);
  switch (settings.edition) {
    case Edition::Standard:
      AddStandardEdition(scene, ui);
      break;
    case Edition::Gavrinel:
      AddGavrinelEdition(scene, ui);
      break;
    case Edition::Hesteray:
      AddHesterayEdition(scene, ui);
      break;
  }
  AddTableScreens(scene, ui);
  // Comes last, because it uses the sign-in loader's pointer and looks up demo pages that the
  // steps above have added.
  ShowFirstPage(scene, ui, settings.demo);
}

}  // namespace rummy
