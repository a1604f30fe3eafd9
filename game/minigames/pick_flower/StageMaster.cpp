#include "game/minigames/pick_flower/StageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::PickFlower::StageMaster, "Velmora.Game.PickFlower.StageMaster")

// The level table's checks and the debug options keep flower levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("PickFlower", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::PickFlower::StageMaster>(
      Velmora::Game::PickFlower::StageMaster::AssetName, report);
  if (!master) return std::nullopt;
  return master->Max();
})
