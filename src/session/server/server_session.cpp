/*
 * Puts the server's parts into the scene and gives the network server a factory for player
 * objects. The rooms and links are added before the server, so they exist before the factory can
 * run.
 */
#include "session/server/server_session.h"

#include "platform/net/server.h"
#include "session/game_controller.h"
#include "session/server/match_commands.h"
#include "session/server/session_links.h"
#include "session/server/table_commands.h"

namespace rummy {

void AddServerSession(engine::Scene& scene, net::Listener& listener, TableLedger& ledger,
                      SessionVerifier verify) {
  scene.Add<GameController>(GameController::Role::TableServer);
  auto& rooms = scene.Add<TableRoomManager>(ledger);
  scene.Own<SessionLinks>();
  scene.Add<net::Server>(listener, [&scene, &rooms, verify]() -> net::Object& {
    auto& player = scene.Add<PlayerManager>();
    // The player object is their parent, and frees them.
    auto* admission = new Admission(player, verify);
    // Comes after admission, because its constructor registers the commands there.
    new MatchCommands(player, *admission, rooms);
    HandleTableCommands(player, *admission, rooms);
    return player;
  });
}

}  // namespace rummy
