// The way from the lobby to a table.
#pragma once

namespace rummy {

class TableEntry {
 public:
  virtual ~TableEntry() = default;

  // Enters a table of the application controller's table choice, which must be complete.
  virtual void JoinRummy() = 0;
  // After a moment, asks the table server for an unfinished game of the player.
  virtual void CheckPreviousGame() = 0;
};

}  // namespace rummy
