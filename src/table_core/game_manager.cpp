#include "table_core/game_manager.h"

#include "platform/engine/scene.h"
#include "platform/net/clock.h"
#include "table_core/phone/table_phone.h"
#include "table_core/server/table_server.h"

namespace rummy {

GameManager::GameManager(engine::Scene& scene) : Object(scene, kTypeName) {
  GlobalMessageServer.Handle([this](const QString& message) { GlobalMessageClient(message); });
}

GameManager::~GameManager() = default;

TableServer& GameManager::Host(const RummyGameData& choice, TableRoom& room, TableLedger& ledger) {
  gameController = choice;
  gameState.gameController = choice;
  gameState.InitNewRoundState(/*newMatch=*/true, scene().random());
  server_half_ = std::make_unique<TableServer>(*this, room, ledger);
  return *server_half_;
}

TablePhone& GameManager::Follow(const QString& myPlayerID, TableChannel& channel) {
  phone_half_ = std::make_unique<TablePhone>(*this, myPlayerID, channel);
  return *phone_half_;
}

double GameManager::GetCurrentTime() const {
  return scene().Get<net::Clock>().NetworkTime();
}

}  // namespace rummy
