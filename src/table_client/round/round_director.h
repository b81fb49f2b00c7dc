// Applies each table state to the screen, and runs the routines of its phase.
#pragma once

#include "session/table_seats.h"
#include "table_client/round/hand_keeper.h"

namespace rummy {

class RoundDirector : public QObject {
  Q_OBJECT

 public:
  RoundDirector(engine::Scene& scene, TableScreen& screen, HandKeeper& keeper);

  // Draws the screen's snapshot.
  void UpdateNetworkGame();
  // Back to an empty table.
  void Reset();
  // The table has gone with the connection: no clock runs on behind the dialogs.
  void StopAllCoroutineInGame();
  // Empties the seats of the players whom the table is to let go, and takes them off its list.
  void RemoveUnusedPlayerUI();
  // Where the phone's player objects are bound to the seat views; null while nothing binds them.
  void SetSeats(std::function<TableSeats*()> seats) { seats_ = std::move(seats); }
  TableSeats* seats() const { return seats_(); }

 Q_SIGNALS:
  void MyTurnBegan();
  // Money has moved, so the wallet should be read again.
  void WalletChanged();

 private:
  void UpdateUI();
  // A player whom the table no longer lists but who is still connected may be listed again at
  // once, as on a rejoin: the seat empties a second later if not.
  void CheckPlayerManagerAndClearUI(PlayerUI& view);
  void UpdateRing(PlayerUI& view, const PlayerState& seat);
  void EnterPhase();
  void ShowWaiting();
  void ClearRound();
  bool ShowLoserDeclarations();

  engine::Routine StartGameTimerClient();
  engine::Routine TossProcess();
  engine::Routine CheckDeclard();
  engine::Routine ShowWinner();
  engine::Routine ResetGameClient();

  engine::Scene& scene_;
  TableScreen& screen_;
  const TableSnapshot& table_;
  HandKeeper& keeper_;
  engine::Tasks tasks_;
  engine::TaskHandle phase_routine_;
  std::array<engine::TaskHandle, kMaxSeats> seat_clearing_;
  std::optional<TablePhase> phase_;
  std::function<TableSeats*()> seats_ = [] { return static_cast<TableSeats*>(nullptr); };
  bool cards_gathered_ = false;
  // The round's result has been shown; only the next round's waiting or turns, or a new stay at
  // the table, let it be shown again.
  bool isWinnerDisplayed = false;
};

}  // namespace rummy
