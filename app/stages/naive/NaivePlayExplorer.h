// Plays the naive plays of stages headless through the real scenes and tells,
// stage by stage, the share that clears. The plays are shared among worker
// processes (each play is a launch of its own, so they do not meet); with one
// job, or where processes cannot be forked, they run one after the other.
#pragma once

#include <string>
#include <vector>

#include "app/stages/naive/NaiveShare.h"

namespace Velmora::App {

struct NaiveStage {
  std::string scene;
  int stage = 0;
};

class NaivePlayExplorer {
 public:
  // Every stage of every scene that tells its naive plays, in scene and stage order.
  static std::vector<NaiveStage> AllStages();
  // `jobs` worker processes at most (0: as many as the machine has cores, up to 8).
  static std::vector<NaiveShare> Explore(const std::vector<NaiveStage>& stages, int jobs = 0);
  // The stages from this one on must let at most one naive play in four clear.
  static constexpr int FirstStrictStage = 5;
  // The first of the last third of a scene's stages, where pulling every pin fast must never clear.
  static int FirstOfLastThird(int stageCount) { return stageCount - (stageCount + 2) / 3 + 1; }
};

}  // namespace Velmora::App
