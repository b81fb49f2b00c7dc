// The player who is signed in to the game backend.
#pragma once

#include "backend/backend_manager.h"
#include "backend/player/current_player.h"
#include "foundation/log/logger_utils.h"
#include "session/phone/signed_in_player.h"

namespace rummy {

class BackendAccount final : public engine::Component, public SignedInPlayer {
 public:
  explicit BackendAccount(engine::Scene& scene) : Component(scene) {
    scene.Provide<SignedInPlayer>(*this);
  }

  const BackendPlayerData& Record() const override {
    return scene().Get<CurrentPlayer>().CurrentPlayerData;
  }
  QString Ticket() const override { return scene().Get<BackendManager>().PlayerTicket(); }

 private:
  // Until its player signs in, a phone asks for codes under the shared account.
  void Start() override {
    auto& backend = scene().Get<BackendManager>();
    if (backend.HasSession()) return;
    LoggerUtils::Log(scene(), "try for master login");
    backend.MasterLogin();
    LoggerUtils::Log(scene(), "exit master login");
  }
};

}  // namespace rummy
