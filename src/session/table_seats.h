// The table screen's seats, as the player objects on a phone bind to them. The screen implements
// these; the player objects only hold them.
#pragma once

#include "table_core/state/player_state.h"

namespace rummy {

class PlayerManager;

// One seat view of the table screen.
class SeatView {
 public:
  virtual ~SeatView() = default;

  // Whether the view shows a player.
  virtual bool IsFull() const = 0;
  // The player it shows, or nothing.
  virtual QString playerID() const = 0;
  // Shows the seat record `ps` as the published table has it.
  virtual void UpdateStatus(const PlayerState& ps, bool repositionUI) = 0;
  virtual void ClearUI() = 0;
};

// The table screen's half of the phone's table controller: the player objects that it knows, the
// seat views it binds them to, and the signed-in player as the last join check handed them over.
class TableSeats {
 public:
  virtual ~TableSeats() = default;

  // Registers `player` once, however often it is added.
  virtual void AddPlayerManager(PlayerManager& player) = 0;
  virtual void RemovePlayerManager(PlayerManager& player) = 0;
  // Binds every registered player object, and every listed player without one, to a seat view.
  // `repositionUI` first empties every view and asks each object for a new one.
  virtual void LinkPlayerManagerToUI(bool repositionUI) = 0;
  // Hands the seat record `ps` to its player's registered object, once that object has a view.
  virtual void UpdatePlayerState(const PlayerState& ps) = 0;
  // The seat view that shows `targetBackendID`.
  virtual SeatView* GetUI(const QString& targetBackendID) = 0;
  // The last seat view that shows nobody, or a new one that is shown nowhere.
  virtual SeatView* GetAvailableUI() = 0;

  PlayerState myPlayerState{};
  PlayerData myPlayerData{};
  PlayerManager* myPlayer = nullptr;
  QString myPlayerID{};
  // The signed-in player's record has been handed over; a leave clears it.
  bool isPlayerstateInitialized = false;
};

}  // namespace rummy
