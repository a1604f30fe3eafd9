#include "game/minigames/pour_drinks/StageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::PourDrinks::StageMaster, "Velmora.Game.PourDrinks.StageMaster")

// The level table's checks and the debug options keep pour levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("PourDrinks", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::PourDrinks::StageMaster>(
      Velmora::Game::PourDrinks::StageMaster::AssetName, report);
  if (!master) return std::nullopt;
  return master->Max();
})
