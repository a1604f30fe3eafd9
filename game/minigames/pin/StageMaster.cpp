#include "game/minigames/pin/StageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Pin::StageMaster, "Velmora.Game.Pin.StageMaster")

// The level table's checks and the debug options keep pin levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Pin", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::Pin::StageMaster>(
      Velmora::Game::Pin::StageMaster::AssetName, report);
  if (!master) return std::nullopt;
  return master->Max();
})
