// The authoritative half of a table: takes the players' requests, and after every change publishes
// the state and starts whatever the phase calls for.
#pragma once

#include <exception>
#include <memory>

#include "platform/engine/tasks.h"
#include "table_core/server/table_bots.h"
#include "table_core/server/table_ledger.h"
#include "table_core/server/table_room.h"
#include "table_core/state/game_state.h"

namespace rummy {

class GameManager;
class Table;
struct TableFlow;
class Publisher;
struct TovrelEvent;

// The caller vouches that `playerId` is the sender's own; every other argument may be hostile.
// A fault in the table's own code ends this table alone: its money is given back, its phones are
// sent to the lobby, and its room empties.
class TableServer {
 public:
  TableServer(GameManager& manager, TableRoom& room, TableLedger& ledger);
  ~TableServer();

  void SetBots(std::unique_ptr<TableBots> bots) { bots_ = std::move(bots); }

  // Coming and going. Of the joining record only `playerData` and `isSpectator` are taken.
  void AddPlayersToWaitingList(const PlayerState& joining);
  // The player leaves when the seats next open; `check` publishes the table at once.
  void RemoveFromGame(const QString& playerID, bool check);
  void SetDisconnectedPlayer(const QString& playerId);
  void RejoinGame(const QString& playerId);
  void PlayerActive(const QString& playerId);

  // Playing. Each says whether it was accepted. The table itself tells the phones of an accepted
  // action, with its own cards; a refused one changes nothing and is told to nobody.
  bool TakeOpenCard(const QString& playerId, double time, const QByteArray& after,
                    const QByteArray& before);
  bool TakeCloseCard(const QString& playerId, double time, const QByteArray& after,
                     const QByteArray& before);
  bool PutCardServer(const QString& playerId, double time, int rank, int suit, int slotType,
                     const QByteArray& data);
  bool PlayerDrop(const QString& playerId, double time);
  // The shower's declaration, whether the phone thinks it wins or fails: the rules decide.
  bool DeclareShow(const QString& playerId, double time, const QByteArray& data);
  bool DeclareLoss(const QString& playerId, double time, const QByteArray& data);
  bool UpdateRejoin(const QString& playerId);
  bool UpdateSplitPrice(const QString& playerId);

  // For the computer players, who live on the server and need no wire forms.
  TableFlow& flow() const { return *flow_; }

 private:
  bool AddServerEvent(const TovrelEvent& event);
  void UpdateGameStateToServer();
  void CheckActionRequired();
  void PrepareRound();
  void RefreshGameServer();
  bool IsSentBy(const QString& playerId) const;
  void EndByFault(const std::exception_ptr& fault);
  void SettleIfSafe();

  GameManager& manager_;
  std::unique_ptr<Table> table_;
  std::unique_ptr<TableFlow> flow_;
  std::unique_ptr<Publisher> publisher_;
  std::unique_ptr<TableBots> bots_;
  engine::TaskHandle watchdog_;
  bool dispatching_ = false;
  bool ended_ = false;
};

}  // namespace rummy
