#include "game/minigames/talk/StageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Talk::StageMaster, "Velmora.Game.Talk.StageMaster")

// The level table's checks and the debug options keep talk levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Talk", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::Talk::StageMaster>(
      Velmora::Game::Talk::StageMaster::AssetName, report);
  if (!master) return std::nullopt;
  return master->Max();
})
