// Assembles what every phone's scene starts from.
#pragma once

#include "foundation/constants/deployment.h"
#include "platform/device/device.h"
#include "platform/engine/scene.h"
#include "platform/http/http.h"

namespace rummy {

// Afterwards `scene.Get<T>()` gives device::Device, http::Client, Deployment, LoggerUtils,
// CommonFunctions, WebApiManager, ImageCacheUtils, UserDeviceInfo, MobileNativeManager,
// RectScreenShot, UIController, AlertPopuphandler, AlertDialogPopupAction and UpdateVersionPopup.
// None of them needs a window. The device's services and `web` must outlive the scene.
void AddFoundation(engine::Scene& scene, device::Device device, http::Client& web,
                   Deployment deployment = {});

}  // namespace rummy
