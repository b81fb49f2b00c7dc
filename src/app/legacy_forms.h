// The main app's older web forms, opened in place of its first page by a launch option. They sign
// in against the old account web API and leave the game backend's record alone.
#pragma once

#include "platform/engine/scene.h"

namespace rummy {

// `address` is the old account web API's, without a closing slash.
void AddLegacyForms(engine::Scene& scene, const QString& address, const QString& registration_code);

}  // namespace rummy
