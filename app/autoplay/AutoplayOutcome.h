// What a whole autoplay saw: a record per level, the first problem met (a
// level that did not clear with its solution, a stuck scene, a saved value
// out of its range, a logged error), and the totals of the summary.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/LevelRecord.h"

namespace Velmora::App {

struct AutoplayOutcome {
  unsigned long long seed = 0;
  int firstLevel = 1;
  int lastLevel = 0;  // the level the run was to stop after
  int ladderLevels = 0;
  int laps = 1;           // times round the ladder asked for
  int levelSequence = 0;  // the sequence of the level pack played (--level-master)
  std::vector<LevelRecord> levels;
  std::string failure;      // empty for a clean run
  bool badRequest = false;  // the levels asked for are not in the ladder: nothing was played
  long long frames = 0;
  std::map<std::string, int> sceneLoads;  // the screens around the levels (room, gift, relation, fake reward), by scene
  int adsAsked = 0;
  std::map<std::string, int> adResults;  // "success", "failed", "not_ready"
  int invariantChecks = 0;
  double cpuSeconds = 0.0;
  std::string stateHash;  // when asked for
  std::string dataDir;
  std::string snapshot;  // the object tree at the failure, written into the data directory

  // Whether the game keeps its memory over a long run: the resident memory after each of the first and the
  // last `window` levels (the most of each), a hundred levels each for a run of two hundred or more, else a
  // quarter of the run each.
  struct MemoryGrowth {
    int window = 0;
    long long firstKiB = 0;
    long long lastKiB = 0;
    double growth = 0.0;  // lastKiB over firstKiB, less one
  };

  bool Clean() const { return failure.empty(); }
  // The levels the run is to play: from the first to the end of the ladder, whole times round, and to the last.
  long long LevelsAskedFor() const;
  // The most the process had held by the last level (0 when it was not measured).
  long long PeakKiB() const;
  // None for fewer than four levels or when the memory was not measured.
  std::optional<MemoryGrowth> Growth() const;
  int Cleared() const;
  // The summary printed after the level lines.
  std::string Summary() const;
};

}  // namespace Velmora::App
