// One flower date: the flower templates of the row, left to right; exactly
// one of them is tagged "CorrectFlower" (the one she wishes for).
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"

namespace Velmora::Game::PickFlower {

struct StageData {
  std::vector<Engine::PrefabRef> flowers;

  static void Describe(Engine::Fields<StageData>& f) { f.Field("flowers", &StageData::flowers); }
};

}  // namespace Velmora::Game::PickFlower
