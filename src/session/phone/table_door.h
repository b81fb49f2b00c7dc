// The way from the lobby to a table: turns the table choice into a lobby and asks for a connection.
#pragma once

#include "foundation/table_entry.h"
#include "session/game_controller.h"

namespace rummy {

class TableDoor final : public engine::Component, public TableEntry {
 public:
  explicit TableDoor(engine::Scene& scene) : Component(scene), app_(scene.Get<GameController>()) {}

  void JoinRummy() override;
  void CheckPreviousGame() override;

 private:
  engine::Routine WaitAndEnterGame();

  GameController& app_;
};

}  // namespace rummy
