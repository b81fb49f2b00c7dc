// A phone's half of a table. Needs the scene's dialogs, HTTP client and deployment.
#pragma once

#include "table_core/phone/phone_calls.h"
#include "table_core/phone/table_actions.h"

namespace rummy {

class TablePhone {
 public:
  TablePhone(GameManager& manager, const QString& myPlayerID, TableChannel& channel)
      : mirror(manager, myPlayerID), gate(mirror, channel), actions(mirror, gate, channel) {
    manager.CheckInactiveClient.Handle(&channel, &TableChannel::CMD_PlayerActive);
  }

  TableMirror mirror;
  ActionGate gate;
  TableActions actions;
  HandRepair repair{mirror};
  PhoneCalls calls{mirror, gate, repair};
};

}  // namespace rummy
