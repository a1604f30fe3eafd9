// Content checks of the can and the bee games for `velmora validate`: each
// scene has every part its throw needs (three camera views, a projectile
// waiting inactive whose model is a kinematic trigger, the prop in hand),
// every stage builds and holds its target (a "ShootTarget" hole with its
// TrashHoleController, or a "ShootTarget" bee with its BeeController among
// miss areas), and on every stage, with the stage's parts shown as they are
// in flight, each ray from the release point over the half-space ahead of it
// meets a collider, so that no steering can send the projectile off for ever.
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/TagName.h"
#include "game/minigames/can_bee/BeeScene.h"
#include "game/minigames/can_bee/CanScene.h"
#include "game/minigames/can_bee/MissAreaController.h"
#include "game/minigames/can_bee/TrashHoleController.h"
#include "game/minigames/projectile/StageSandboxes.h"

namespace Velmora::Game {

namespace {

using namespace Engine;

// A trigger-or-solid collider on the object itself, tagged as the target.
bool IsTaggedTarget(const GameObject& object) {
  const Collider* c = object.GetComponent<Collider>();
  return c != nullptr && c->Enabled() && object.Tag() == TagName::ShootTarget;
}

void CheckParts(const ThrowingScene& scene, const char* type, const GameObject* prop, const char* propField,
                const std::string& file, LoadReport& report) {
  const std::string at = scene.GetTransform().Path();
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, at, type, field, message});
  };
  auto require = [&](const auto& ref, const char* field) {
    if (ref.Get() == nullptr) problem(field, "must be set");
  };
  require(scene.cameraManager, "cameraManager");
  require(scene.boyCtrl, "boyCtrl");
  require(scene.girlCtrl, "girlCtrl");
  require(scene.bulletCtrl, "bulletCtrl");
  require(scene.tapToStartUI, "tapToStartUI");
  require(scene.swipeUI, "swipeUI");
  if (prop == nullptr) problem(propField, "must be set");
  if (const BulletController* bullet = scene.bulletCtrl.Get())
    CheckProjectile(*bullet, "the projectile waits inactive until it is thrown",
                    "the projectile's model must carry a trigger collider and a kinematic body", problem);
  if (const auto* cameras = scene.cameraManager.Get())
    for (int view = ThrowingScene::CoupleCamera; view <= ThrowingScene::FlightCamera; ++view)
      if (cameras->GetVirtualCamera(view) == nullptr)
        problem("cameraManager", "camera " + std::to_string(view) +
                                     " is missing: the throw needs the couple (1), the aim (2) and the flight (3)");
}

// What a built stage must hold; empty when it is sound.
std::string CanStageProblem(const GameObject& stage) {
  int holes = 0;
  for (const Can::TrashHoleController* hole : stage.GetComponentsInChildren<Can::TrashHoleController>(true)) {
    if (!IsTaggedTarget(hole->GetGameObject()))
      return "the hole '" + hole->GetTransform().Path() + "' needs a collider and the tag \"ShootTarget\"";
    ++holes;
  }
  if (holes == 0) return "has no TrashHoleController: the can has no hole to reach";
  return {};
}

std::string BeeStageProblem(const GameObject& stage) {
  const auto bees = stage.GetComponentsInChildren<Bee::BeeController>(true);
  if (bees.empty()) return "has no BeeController: there is no bee to throw at";
  if (bees.size() > 1) return "has more than one BeeController: the scene throws at one bee";
  if (!IsTaggedTarget(bees.front()->GetGameObject()))
    return "the bee '" + bees.front()->GetTransform().Path() + "' needs a collider and the tag \"ShootTarget\"";
  if (stage.GetComponentsInChildren<Bee::MissAreaController>(true).empty())
    return "has no MissAreaController round the bee's flight";
  return {};
}

template <class Scene>
void CheckScenes(const char* type, LoadReport& report) {
  constexpr bool isCan = std::is_same_v<Scene, Can::CanScene>;
  auto checkParts = [&](const Scene& scene, const std::string& file) {
    if constexpr (isCan)
      CheckParts(scene, type, scene.colaCan.Get(), "colaCan", file, report);
    else
      CheckParts(scene, type, scene.fork.Get() ? &scene.fork.Get()->GetGameObject() : nullptr, "fork", file, report);
  };
  // Each stage in a fresh copy of the scene, its parts shown as in flight.
  auto checkStage = [&](World& sandbox, const Scene& scene, int stage, const std::string& file) {
    auto master = scene.stageMaster.Get();
    const PrefabRef* row = master ? master->Get(stage) : nullptr;
    if (row == nullptr) return false;
    const std::string where = "stage " + std::to_string(stage);
    auto prefab = row->Get();
    GameObject* built = prefab ? Instantiate(*prefab) : nullptr;
    if (built == nullptr) {
      report.Add({file, scene.GetTransform().Path(), type, "stageMaster",
                  where + ": the stage '" + row->name + "' cannot be built"});
      return true;
    }
    const std::string wrong = isCan ? CanStageProblem(*built) : BeeStageProblem(*built);
    if (!wrong.empty()) report.Add({file, built->GetTransform().Path(), type, where, "the stage " + wrong});
    const std::vector<Transform*> children = built->GetTransform().Children();
    for (Transform* child : children) child->GetGameObject().SetActive(true);
    ReportOpenRays(sandbox, scene.bulletCtrl.Get(), file, type, stage, isCan ? "can" : "fork", report);
    return true;
  };
  CheckEachStage<Scene>(type, report, checkParts, checkStage);
}

void CheckThrowingScenes(LoadReport& report) {
  CheckScenes<Can::CanScene>("CanScene", report);
  CheckScenes<Bee::BeeScene>("BeeScene", report);
}

}  // namespace

}  // namespace Velmora::Game

VELMORA_REGISTER_VALIDATION("can_bee.scenes", Velmora::Game::CheckThrowingScenes)
