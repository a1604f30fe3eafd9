// Content checks of the kiss for `velmora validate`: the scene has every part
// the kiss needs (lips tagged as the target, a projectile whose model is a
// kinematic trigger), every stage row builds, and on every stage each ray
// from where the kiss is released, over the whole half-space ahead of it,
// meets a collider, so that no steering can send the kiss off for ever.
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/TagName.h"
#include "game/minigames/kiss/KissScene.h"
#include "game/minigames/projectile/StageSandboxes.h"

namespace Velmora::Game::Kiss {

namespace {

using namespace Engine;

void CheckParts(const KissScene& scene, const std::string& file, LoadReport& report) {
  const std::string at = scene.GetTransform().Path();
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, at, "KissScene", field, message});
  };
  auto require = [&](const auto& ref, const char* field) {
    if (ref.Get() == nullptr) problem(field, "must be set");
  };
  require(scene.cameraManager, "cameraManager");
  require(scene.boyCtrl, "boyCtrl");
  require(scene.girlCtrl, "girlCtrl");
  require(scene.girlLip, "girlLip");
  require(scene.bulletCtrl, "bulletCtrl");
  require(scene.tapToStartUI, "tapToStartUI");
  require(scene.swipeUI, "swipeUI");
  require(scene.lipIcon, "lipIcon");
  require(scene.heartEffect, "heartEffect");
  require(scene.angryEffect, "angryEffect");
  if (const GameObject* lips = scene.girlLip.Get()) {
    bool target = false;
    for (const Collider* c : lips->GetComponentsInChildren<Collider>(true))
      target = target || (c->IsTrigger() && c->GetGameObject().Tag() == TagName::ShootTarget);
    if (!target) problem("girlLip", "the lips need a trigger collider tagged \"ShootTarget\"");
  }
  if (const BulletController* bullet = scene.bulletCtrl.Get())
    CheckProjectile(*bullet, "the kiss waits inactive until it is blown",
                    "the kiss's model must carry a trigger collider and a kinematic body", problem);
  if (const auto* cameras = scene.cameraManager.Get())
    if (cameras->GetVirtualCamera(KissScene::KissCamera) == nullptr)
      problem("cameraManager", "the kiss needs two views: the couple (1) and the kiss's own (2)");
}

void CheckKissScenes(LoadReport& report) {
  auto checkParts = [&](const KissScene& scene, const std::string& file) { CheckParts(scene, file, report); };
  // Each stage in a fresh copy of the scene with its obstacles.
  auto checkStage = [&](World& sandbox, const KissScene& scene, int stage, const std::string& file) {
    auto master = scene.stageMaster.Get();
    const StageData* row = master ? master->Get(stage) : nullptr;
    if (row == nullptr) return false;
    if (row->obstaclePrefab) {
      auto prefab = row->obstaclePrefab.Get();
      if (!prefab || Instantiate(*prefab) == nullptr) {
        report.Add(
            {file, scene.GetTransform().Path(), "KissScene", "stageMaster",
             "stage " + std::to_string(stage) + ": the obstacles '" + row->obstaclePrefab.name + "' cannot be built"});
        return true;
      }
    }
    // The templates (lips, effects) wait inactive; only what stands in the room counts.
    ReportOpenRays(sandbox, scene.bulletCtrl.Get(), file, "KissScene", stage, "kiss", report);
    return true;
  };
  CheckEachStage<KissScene>("KissScene", report, checkParts, checkStage);
}

}  // namespace

}  // namespace Velmora::Game::Kiss

VELMORA_REGISTER_VALIDATION("kiss.scene", Velmora::Game::Kiss::CheckKissScenes)
