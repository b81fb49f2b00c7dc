// Carries the table's moves over the phone's own player object.
#pragma once

#include "table_core/phone/table_channel.h"

namespace rummy {

// Forward declarations are enough here, since the header only names these types in a reference and
// a member pointer.
class PlayerManager;
class TableSession;

// Keeps no pointer to the player object, which may come and go with each connection; the session
// is asked for it anew on each use.
class PlayerChannel final : public TableChannel {
 public:
  explicit PlayerChannel(TableSession& session) : session_(session) {}

  int GetPing() const override;
  int MaxPing() const override;
  void ShutdownClient() override;
  void WaitForPlayerInGameState() override;

  void TakeOpenCard(int rank, int suit, int rank1, int suit1, const QByteArray& after,
                    const QByteArray& before, const QString& id, double time) override;
  void TakeCloseCard(int rank, int suit, const QByteArray& after, const QByteArray& before,
                     const QString& id, double time) override;
  void PutCardServer(int rank, int suit, int slot, const QString& id, double time, int delay,
                     const QByteArray& groups) override;
  void PlayerDrop(double amount, const QString& id, double time) override;
  void DeclareWinner(const QByteArray& groups, const QString& id, double time) override;
  void DeclareFailed(const QByteArray& groups, const QString& id, double time) override;
  void DeclareLoss(int points, const QByteArray& groups, const QString& id, double time) override;
  void Rejoin(const QString& id, double time) override;
  void AcceptSplit(const QString& id, double time) override;
  void CMD_PlayerActive() override;
  void ResetCards() override;

 private:
  // Defined in the .cpp file, so it can only be instantiated there. Without a local player it does
  // nothing.
  template <class Command, class... Args>
  void Send(Command PlayerManager::*command, const Args&... args);

  // Not owned: the session must outlive this channel.
  TableSession& session_;
};

}  // namespace rummy
