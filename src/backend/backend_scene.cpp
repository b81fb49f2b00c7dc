/*
 * Assembles the backend components of a scene, one set for a phone and another for the table
 * server. Both sets begin with BackendManager and CurrentPlayer; the phone adds its gates and two
 * gate pages, the server adds TableBackend.
 */
#include "backend/backend_scene.h"

#include "backend/gates/location_check.h"
#include "backend/gates/maintenance_page.h"
#include "backend/gates/multiple_login_page.h"
#include "backend/gates/player_refresh.h"
#include "backend/gates/sign_in_gates.h"
#include "backend/player/current_player.h"
#include "backend/player/web_account.h"

namespace rummy {

void AddPhoneBackend(engine::Scene& scene, BackendSettings settings) {
  scene.Add<BackendManager>(std::move(settings));
  scene.Add<CurrentPlayer>();
  scene.Add<SignInGates>();
  scene.Add<PlayerRefresh>();
  scene.Add<LocationCheck>();
  scene.Add<WebAccount>();

  // UIController must already be in the scene, because its two page slots are filled here.
  // SignInGates later shows the maintenance page through the first.
  auto& ui = scene.Get<UIController>();
  ui.ServerMaintenance = &AddPage<ServerMaintainanceHandler>(scene);
  ui.MultipleLoginAlert = &AddPage<MultipleLoginDetectionHandler>(scene);
}

void AddTableServerBackend(engine::Scene& scene, BackendSettings settings,
                           const TableBackend::Settings& table) {
  scene.Add<BackendManager>(std::move(settings));
  scene.Add<CurrentPlayer>();
  scene.Add<TableBackend>(table);
}

}  // namespace rummy
