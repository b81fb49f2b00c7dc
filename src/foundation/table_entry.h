// The way from the lobby to a table.
#pragma once

namespace rummy {

class TableEntry {
 public:
  virtual ~TableEntry() = default;

  // Enters a table of the application controller's table choice, which must be complete.
  virtual void JoinRummy() = 0;
  // A six-seat cash table: 2 is Deals, 3 is Pool, anything else Points.
  virtual void JoinDefaultGame(int id) = 0;
  // A two-seat Points table: 1 is for cash, anything else for chips.
  virtual void DefaultGame(int type) = 0;
  // Asks whether to enter the last table again.
  virtual void previousGameFound() = 0;
  virtual void joinPreviousGame() = 0;
  // After a moment, asks the table server for an unfinished game of the player.
  virtual void CheckPreviousGame() = 0;
};

}  // namespace rummy
