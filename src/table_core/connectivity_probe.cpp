/*
 * Asks the deployment's probe address for a status, with three seconds to answer; the yes-or-no
 * form is a reading of that status.
 */
#include "table_core/connectivity_probe.h"

#include "foundation/constants/deployment.h"
#include "platform/http/http.h"

namespace rummy {

void ProbeConnectivity(engine::Scene& scene, std::function<void(bool reachable)> answer) {
  // Exact match: a login page answering 200 counts as unreachable.
  ProbeStatus(scene,
              [answer = std::move(answer)](int status) { answer(status == kProbeNoContent); });
}

void ProbeStatus(engine::Scene& scene, std::function<void(int status)> answer) {
  constexpr double kTimeoutSeconds = 3;
  scene.Get<http::Client>().Send(
      http::Get(scene.Get<Deployment>().probe_url, kTimeoutSeconds),
      [answer = std::move(answer)](const http::Response& r) { answer(r.status); });
}

}  // namespace rummy
