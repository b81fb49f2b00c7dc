// Adds the table screen to a phone's scene.
#pragma once

#include "table_client/table_page.h"

namespace rummy {

// Needs the foundation and the phone's session. With a backend, it keeps the wallet fresh too.
RummyGameUIHandler& AddTableClient(engine::Scene& scene);

}  // namespace rummy
