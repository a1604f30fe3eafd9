// The pin puzzle's stage table: stage n is the template at element n-1 of
// `stages` (each template's root carries a Stage).
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"

namespace Velmora::Game::Pin {

struct StageMaster {
  // The name the pin scene's table is stored under.
  static constexpr const char* AssetName = "PinStageMaster";

  std::vector<Engine::PrefabRef> stages;

  int Max() const { return static_cast<int>(stages.size()); }
  // The template of a 1-based stage, or null outside 1..Max.
  const Engine::PrefabRef* Get(int stage) const {
    if (stage < 1 || stage > Max()) return nullptr;
    return &stages[static_cast<size_t>(stage - 1)];
  }

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::Pin
