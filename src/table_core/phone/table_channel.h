// A phone's way to the table server: the commands of its own player object, and its connection.
#pragma once

#include <QByteArray>
#include <QString>

namespace rummy {

class TableChannel {
 public:
  virtual ~TableChannel() = default;

  // In milliseconds; -1 while offline.
  virtual int GetPing() const = 0;
  virtual int MaxPing() const = 0;
  // Drops the connection: the table goes away on the phone, and the player is offered the way
  // back to it.
  virtual void ShutdownClient() = 0;
  // Waits for the table to list the local player, and asks for the seat again meanwhile, unless
  // such a wait is under way or the player is no longer at the table.
  virtual void WaitForPlayerInGameState() = 0;

  // `data` holds the groups after the pick, `data1` those before it.
  virtual void TakeOpenCard(int rank, int suit, int rank1, int suit1, const QByteArray& data,
                            const QByteArray& data1, const QString& userID, double serverTime) = 0;
  virtual void TakeCloseCard(int rank, int suit, const QByteArray& data, const QByteArray& data1,
                             const QString& userID, double serverTime) = 0;
  virtual void PutCardServer(int rank, int suit, int slotType, const QString& userId,
                             double serverTime, int delay, const QByteArray& data) = 0;
  virtual void PlayerDrop(double amount, const QString& userID, double serverTime) = 0;
  virtual void DeclareWinner(const QByteArray& data, const QString& userID, double serverTime) = 0;
  virtual void DeclareFailed(const QByteArray& data, const QString& userID, double serverTime) = 0;
  virtual void DeclareLoss(int points, const QByteArray& data, const QString& userID,
                           double serverTime) = 0;
  virtual void Rejoin(const QString& myPlayerID, double time) = 0;
  virtual void AcceptSplit(const QString& myPlayerID, double time) = 0;
  virtual void CMD_PlayerActive() = 0;
  // Rebuilds the phone's hand from the table as it was decoded last.
  virtual void ResetCards() = 0;
};

}  // namespace rummy
