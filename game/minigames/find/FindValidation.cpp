// Content checks of the Find mini-game for `velmora validate`: every stage
// of the three tables has one girl to find and passers-by that can walk
// (a speed above 0, a pause range from x up to y), and every scene holding a
// FindScene names three tables, has its two close-up cameras and a
// WanderingPointManager with a point for each passer-by of its busiest stage.
#include <sstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/minigames/find/FindGirlController.h"
#include "game/minigames/find/FindScene.h"
#include "game/minigames/find/NpcController.h"
#include "game/minigames/find/WanderingPointManager.h"
#include "game/tables/StageMaster.h"

namespace Velmora::Game::Find {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The passers-by of one stage template, or -1 when it cannot be built.
int CheckStage(const Engine::PrefabRef& row, const std::string& table, int stage, LoadReport& report) {
  auto prefab = row.Get();
  if (!prefab) return -1;  // the reference itself is reported by the loading
  Engine::World sandbox;
  Engine::GameObject* root = BuildPrefabSandbox(sandbox, *prefab);
  if (root == nullptr) return -1;  // the prefab's own check reports it
  const std::string file = prefab->File();
  const auto girls = root->GetComponentsInChildren<FindGirlController>(true);
  if (girls.size() != 1)
    report.Add({file, "", "FindGirlController", "",
                "Find stage " + std::to_string(stage) + " of '" + table + "' needs one girl to find, found " +
                    std::to_string(girls.size())});
  const auto npcs = root->GetComponentsInChildren<NpcController>(true);
  for (const NpcController* npc : npcs) {
    const std::string at = npc->GetTransform().Path();
    if (!(npc->speed > 0.0F))
      report.Add(
          {file, at, "NpcController", "speed", "a passer-by walks at a speed above 0, not " + Number(npc->speed)});
    if (!(npc->idleTimeRange.x >= 0.0F && npc->idleTimeRange.x <= npc->idleTimeRange.y))
      report.Add({file, at, "NpcController", "idleTimeRange",
                  "the pause runs from x to y seconds, 0 <= x <= y, not [" + Number(npc->idleTimeRange.x) + ", " +
                      Number(npc->idleTimeRange.y) + "]"});
  }
  return static_cast<int>(npcs.size());
}

void CheckScene(const FindScene& scene, Engine::World& world, const std::string& file, int busiest,
                LoadReport& report) {
  const std::string at = scene.GetTransform().Path();
  if (scene.stageMasters.size() != 3)
    report.Add({file, at, "FindScene", "stageMasters",
                "one stage table per find_test variant (0, 1, 2), found " + std::to_string(scene.stageMasters.size())});
  for (size_t i = 0; i < scene.stageMasters.size(); ++i) {
    const std::string expected = FindScene::StageTableName(static_cast<int>(i));
    if (scene.stageMasters[i].name != expected)
      report.Add({file, at, "FindScene", "stageMasters[" + std::to_string(i) + "]",
                  "the level checks count the stages of '" + expected + "', not '" + scene.stageMasters[i].name + "'"});
  }
  const VirtualCameraManager* cameras = scene.cameraManager.Get();
  if (cameras == nullptr) {
    report.Add({file, at, "FindScene", "cameraManager", "must be set"});
  } else {
    for (int n : {FindScene::OverviewCamera, FindScene::CloseUpCamera, FindScene::BouquetCamera})
      if (cameras->GetVirtualCamera(n) == nullptr)
        report.Add({file, cameras->GetTransform().Path(), "VirtualCameraManager", "cameras",
                    "the search and its ending use cameras 1 to 3; camera " + std::to_string(n) + " is missing"});
  }
  const auto managers = world.FindObjectsOfType<WanderingPointManager>(true);
  if (managers.size() != 1) {
    report.Add({file, "", "WanderingPointManager", "",
                "the passers-by share one WanderingPointManager, found " + std::to_string(managers.size())});
  } else if (managers[0]->PointCount() < busiest) {
    report.Add({file, managers[0]->GetTransform().Path(), "WanderingPointManager", "",
                "a stage has " + std::to_string(busiest) + " passers-by but there are only " +
                    std::to_string(managers[0]->PointCount()) + " wandering points"});
  }
}

void CheckFind(LoadReport& report) {
  int busiest = 0;
  for (int variant = 0; variant < 3; ++variant) {
    const std::string table = FindScene::StageTableName(variant);
    if (!AssetDatabase::Find(AssetKind::Data, table)) continue;
    LoadReport loading;
    auto master = AssetDatabase::Load<StageMaster>(table, loading);
    if (!master) continue;  // reported by the loading of the table
    for (int stage = 1; stage <= master->Max(); ++stage)
      busiest = std::max(busiest, CheckStage(*master->Get(stage), table, stage, report));
  }
  for (const Engine::AssetInfo& asset : SceneFilesNaming("FindScene")) {
    Engine::World sandbox;
    if (!BuildSceneSandbox(sandbox, asset.name)) continue;
    for (const FindScene* scene : sandbox.FindObjectsOfType<FindScene>(true))
      CheckScene(*scene, sandbox, asset.path.string(), busiest, report);
  }
}

}  // namespace

}  // namespace Velmora::Game::Find

VELMORA_REGISTER_VALIDATION("find", Velmora::Game::Find::CheckFind)
