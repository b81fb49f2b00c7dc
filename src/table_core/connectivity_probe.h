// The check that the internet is there, made before an action that must not get lost.
#pragma once

#include <functional>

#include "platform/engine/scene.h"

namespace rummy {

// Asks whether the internet is reachable, and answers once.
using ConnectivityProbe = std::function<void(std::function<void(bool reachable)>)>;

// Answers once, later, and also when the caller is gone by then.
void ProbeConnectivity(engine::Scene& scene, std::function<void(bool reachable)> answer);
// The same, with the probe's response code: 204 when the internet is there, 0 without an answer.
void ProbeStatus(engine::Scene& scene, std::function<void(int status)> answer);
inline constexpr int kProbeNoContent = 204;

}  // namespace rummy
