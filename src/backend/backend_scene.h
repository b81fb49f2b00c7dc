// Puts the backend's components into a scene that already has its `http::Client` and foundation.
#pragma once

#include "backend/backend_settings.h"
#include "backend/table/table_backend.h"

namespace rummy {

// `BackendManager`, `CurrentPlayer`, `SignInGates`, `PlayerRefresh`, `LocationCheck`, `WebAccount`.
void AddPhoneBackend(engine::Scene& scene, BackendSettings settings);

// `BackendManager`, `CurrentPlayer`, `TableBackend`.
void AddTableServerBackend(engine::Scene& scene, BackendSettings settings,
                           const TableBackend::Settings& table);

}  // namespace rummy
