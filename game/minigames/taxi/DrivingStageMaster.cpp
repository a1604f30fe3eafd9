/*
 * Registers the stage table as a data asset and reports how many stages each driving game has, by
 * loading that game's table on request.
 */
#include "game/minigames/taxi/DrivingStageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/minigames/taxi/DrivingRules.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Driving::DrivingStageMaster, "Velmora.Game.Driving.StageMaster")

namespace {

// A table that fails to load gives no value, while a loaded but empty one gives 0. The load report
// stays local, so its messages are not passed on.
std::optional<int> StagesOf(const char* scene) {
  using Velmora::Game::Driving::DrivingStageMaster;
  Velmora::Engine::LoadReport report;
  auto master =
      Velmora::Engine::AssetDatabase::Load<DrivingStageMaster>(DrivingStageMaster::AssetNameFor(scene), report);
  if (!master) return std::nullopt;
  return master->Max();
}

}  // namespace

// The level table's checks and the debug options keep driving levels inside these tables.
VELMORA_REGISTER_LEVEL_STAGES("Taxi", []() -> std::optional<int> { return StagesOf("Taxi"); })
VELMORA_REGISTER_LEVEL_STAGES("TaxiToPark", []() -> std::optional<int> { return StagesOf("TaxiToPark"); })
