// The stage counts of the can and the bee scenes for the level table's checks
// and the debug options: those of their generic stage tables.
#include <optional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/minigames/can_bee/CanBeeStages.h"
#include "game/tables/LevelStages.h"
#include "game/tables/StageMaster.h"

namespace Velmora::Game {

std::optional<int> ThrowingStageCount(const char* tableName) {
  Engine::LoadReport report;
  auto master = Engine::AssetDatabase::Load<StageMaster>(tableName, report);
  if (!master) return std::nullopt;
  return master->Max();
}

}  // namespace Velmora::Game

VELMORA_REGISTER_LEVEL_STAGES("Can", [] { return Velmora::Game::ThrowingStageCount(Velmora::Game::CanStageTable); })
VELMORA_REGISTER_LEVEL_STAGES("Bee", [] { return Velmora::Game::ThrowingStageCount(Velmora::Game::BeeStageTable); })
