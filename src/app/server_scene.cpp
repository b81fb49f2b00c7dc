/*
 * Wires the table server together and winds it down. AssembleServer puts the network client, the
 * script runner and the backend into the scene before the session that uses the backend as its
 * ledger and its check of sessions. StopServer goes the other way, cutting off phones and tables
 * first and then waiting for the backend.
 */
#include "app/server_scene.h"

#include "backend/backend_manager.h"
#include "bots/computer_players.h"
#include "foundation/constants/deployment.h"
#include "foundation/log/logger_utils.h"
#include "platform/net/server.h"
#include "session/game_controller.h"
#include "session/server/backend_ledger.h"
#include "session/server/server_session.h"
#include "session/server/shell_runner.h"
#include "session/server/table_room_manager.h"

namespace rummy {
namespace {

void SeatComputerPlayers(TableRoomManager& rooms, TableBackend& backend, int cardCount) {
  // Stays empty unless the server is local, and the computer players are then added without a
  // script.
  BotScript script;
  if (backend.isLocalServer) script = std::bind_front(&TableBackend::GetABotECS, &backend);
  QObject::connect(&rooms, &TableRoomManager::RoomOpened, [script, cardCount](TableRoomInfo& room) {
    AddComputerPlayers(room.gameManager, script, cardCount);
  });
}

}  // namespace

void AssembleServer(engine::Scene& scene, net::Listener& listener, http::Client& web,
                    const ServerSettings& settings) {
  scene.Provide<http::Client>(web);
  scene.Own<Deployment>().probe_url =
      QUrl(settings.backend.address).resolved(QUrl("/generate_204")).toString();
  scene.Add<LoggerUtils>();
  scene.Provide<ScriptRunner>(
      scene.Add<DynamicECSRequest>("/bin/bash", settings.table.script_seconds));
  AddTableServerBackend(scene, settings.backend, settings.table);

  auto& backend = scene.Get<TableBackend>();
  AddServerSession(scene, listener, scene.Own<BackendLedger>(backend),
                   std::bind_front(&TableBackend::VerifySession, &backend));
  scene.Get<net::Server>().RequireSignIn(settings.sign_in_seconds);
  if (settings.computer_players) {
    SeatComputerPlayers(scene.Get<TableRoomManager>(), backend,
                        scene.Get<GameController>().cardCount);
  }
  // Deferred through the task queue, since the scene has not started yet.
  backend.tasks().Invoke(0, [&scene, &backend] {
    scene.Get<BackendManager>().MasterLogin();
    backend.ReleaseEarlierMatches();
  });
}

void StopServer(engine::Scene& scene) {
  constexpr double kPatienceSeconds = 20;
  scene.Get<net::Server>().Stop();
  for (const TableRoomInfo& room : scene.Get<TableRoomManager>().roomList()) {
    room.gameManager.tasks().Close();
  }
  auto& backend = scene.Get<TableBackend>();
  // Whichever comes first ends the program: the last pending answer, or 20 seconds, after which
  // what is still unanswered is logged.
  backend.WhenSettled([&scene] { scene.Quit(); });
  backend.tasks().Invoke(kPatienceSeconds, [&] {
    backend.LogUnanswered();
    scene.Quit();
  });
}

}  // namespace rummy
