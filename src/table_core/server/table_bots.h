// The computer players of one table, as its dispatcher prompts them after every change.
#pragma once

namespace rummy {

class TableBots {
 public:
  virtual ~TableBots() = default;

  // While the table waits or counts down: starts the wait for the next computer player afresh.
  virtual void AddBotIfRequired() = 0;
  // During the turns: plays the turn, when it is a computer player's and not yet being played.
  virtual void CheckBotTurn() = 0;
};

}  // namespace rummy
