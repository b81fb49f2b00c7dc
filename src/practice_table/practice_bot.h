// The practice table's computer player, which the master seats when a player has waited alone,
// and whose turns the master plays: it weighs the open card against the closed one, which it
// peeks at, and shows as soon as the rest of its hand is complete.
#pragma once

#include "platform/engine/tasks.h"
#include "practice_table/round_rules.h"
#include "practice_table/seat_objects.h"
#include "practice_table/state_link.h"
#include "table_core/connectivity_probe.h"

namespace rummy::practice {

// What a pick of `candidate` leaves the computer player with: the arranged hand's points less
// the face value of the card that it would throw, which counts whole even for a wild card.
int PickValue(CardList hand, const CardData& candidate, int wild_rank);

class PracticeBot {
 public:
  PracticeBot(engine::Scene& scene, rooms::Client& client, StateLink& link, SeatObjects& seats,
              const RoundRules& rules, ConnectivityProbe probe);

  // Once the table has stayed in waiting for `seconds`, the master brings the computer player.
  // A wait that runs already goes on.
  void AddBotIfNeeded(double seconds);
  // On the master, at every redraw of the turns: when the computer player is on turn, it plays
  // the next run of its turn, unless one is under way; and it looks again 9 s later. A turn
  // takes two runs: the first takes a card, the second discards or shows.
  void CheckBotTurn();
  // A new master plays the turn again.
  void ForgetTurn() {
    isTurnCompleted = true;
    turn_.reset();
  }
  void Stop() {
    tasks_.StopRoutines();
    tasks_.CancelInvokes();
  }

 private:
  engine::Routine AddBotIfRequired(double seconds);
  void AddBot();
  // The master puts the computer player on the waiting list once its object is there.
  void CheckBotStatus(const PlayerData& bot);
  void SetBotAction(const TurnKey& key);
  engine::Routine BotActivities(TurnKey key);
  // The second run's move, once the connectivity check has passed: the discard, or the show
  // that leaves `rest`.
  void BotDiscard(const TurnKey& key, const CardData& discard, const GroupList& rest);
  void botDeclare(const TurnKey& key, const CardData& discard, const GroupList& rest);
  void Finish(const TurnKey& key, const CardData& discard, const GroupList& rest, bool show,
              engine::Action accepted);
  void Log(const QString& line) const;

  engine::Scene& scene_;
  engine::RandomSource& random_;
  rooms::Client& client_;
  StateLink& link_;
  SeatObjects& seats_;
  const RoundRules& rules_;
  ConnectivityProbe probe_;
  engine::Tasks tasks_;
  engine::TaskHandle joining_;
  engine::TaskHandle run_;
  engine::TaskHandle check_;
  // The turn that the runs belong to.
  std::optional<TurnKey> turn_;
  // The run of this turn has taken its card, or no run has started.
  bool isTurnCompleted = true;
  // When the latest run started, on the room service's clock.
  double cardTakenTime = 0;
};

}  // namespace rummy::practice
