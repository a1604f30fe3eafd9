// The generic stage table of the mini-games whose stage is only an object
// template to instantiate (Bee, Can, Find, Taxi, TaxiToPark, Vendor): stage n
// is element n-1 of `stages`. A scene holds a reference to its table.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game {

struct StageMaster : StageRows<Engine::PrefabRef> {
  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game
