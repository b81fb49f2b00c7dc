#include "table_core/connectivity_probe.h"

#include "foundation/constants/deployment.h"
#include "platform/http/http.h"

namespace rummy {

void ProbeConnectivity(engine::Scene& scene, std::function<void(bool reachable)> answer) {
  constexpr double kTimeoutSeconds = 3;
  constexpr int kNoContent = 204;
  scene.Get<http::Client>().Send(
      http::Get(scene.Get<Deployment>().probe_url, kTimeoutSeconds),
      [answer = std::move(answer)](const http::Response& r) { answer(r.status == kNoContent); });
}

}  // namespace rummy
