// The pour stage table: stage n is row n-1 of `stages`.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/minigames/pour_drinks/StageData.h"

namespace Velmora::Game::PourDrinks {

struct StageMaster {
  static constexpr const char* AssetName = "PourDrinksStageMaster";

  std::vector<StageData> stages;

  int Max() const { return static_cast<int>(stages.size()); }
  // The row of a 1-based stage, or null outside 1..Max.
  const StageData* Get(int stage) const {
    if (stage < 1 || stage > Max()) return nullptr;
    return &stages[static_cast<size_t>(stage - 1)];
  }

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::PourDrinks
