// The pin puzzle's stage table: stage n is the template at element n-1 of
// `stages` (each template's root carries a Stage).
#pragma once

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game::Pin {

struct StageMaster : StageRows<Engine::PrefabRef> {
  // The name the pin scene's table is stored under.
  static constexpr const char* AssetName = "PinStageMaster";

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::Pin
