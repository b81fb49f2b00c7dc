// The benchmark itself: starts the services, the table server, the floor's relay and the
// workers as processes, steps them through the run, and prints the result as one JSON line.
#pragma once

namespace bench {

struct BenchOptions {
  int tables = 10;
  int seconds = 60;
  // The tables that have not filled by then are counted and left out.
  int fill_seconds = 900;
};

int RunBench(const BenchOptions& options);

}  // namespace bench
