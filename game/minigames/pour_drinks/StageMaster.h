// The pour stage table: stage n is row n-1 of `stages`.
#pragma once

#include "engine/assets/Fields.h"
#include "game/minigames/pour_drinks/StageData.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game::PourDrinks {

struct StageMaster : StageRows<StageData> {
  static constexpr const char* AssetName = "PourDrinksStageMaster";

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::PourDrinks
