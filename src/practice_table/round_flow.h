// What every client does as the shared state moves from phase to phase: the countdown, the toss
// and deal, the turns and their time-outs, the declarations and the result. The routines run on
// every client, and only the master writes, so a new master carries on where the old one left.
#pragma once

#include "practice_table/practice_bot.h"

namespace rummy::practice {

class RoundFlow {
 public:
  RoundFlow(engine::Scene& scene, rooms::Client& client, StateLink& link, SeatObjects& seats,
            PracticeBot& bot, const RoundRules& rules, const PlayerData& me,
            const TableTimings& timings);

  // After each new state: starts what its phase calls for, unless it runs already.
  void Follow();
  // The master's: seats whoever waits, once the state allows it.
  void SeatWaitingPlayers();
  // A new master watches the turn afresh.
  void ForgetTurn() { watched_.reset(); }
  void Stop() { tasks_.StopRoutines(); }
  void Log(const QString& line) const;

  // Shows every client the chips that the seats went on to lose, once the state holds it.
  void PayIn(const std::vector<QString>& seats);

 private:
  // Shows every client the pick and the discard that a time-out made for `seat`.
  void ShowTimedOutMoves(const QString& seat, bool picked);

  engine::Routine Countdown();
  engine::Routine TossAndDeal();
  engine::Routine WatchTurn(TurnKey key);
  engine::Routine ShowWinner(double game);

  rooms::Client& client_;
  StateLink& link_;
  SeatObjects& seats_;
  PracticeBot& bot_;
  const RoundRules& rules_;
  const PlayerData& me_;
  const TableTimings& timings_;
  engine::Tasks tasks_;
  engine::Scene& scene_;
  engine::TaskHandle countdown_;
  engine::TaskHandle toss_;
  engine::TaskHandle watch_;
  engine::TaskHandle result_;
  std::optional<TurnKey> watched_;
  double tossed_game_ = -1;
  double shown_game_ = -1;
};

}  // namespace rummy::practice
