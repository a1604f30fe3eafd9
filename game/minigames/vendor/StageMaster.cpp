#include "game/minigames/vendor/StageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Vendor::StageMaster, "Velmora.Game.Vendor.StageMaster")

VELMORA_REGISTER_LEVEL_STAGES("Vendor", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::Vendor::StageMaster>(
      Velmora::Game::Vendor::StageMaster::AssetName, report);
  if (!master) return std::nullopt;
  return master->Max();
})
