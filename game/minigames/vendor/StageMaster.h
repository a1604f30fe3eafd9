// The vending machine's stage table: stage n is the template at element n-1
// of `stages` (a machine with its drink buttons and the can it drops).
#pragma once

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game::Vendor {

struct StageMaster : StageRows<Engine::PrefabRef> {
  static constexpr const char* AssetName = "VendorStageMaster";

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::Vendor
