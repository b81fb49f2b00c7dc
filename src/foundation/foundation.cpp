#include "foundation/foundation.h"

#include "foundation/device_services/mobile_native_manager.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/date_picker_popup.h"
#include "foundation/pages/loading_page.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/pages/update_version_popup.h"
#include "foundation/utils/common_functions.h"
#include "foundation/web/image_cache_utils.h"
#include "foundation/web/web_api_manager.h"
#include "foundation/window/screenshots.h"

namespace rummy {

void AddFoundation(engine::Scene& scene, device::Device device, http::Client& web,
                   Deployment deployment) {
  scene.Own<device::Device>(device);
  scene.Own<Deployment>(std::move(deployment));
  scene.Provide<http::Client>(web);

  scene.Add<LoggerUtils>();
  scene.Add<CommonFunctions>();
  scene.Add<WebApiManager>();
  scene.Add<ImageCacheUtils>();
  scene.Add<UserDeviceInfo>();
  scene.Add<MobileNativeManager>();
  scene.Add<RectScreenShot>();

  auto& ui = scene.Add<UIController>();
  ui.loading = &scene.Add<LodingHandiler>(LodingHandiler::Kind::Spinner);
  ui.reconnectionPanel = &scene.Add<LodingHandiler>(LodingHandiler::Kind::Reconnection);
  ui.alertWindow = &AddPage<AlertPopuphandler>(scene);
  AddPage<AlertDialogPopupAction>(scene);
  AddPage<DatePickerPopup>(scene);
  AddPage<UpdateVersionPopup>(scene);
}

}  // namespace rummy
