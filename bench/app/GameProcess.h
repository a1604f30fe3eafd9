// The game binary run as a player or a script runs it: spawned with its own
// fresh data folder and the given arguments, its standard output kept in a
// file (or dropped), waited for to its exit. The cold start and the autoplay
// memory benchmarks measure whole processes this way.
#pragma once

#include <string>
#include <vector>

namespace Velmora::Bench {

struct GameRun {
  bool ok = false;      // it ran and exited 0
  std::string status;   // how it ended: "exit N", "signal N" or "not started"
  double wallMs = 0.0;  // from the spawn to the exit
  std::string out;      // its standard output, when asked to keep it
};

// `velmora OPTIONS --data-dir FRESH`; standard error is dropped.
GameRun RunGame(const std::vector<std::string>& options, bool keepOutput = false);

}  // namespace Velmora::Bench
