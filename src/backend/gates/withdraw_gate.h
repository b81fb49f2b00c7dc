// The gate in front of the withdrawal screen.
#pragma once

#include "backend/player/backend_player_data.h"
#include "platform/engine/scene.h"

namespace rummy {

// Why this player may not withdraw yet; empty when they may.
QString WithdrawalObstacle(const BackendPlayerData& player);

// True when the signed-in player may go on; otherwise the alert gives the reason.
bool OnWithDrawValidate(engine::Scene& scene);

}  // namespace rummy
