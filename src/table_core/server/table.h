// What every step of a table's flow works with: the state, the room, the clock and the match log.
#pragma once

#include <stdexcept>

#include "platform/engine/scene.h"
#include "table_core/game_manager.h"
#include "table_core/server/table_ledger.h"
#include "table_core/server/table_room.h"
#include "table_core/state/payloads.h"

namespace rummy {

// What a table's own code finds impossible. It ends that table alone, which gives back its money.
struct TableFault : std::logic_error {
  using std::logic_error::logic_error;
};

class Table {
 public:
  Table(GameManager& manager, TableRoom& room, TableLedger& ledger, engine::Action publish);

  GameManager& manager;
  GameState& state;
  const RummyGameData& choice;
  TableRoom& room;
  TableLedger& ledger;

  // Whether computer players play at full strength; each match's creation sets it.
  bool isBotWin = true;
  // A computer player has thrown in this turn; passing the turn clears it.
  bool isBotDiscard = false;
  // The card that the computer player on turn means to throw, or to show with.
  CardData discardbot;

  engine::Scene& scene() const { return manager.scene(); }
  engine::RandomSource& random() const { return scene().random(); }
  engine::Tasks& tasks() const { return manager.tasks(); }

  double Now() const { return manager.GetCurrentTime(); }
  // For seats that the flow has made sure of; throw a `TableFault` when there is none.
  PlayerState& SeatOnTurn() const;
  PlayerState& SeatOf(const QString& playerId) const;
  void EnterPhase(TablePhase phase);
  // Both count from the start of the phase or offer.
  double SecondsUntil(double seconds) const { return state.gameStartTime + seconds - Now(); }
  bool HasPassed(double seconds) const;
  // What is left, truncated toward zero.
  int WholeSecondsUntil(double seconds) const;

  // Sends the state to the phones and lets the dispatcher act on it, which may move seats: hold no
  // reference to one across this call.
  void Publish() const { publish_(); }

  void ShowCardPut(const PlayerState& seat, const CardData& card, SlotType slot,
                   bool isServer = false) const;

  void Log(const QString& action, const PlayerState& seat, const QString& details,
           const QString& amount = "0") const;
  void Log(MatchLogType action, const PlayerState& seat, const QString& details,
           const QString& amount = "0") const {
    Log(NameOf(action), seat, details, amount);
  }

 private:
  engine::Action publish_;
};

}  // namespace rummy
