// The flower date's stage table: stage n is row n-1 of `stages`.
#pragma once

#include "engine/assets/Fields.h"
#include "game/minigames/pick_flower/StageData.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game::PickFlower {

struct StageMaster : StageRows<StageData> {
  static constexpr const char* AssetName = "PickFlowerStageMaster";

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::PickFlower
