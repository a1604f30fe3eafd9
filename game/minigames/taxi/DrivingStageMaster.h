// A driving game's stage table: stage n is the template at element n-1 of
// `stages`; each template holds the road (a smooth path), one traffic
// emitter and the coins on the road. Taxi and TaxiToPark keep one table each.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"

namespace Velmora::Game::Driving {

struct DrivingStageMaster {
  std::vector<Engine::PrefabRef> stages;

  int Max() const { return static_cast<int>(stages.size()); }
  // The template of a 1-based stage, or null outside 1..Max.
  const Engine::PrefabRef* Get(int stage) const {
    if (stage < 1 || stage > Max()) return nullptr;
    return &stages[static_cast<size_t>(stage - 1)];
  }
  // The table's asset name for a game ("TaxiStageMaster").
  static std::string AssetNameFor(const char* scene) { return std::string(scene) + "StageMaster"; }

  static void Describe(Engine::Fields<DrivingStageMaster>& f) { f.Field("stages", &DrivingStageMaster::stages); }
};

}  // namespace Velmora::Game::Driving
