// The generic stage table of the mini-games whose stage is only an object
// template to instantiate (Bee, Can, Find, Taxi, TaxiToPark, Vendor): stage n
// is element n-1 of `stages`. A scene holds a reference to its table.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"

namespace Velmora::Game {

struct StageMaster {
  std::vector<Engine::PrefabRef> stages;

  int Max() const { return static_cast<int>(stages.size()); }
  // The template of a 1-based stage, or null outside 1..Max.
  const Engine::PrefabRef* Get(int stage) const {
    if (stage < 1 || stage > Max()) return nullptr;
    return &stages[static_cast<size_t>(stage - 1)];
  }

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game
