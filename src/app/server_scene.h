// Everything that runs on the table server. Time and chance come with the scene; the network is
// handed in.
#pragma once

#include "backend/backend_scene.h"
#include "platform/http/http.h"
#include "platform/net/link.h"

namespace rummy {

struct ServerSettings {
  BackendSettings backend;
  TableBackend::Settings table;
  bool computer_players = true;
  // A phone that has not presented its session this long after its link opened is closed.
  double sign_in_seconds = 10;
};

// Leaves the scene unstarted.
void AssembleServer(engine::Scene& scene, net::Listener& listener, http::Client& web,
                    const ServerSettings& settings);

// Closes every connection and table, and quits once the backend has answered what is pending.
void StopServer(engine::Scene& scene);

}  // namespace rummy
