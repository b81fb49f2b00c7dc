// Plays the server's calls on the screen. What cannot be animated now is left to the next decode.
#pragma once

#include "table_core/phone/action_gate.h"
#include "table_core/phone/hand_repair.h"
#include "table_core/table_calls.h"

namespace rummy {

class PhoneCalls final : public TableCalls {
 public:
  PhoneCalls(TableMirror& mirror, const ActionGate& gate, HandRepair& repair,
             TableChannel& channel);

  void TakeOpenCardClient(int rank, int suit, int rank1, int suit1, const QString& userID) override;
  void TakeCloseCardClient(int rank, int suit, const QString& userID) override;
  void TakeCloseCardOpponentClient(int rank, int suit, const QString& playerId) override;
  void PutCardClient(int rank, int suit, int slotType, const QString& userId,
                     bool isServer) override;
  void DeclareFailedClient() override;
  void Betamountanim(double amount, const QString& playerId) override;
  void PotAmountAnimeClient(double amount, const QString& playerid) override;
  void RemoveExtraCards(const QString& playerId) override;

 private:
  // Null unless cards may be animated.
  TableView* AnimatedView() const;

  TableMirror& mirror_;
  const ActionGate& gate_;
  HandRepair& repair_;
  TableChannel& channel_;
};

}  // namespace rummy
