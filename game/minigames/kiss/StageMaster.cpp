#include "game/minigames/kiss/StageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Kiss::StageMaster, "Velmora.Game.Kiss.StageMaster")

// The level table's checks and the debug options keep kiss levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Kiss", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::Kiss::StageMaster>(
      Velmora::Game::Kiss::StageMaster::AssetName, report);
  if (!master) return std::nullopt;
  return master->Max();
})
