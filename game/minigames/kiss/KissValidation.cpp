// Content checks of the kiss for `velmora validate`: the scene has every part
// the kiss needs (lips tagged as the target, a projectile whose model is a
// kinematic trigger), every stage row builds, and on every stage each ray
// from where the kiss is released, over the whole half-space ahead of it,
// meets a collider, so that no steering can send the kiss off for ever.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/TagName.h"
#include "game/minigames/kiss/KissScene.h"
#include "game/minigames/projectile/ProjectileEnclosure.h"

namespace Velmora::Game::Kiss {

namespace {

using namespace Engine;

bool MentionsKissScene(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str().find("\"KissScene\"") != std::string::npos;
}

void CheckOpenRays(World& sandbox, const KissScene& scene, int stage, const std::string& file, LoadReport& report) {
  const BulletController* bullet = scene.bulletCtrl.Get();
  if (bullet == nullptr) return;
  // The templates (lips, effects) wait inactive; only what stands in the room counts.
  const OpenRays open = FindOpenRays(sandbox, bullet->GetTransform());
  if (open.count > 0)
    report.Add(
        {file, bullet->GetTransform().Path(), "KissScene", "stage " + std::to_string(stage), open.Describe("kiss")});
}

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
  if (const BulletController* bullet = scene.bulletCtrl.Get()) {
    if (bullet->GetGameObject().ActiveSelf()) problem("bulletCtrl", "the kiss waits inactive until it is blown");
    const Transform* model = bullet->model.Get();
    const Collider* collider = model != nullptr ? model->GetGameObject().GetComponent<Collider>() : nullptr;
    const Rigidbody* body = model != nullptr ? model->GetGameObject().GetComponent<Rigidbody>() : nullptr;
    if (collider == nullptr || !collider->IsTrigger() || body == nullptr || !body->IsKinematic())
      problem("bulletCtrl", "the kiss's model must carry a trigger collider and a kinematic body");
  }
  if (const auto* cameras = scene.cameraManager.Get())
    if (cameras->GetVirtualCamera(KissScene::KissCamera) == nullptr)
      problem("cameraManager", "the kiss needs two views: the couple (1) and the kiss's own (2)");
}

void CheckKissScenes(LoadReport& report) {
  for (const auto& asset : AssetDatabase::All()) {
    if (asset.kind != AssetKind::Scene || !MentionsKissScene(asset.path)) continue;
    const std::string file = asset.path.string();
    int stages = 0;
    {
      World sandbox;
      sandbox.SuspendActivation();
      LoadReport building;
      if (!BuildSceneFile(sandbox, asset.name, building) || !building.Ok()) continue;  // reported by the loading
      for (const KissScene* scene : sandbox.FindObjectsOfType<KissScene>(true)) {
        CheckParts(*scene, file, report);
        auto master = scene->stageMaster.Get();
        if (!master || master->Max() == 0) {
          report.Add({file, scene->GetTransform().Path(), "KissScene", "stageMaster", "names no stages"});
          continue;
        }
        stages = master->Max();
      }
    }
    // Each stage in a fresh copy of the scene with its obstacles.
    for (int stage = 1; stage <= stages; ++stage) {
      World sandbox;
      sandbox.SuspendActivation();
      LoadReport building;
      if (!BuildSceneFile(sandbox, asset.name, building) || !building.Ok()) break;
      const KissScene* scene = sandbox.FindObjectOfType<KissScene>(true);
      auto master = scene != nullptr ? scene->stageMaster.Get() : nullptr;
      const StageData* row = master ? master->Get(stage) : nullptr;
      if (row == nullptr) break;
      if (row->obstaclePrefab) {
        auto prefab = row->obstaclePrefab.Get();
        if (!prefab || Instantiate(*prefab) == nullptr) {
          report.Add({file, scene->GetTransform().Path(), "KissScene", "stageMaster",
                      "stage " + std::to_string(stage) + ": the obstacles '" + row->obstaclePrefab.name +
                          "' cannot be built"});
          continue;
        }
      }
      CheckOpenRays(sandbox, *scene, stage, file, report);
    }
  }
}

}  // namespace

}  // namespace Velmora::Game::Kiss

VELMORA_REGISTER_VALIDATION("kiss.scene", Velmora::Game::Kiss::CheckKissScenes)
