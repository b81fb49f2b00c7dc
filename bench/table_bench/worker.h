// One process of players: signs its phones in, seats them at six-seat tables, plays one action
// a table every three seconds on the orchestrator's word, then plays the floor's groups likewise.
//
// Lines on its output: "signed N", "seated TABLES PHONES", "progress ACTIONS", "real {...}",
// "floor-ready", "floor {...}". Words on its input: "go", "floor", "floor-go", "end".
#pragma once

#include <QUrl>

namespace bench {

struct WorkerOptions {
  int index = 0;
  int tables = 1;
  QUrl server;
  QUrl services;
  QUrl relay;
};

int RunWorker(const WorkerOptions& options);

// Seconds between two actions at one table.
inline constexpr double kActionSeconds = 3;

}  // namespace bench
