// The operator's script that hands out the identities of computer players.
#pragma once

#include <QStringList>
#include <functional>

namespace rummy {

// `reply` gets what the script printed, on the main loop. `botList` names those at the table.
using BotScript =
    std::function<void(double pot, const QString& gameName, const QStringList& botList,
                       std::function<void(const QString&)> reply)>;

}  // namespace rummy
