// The vending machine's stage table: stage n is the template at element n-1
// of `stages` (a machine with its drink buttons and the can it drops).
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"

namespace Velmora::Game::Vendor {

struct StageMaster {
  static constexpr const char* AssetName = "VendorStageMaster";

  std::vector<Engine::PrefabRef> stages;

  int Max() const { return static_cast<int>(stages.size()); }
  // The template of a 1-based stage, or null outside 1..Max.
  const Engine::PrefabRef* Get(int stage) const {
    if (stage < 1 || stage > Max()) return nullptr;
    return &stages[static_cast<size_t>(stage - 1)];
  }

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::Vendor
