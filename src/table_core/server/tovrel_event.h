// One request of a player to the table server.
#pragma once

#include <QString>
#include <functional>

namespace rummy {

struct TovrelEvent {
  QString playerID;
  double reqTime = 0;                 // The network time that the sender attached.
  std::function<bool()> eventAction;  // Says whether the table accepted it; never publishes.

  QString GetEventID() const {
    constexpr int kSignificantDigits = 15;
    return playerID + QString::number(reqTime, 'g', kSignificantDigits);
  }
};

}  // namespace rummy
