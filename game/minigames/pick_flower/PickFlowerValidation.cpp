// Content checks of the flower date for `velmora validate`: every stage has
// a row of flowers, each a FlowerController with a collider to be dragged
// by, and exactly one of them tagged "CorrectFlower".
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneSandbox.h"
#include "game/common/TagName.h"
#include "game/minigames/pick_flower/FlowerController.h"
#include "game/minigames/pick_flower/StageMaster.h"
#include "game/tables/CheckedStageTable.h"

namespace Velmora::Game::PickFlower {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

void CheckFlowers(LoadReport& report) {
  // Asset roots without this date have nothing to check (the level table's
  // checks report a level of it without its table).
  const auto checked = CheckedStageTable<StageMaster>::Load(report);
  if (!checked.table) return;
  const StageMaster* master = checked.table.get();
  const std::string& file = checked.file;
  for (size_t i = 0; i < master->stages.size(); ++i) {
    const StageData& row = master->stages[i];
    const std::string at = "stages[" + std::to_string(i) + "].flowers";
    auto problem = [&](const std::string& field, const std::string& message) {
      report.Add({file, "", StageMaster::AssetName, field, message});
    };
    if (row.flowers.empty()) problem(at, "a stage needs flowers to pick from");
    int correct = 0;
    for (size_t j = 0; j < row.flowers.size(); ++j) {
      const std::string field = at + "[" + std::to_string(j) + "]";
      auto prefab = row.flowers[j].Get();
      if (!prefab) continue;  // reported by the table's loading
      Engine::World sandbox;
      Engine::GameObject* flower = BuildPrefabSandbox(sandbox, *prefab);
      if (flower == nullptr) continue;  // the prefab's own check reports it
      if (flower->GetComponent<FlowerController>() == nullptr)
        problem(field, "the flower '" + row.flowers[j].name + "' has no FlowerController on its root");
      if (flower->GetComponentsInChildren<Engine::Collider>(true).empty())
        problem(field, "the flower '" + row.flowers[j].name + "' has no collider: it could not be dragged");
      if (flower->CompareTag(TagName::CorrectFlower)) ++correct;
    }
    if (!row.flowers.empty() && correct != 1)
      problem(at, "exactly one flower must be tagged \"CorrectFlower\", found " + std::to_string(correct));
  }
}

}  // namespace

}  // namespace Velmora::Game::PickFlower

VELMORA_REGISTER_VALIDATION("pick_flower.stages", Velmora::Game::PickFlower::CheckFlowers)
