// The Find scene's stage count for the level table's checks and the debug
// options: that of the table of the variant in force.
#include "engine/assets/AssetDatabase.h"
#include "game/minigames/find/FindScene.h"
#include "game/tables/LevelStages.h"
#include "game/tables/StageMaster.h"

VELMORA_REGISTER_LEVEL_STAGES("Find", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::StageMaster>(
      Velmora::Game::Find::FindScene::StageTableName(Velmora::Game::Find::FindScene::Variant()), report);
  if (!master) return std::nullopt;
  return master->Max();
})
