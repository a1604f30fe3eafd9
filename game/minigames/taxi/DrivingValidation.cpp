// What `velmora validate` rejects in the driving games' stages: each stage of
// the Taxi and TaxiToPark tables is built and must hold exactly one traffic
// emitter of its own game, with templates (each carrying that game's traffic
// car) and ranges 0 < x <= y, and a road of non-zero length. Every stage's
// solution and losing lines are played by the generic stage-solution check.
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/minigames/taxi/DrivingEnemyCar.h"
#include "game/minigames/taxi/DrivingEnemyCarEmitter.h"
#include "game/minigames/taxi/DrivingRules.h"
#include "game/minigames/taxi/DrivingStageMaster.h"

namespace Velmora::Game::Driving {

namespace {

using Engine::LoadReport;
using Engine::Vector2;

bool RangeOk(const Vector2& range) { return range.x > 0.0F && range.x <= range.y; }

void CheckEmitter(const DrivingEnemyCarEmitter& emitter, const DrivingRules& rules, const std::string& file,
                  LoadReport& report) {
  const std::string at = emitter.GetTransform().Path();
  const std::string type = std::string(rules.scene) + ".EnemyCarEmitter";
  if (!RangeOk(emitter.intervalRange))
    report.Add({file, at, type, "intervalRange", "needs 0 < x <= y (seconds between two cars)"});
  if (!RangeOk(emitter.speedRange)) report.Add({file, at, type, "speedRange", "needs 0 < x <= y (distance a frame)"});
  if (emitter.enemyPrefabs.empty()) report.Add({file, at, type, "enemyPrefabs", "a lane needs at least one car"});
  for (const auto& car : emitter.enemyPrefabs) {
    auto prefab = car.Get();
    if (!prefab) {
      report.Add({file, at, type, "enemyPrefabs", "no prefab '" + car.name + "'"});
      continue;
    }
    Engine::GameObject* built = Engine::Instantiate(*prefab);
    bool own = false;
    if (built != nullptr)
      for (auto* controller : built->GetComponents<DrivingEnemyCar>()) own = own || &controller->Rules() == &rules;
    if (!own)
      report.Add({file, at, type, "enemyPrefabs",
                  "'" + car.name + "' carries no " + std::string(rules.scene) + ".EnemyCarController"});
  }
}

void CheckStages(const DrivingRules& rules, LoadReport& report) {
  const std::string table = DrivingStageMaster::AssetNameFor(rules.scene);
  LoadReport loading;
  auto master = Engine::AssetDatabase::Load<DrivingStageMaster>(table, loading);
  // Without the table there is nothing to check here; a level naming the game is the level checks' to refuse.
  if (!master) return;
  if (master->Max() == 0) report.Add({table, "", "Velmora.Game.Driving.StageMaster", "stages", "no stages"});
  for (int stage = 1; stage <= master->Max(); ++stage) {
    const Engine::PrefabRef* row = master->Get(stage);
    const std::string file = row->name;
    auto prefab = row->Get();
    if (!prefab) {
      report.Add({table, "", "Velmora.Game.Driving.StageMaster", "stages", "no prefab '" + row->name + "'"});
      continue;
    }
    Engine::World sandbox;
    sandbox.SuspendActivation();
    Engine::GameObject* built = Engine::Instantiate(*prefab);
    if (built == nullptr) continue;
    const auto emitters = built->GetComponentsInChildren<DrivingEnemyCarEmitter>(true);
    int own = 0;
    for (const auto* emitter : emitters)
      if (&emitter->Rules() == &rules) {
        ++own;
        CheckEmitter(*emitter, rules, file, report);
      }
    if (own != 1 || emitters.size() != 1)
      report.Add({file, "", std::string(rules.scene) + ".EnemyCarEmitter", "",
                  "a stage needs exactly one emitter of its game (it has " + std::to_string(emitters.size()) + ")"});
    const auto* road = built->GetComponentInChildren<Engine::SmoothPath>(true);
    if (road == nullptr)
      report.Add({file, "", "SmoothPath", "", "a stage needs a road"});
    else if (!(road->PathLength() > 0.0F))
      report.Add({file, road->GetTransform().Path(), "SmoothPath", "waypoints", "the road has no length"});
  }
}

void CheckDrivingStages(LoadReport& report) {
  CheckStages(DrivingRules::Taxi, report);
  CheckStages(DrivingRules::TaxiToPark, report);
}

}  // namespace

}  // namespace Velmora::Game::Driving

VELMORA_REGISTER_VALIDATION("driving.stages", Velmora::Game::Driving::CheckDrivingStages)
