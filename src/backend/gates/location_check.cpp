/*
 * Asks UserDeviceInfo for the location and turns the reported status into the onLocationGranted
 * signal or an alert whose button offers a way on. The loading page goes up before the fetch and
 * comes down here before an alert.
 */
#include "backend/gates/location_check.h"

#include "foundation/device_services/mobile_native_manager.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {

void LocationCheck::StartLocationFetch() {
  scene().Get<UIController>().ShowLoading();
  scene().Get<UserDeviceInfo>().FetchLocation(tasks().Guard([this] { OnLocationReported(); }));
}

void LocationCheck::OnLocationReported() {
  const LocationStatusEnum status = scene().Get<UserDeviceInfo>().LocationStatus();
  // An unknown status decides nothing: the loading page stays up and no alert appears.
  if (status == LocationStatusEnum::UNKNOWN) return;
  if (status == LocationStatusEnum::FETCHED) return Q_EMIT onLocationGranted();

  scene().Get<UIController>().HideLoading();
  // The button actions below capture this reference and may run after the method has returned, so
  // it must name the scene's component and not a local copy.
  auto& bridge = scene().Get<MobileNativeManager>();
  const auto offer = [this](const QString& message, const QString& button, engine::Action action) {
    scene().Get<AlertPopuphandler>().ShowMessageWithAction(message, action, "ALERT", button);
  };
  if (status == LocationStatusEnum::DISABLED_BY_USER) {
    offer("Please enable location", "Enable Location", [&bridge] { bridge.EnableLocation(); });
  } else if (status == LocationStatusEnum::FAILED) {
    offer("Failed to fetch location.", "Close Application", [this] { scene().Quit(); });
  } else if (bridge.CheckPermissionRationale(device::kFineLocationPermission)) {
    offer("Location permission needs to be authorized", "Open Settings",
          [&bridge] { bridge.OpenSettingScreen(); });
  }
}

}  // namespace rummy
