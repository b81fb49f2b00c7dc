/*
 * Adds the phone's session objects to a scene in order of dependency: TableConnection looks up
 * GameController, net::Client and TableSession in its constructor, so those three must come first.
 */
#include "session/phone/phone_session.h"

#include "platform/net/client.h"
#include "session/game_controller.h"
#include "session/phone/table_connection.h"
#include "session/phone/table_door.h"
#include "session/phone/table_session.h"

namespace rummy {

void AddPhoneSession(engine::Scene& scene, net::Dialer& dialer) {
  scene.Add<GameController>(GameController::Role::Phone);
  scene.Add<net::Client>(dialer);
  scene.Add<TableSession>();
  scene.Add<TableConnection>();
  auto& door = scene.Add<TableDoor>();
  scene.Provide<TableEntry>(door);
  scene.Provide<TableDoor>(door);
}

}  // namespace rummy
