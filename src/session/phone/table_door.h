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

  // A six-seat cash table of a fixed kind: 2 for Deals, 3 for Pool, anything else for Points. The
  // player needs the minimum cash first.
  void JoinDefaultGame(int id) { tasks().Start(CheckForPlay(id)); }
  // A two-seat Points table at a fixed stake; `type` 1 plays for cash, anything else for chips.
  void DefaultGame(int type);
  // Asks whether to go back to the table entered last.
  void previousGameFound();
  // Enters the table entered last, as the device remembers its choice, with today's seat count.
  void joinPreviousGame();

 private:
  engine::Routine WaitAndEnterGame();
  engine::Routine CheckForPlay(int id);

  GameController& app_;
};

}  // namespace rummy
