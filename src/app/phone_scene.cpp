#include "app/phone_scene.h"

#include "accounts/sign_in/auto_login_loader.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {

void AssemblePhone(engine::Scene& scene, device::Device device, http::Client& web,
                   const PhoneSettings& settings) {
  AddFoundation(scene, device, web, settings.deployment);
  auto& ui = scene.Get<UIController>();
  ui.AutoLoginLoading = &AddPage<AutoLoginLoader>(scene);
  ui.AutoLoginLoading->ShowMe();
}

}  // namespace rummy
