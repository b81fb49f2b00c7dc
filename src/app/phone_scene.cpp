#include "app/phone_scene.h"

#include "accounts/profile/avatar_picker.h"
#include "accounts/profile/profile_handler.h"
#include "accounts/sign_in/auto_login_loader.h"
#include "accounts/sign_in/login_handler.h"
#include "backend/backend_scene.h"
#include "foundation/pages/ui_controller.h"
#include "lobby/home/main_menu_handler.h"
#include "lobby/home/notification_panel.h"
#include "lobby/settings/settings_handler.h"
#include "lobby/tables/game_mode_selection.h"
#include "lobby/tables/practice_handler.h"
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

void AddLobbyPages(engine::Scene& scene, UIController& ui) {
  ui.mainmenu = &AddPage<MainMenuHandler>(scene);
  ui.NotifiactionPanel = &AddPage<Notificationpanel>(scene);
  AddPage<GameModeSelection>(scene);
  AddPage<PracticeHandler>(scene);
  AddPage<SettingsHandler>(scene);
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
  AddLobbyPages(scene, ui);
  AddTableClient(scene);
  ui.AutoLoginLoading->ShowMe();
}

}  // namespace rummy
