// The shopping date's stage table: stage n is row n-1 of `stages`.
#pragma once

#include "engine/assets/Fields.h"
#include "game/minigames/shopping/StageData.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game::Shopping {

struct StageMaster : StageRows<StageData> {
  static constexpr const char* AssetName = "ShoppingStageMaster";

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::Shopping
