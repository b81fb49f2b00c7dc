// Assembles the table server's side of the network session.
#pragma once

#include "platform/net/link.h"
#include "session/server/admission.h"

namespace rummy {

class TableLedger;

// Adds `GameController`, `TableRoomManager` and `net::Server` to a scene that has its logger.
// `listener` and `ledger` must outlive them.
void AddServerSession(engine::Scene& scene, net::Listener& listener, TableLedger& ledger,
                      SessionVerifier verify);

}  // namespace rummy
