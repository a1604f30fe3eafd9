#include "game/minigames/shopping/StageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Shopping::StageMaster, "Velmora.Game.Shopping.StageMaster")

// The level table's checks and the debug options keep shopping levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Shopping", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::Shopping::StageMaster>(
      Velmora::Game::Shopping::StageMaster::AssetName, report);
  if (!master) return std::nullopt;
  return master->Max();
})
