/*
 * Holds the table's replicated values and gives them a server half or a phone half, whichever
 * `Host` or `Follow` creates. `server()` and `phone()` dereference those halves, so the matching
 * call must come first.
 */
#include "table_core/game_manager.h"

#include "foundation/log/logger_utils.h"
#include "platform/engine/scene.h"
#include "platform/net/clock.h"
#include "table_core/phone/table_phone.h"
#include "table_core/server/table_server.h"

namespace rummy {

namespace {

constexpr int kLongestGlobalMessage = 200;

}  // namespace

GameManager::GameManager(engine::Scene& scene) : Object(scene, kTypeName) {
  GlobalMessageServer.Handle([this](const QString& message) { GlobalMessage(message); });
}

void GameManager::GlobalMessage(const QString& message) {
  // On the server the command's handler enters this method again, takes the other branch and calls
  // the room with at most 200 characters.
  if (IsClient()) return GlobalMessageServer(message);
  GlobalMessageClient(message.left(kLongestGlobalMessage));
}

// Defined here because the header only declares the two halves, and `unique_ptr` needs their full
// types to delete them.
GameManager::~GameManager() = default;

void GameManager::OnStartClient() {
  const auto callback = std::bind_front(&GameManager::PlayerStateJson_Callback, this);
  playerStateJson.Callback = callback;
  WaitingplayerStateJson.Callback = callback;
  Q_EMIT StartedOnClient();
}

void GameManager::OnStopClient() {
  playerStateJson.Callback = nullptr;
  WaitingplayerStateJson.Callback = nullptr;
  Q_EMIT StoppedOnClient();
}

TableServer& GameManager::Host(const RummyGameData& choice, TableRoom& room, TableLedger& ledger) {
  gameController = choice;
  gameState.gameController = choice;
  // The state is reset before the server half is built, so its constructor already meets the new
  // match.
  InitNewRoundState(/*newMatch=*/true);
  server_half_ = std::make_unique<TableServer>(*this, room, ledger);
  return *server_half_;
}

TablePhone& GameManager::Follow(const QString& myPlayerID, TableChannel& channel) {
  phone_half_ = std::make_unique<TablePhone>(*this, myPlayerID, channel);
  return *phone_half_;
}

void GameManager::InitNewRoundState(bool newMatch) {
  // Counted before the reset, so the log gets one line for each player listed until then.
  const std::size_t seats = gameState.players.size();
  gameState.InitNewRoundState(newMatch, scene().random());
  if (!newMatch) return;
  for (std::size_t seat = 0; seat < seats; ++seat) LoggerUtils::Log(scene(), "reset point");
  LoggerUtils::Log(scene(), "##### player count " + QString::number(gameState.playerCount));
}

double GameManager::GetCurrentTime() const {
  return scene().Get<net::Clock>().NetworkTime();
}

}  // namespace rummy
