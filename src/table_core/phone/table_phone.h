// A phone's half of a table. Needs the scene's dialogs, HTTP client and deployment.
#pragma once

#include "table_core/phone/phone_calls.h"
#include "table_core/phone/table_actions.h"

namespace rummy {

class TablePhone {
 public:
  TablePhone(GameManager& manager, const QString& myPlayerID, TableChannel& channel)
      : mirror(manager, myPlayerID),
        gate(mirror, channel),
        actions(mirror, gate, channel),
        calls(mirror, gate, repair, channel),
        channel_(channel) {
    manager.CheckInactiveClient.Handle(&channel, &TableChannel::CMD_PlayerActive);
  }

  // The local player's record is looked up afresh at each use; a player whom the table lists
  // nowhere any more is waited for until it does again.
  void RefreshMyPlayerState() {
    if (!mirror.state().FindPlayerInGame(mirror.myPlayerID)) channel_.WaitForPlayerInGameState();
  }

  TableMirror mirror;
  ActionGate gate;
  TableActions actions;
  HandRepair repair{mirror};
  PhoneCalls calls;

 private:
  TableChannel& channel_;
};

}  // namespace rummy
