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
  void JoinAfter(double seconds);
  // The master plays the computer player's turn `key`, once.
  void Play(const TurnKey& key);
  // A new master plays the turn again.
  void ForgetTurn() { played_.reset(); }
  void Stop() { tasks_.StopRoutines(); }

 private:
  engine::Routine WaitAlone(double seconds);
  void Join();
  // The master puts the computer player on the waiting list once its object is there.
  void Sit(const PlayerData& bot);
  engine::Routine PlayTurn(TurnKey key);

  engine::RandomSource& random_;
  rooms::Client& client_;
  StateLink& link_;
  SeatObjects& seats_;
  const RoundRules& rules_;
  ConnectivityProbe probe_;
  engine::Tasks tasks_;
  engine::TaskHandle joining_;
  engine::TaskHandle turn_;
  std::optional<TurnKey> played_;
};

}  // namespace rummy::practice
