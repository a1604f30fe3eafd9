// The kiss stage table: stage n is row n-1 of `stages`.
#pragma once

#include "game/minigames/kiss/StageData.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game::Kiss {

struct StageMaster : StageRows<StageData> {
  // The name the kiss scene's table is stored under.
  static constexpr const char* AssetName = "KissStageMaster";

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::Kiss
