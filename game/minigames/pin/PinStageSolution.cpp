/*
 * Finds solutions by reading the data assets: AllNames picks them out by the "type" in their JSON,
 * and ForStage loads those in turn until one names the wanted stage.
 */
#include "game/minigames/pin/PinStageSolution.h"

#include "engine/assets/AssetDatabase.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Pin::PinStageSolution, "PinStageSolution")

namespace Velmora::Game::Pin {

using Engine::AssetDatabase;
using Engine::AssetKind;

std::vector<std::string> PinStageSolution::AllNames() {
  std::vector<std::string> names;
  for (const auto& info : AssetDatabase::All()) {
    if (info.kind != AssetKind::Data) continue;
    // Load errors are dropped here, so a data asset that gives no JSON is simply not listed.
    Engine::LoadReport ignored;
    auto json = AssetDatabase::LoadJson(AssetKind::Data, info.name, ignored);
    if (json && json->is_object() && json->value("type", std::string()) == TypeName) names.push_back(info.name);
  }
  return names;
}

std::shared_ptr<const PinStageSolution> PinStageSolution::ForStage(const std::string& stagePrefab,
                                                                   std::string* assetName) {
  // If two solutions name the same stage, the first in the order of AllNames wins; without a match
  // `assetName` keeps its old value.
  for (const auto& name : AllNames()) {
    auto solution = AssetDatabase::Load<PinStageSolution>(name);
    if (solution && solution->stage == stagePrefab) {
      if (assetName != nullptr) *assetName = name;
      return solution;
    }
  }
  return nullptr;
}

}  // namespace Velmora::Game::Pin
