// Decides whether a request may leave the phone. Only a poor connection is refused with a message.
#pragma once

#include <optional>

#include "table_core/phone/table_channel.h"
#include "table_core/phone/table_mirror.h"

namespace rummy {

class ActionGate {
 public:
  ActionGate(TableMirror& mirror, TableChannel& channel) : mirror_(mirror), channel_(channel) {}

  // Set from a discard or finish card until the next pick: there is no card to put down.
  bool isChall = true;

  // A yes counts as the request having been sent.
  bool AdmitOpenPick();
  bool AdmitClosedPick();
  bool AdmitPut();

  // Spaces discards, finish cards and drops two seconds apart.
  bool IsDiscard();
  // Tests the latency, and tells the player when it is too long.
  bool CheckNetwork();
  // Whether the hand is whole enough, and at rest, for cards to move to and from it.
  bool CheckForAniminateCards() const;

 private:
  enum class LastResort { ExitOrReconnect, Exit };

  bool IsMyTurnToAct() const;
  bool IsTurnOverdue() const;
  bool IsPickTooSoon() const;
  bool CheckHandSize() const;
  bool CheckNetwork(LastResort last_resort);
  bool IsGoodNetwork();
  void OfferToLeave(LastResort last_resort);
  void NotePick();

  TableMirror& mirror_;
  TableChannel& channel_;
  std::optional<double> last_pick_time_;
  std::optional<double> last_discard_time_;
  int ping_try_count_ = 0;
};

}  // namespace rummy
