// What the server tells the phones of a table so that they can animate it. The calls travel on
// player objects: the server's room sends them, and a phone's `TablePhone::calls` receives them.
#pragma once

#include <QString>

namespace rummy {

class TableCalls {
 public:
  virtual ~TableCalls() = default;

  // `rank1` and `suit1` name the card that comes to light; they are -1 when the pile is empty.
  virtual void TakeOpenCardClient(int rank, int suit, int rank1, int suit1,
                                  const QString& userID) = 0;
  virtual void TakeCloseCardClient(int rank, int suit, const QString& userID) = 0;
  // The pick made for a player who ran out of time.
  virtual void TakeCloseCardOpponentClient(int rank, int suit, const QString& playerId) = 0;
  // `isServer` marks the discard made for a player who ran out of time.
  virtual void PutCardClient(int rank, int suit, int slotType, const QString& userId,
                             bool isServer) = 0;
  virtual void DeclareFailedClient() = 0;
  virtual void Betamountanim(double amount, const QString& playerId) = 0;
  virtual void PotAmountAnimeClient(double amount, const QString& playerid) = 0;
  // To that player's phone alone.
  virtual void RemoveExtraCards(const QString& playerId) = 0;
};

}  // namespace rummy
