// For the content checks of the throwing games: each scene file that places
// a given scene component is built once in a sandbox to check the scene's own
// parts, then once more for every stage its table names, so that one stage's
// parts never stand in the way of the next one's rays.
#pragma once

#include <string>

#include "engine/assets/LoadReport.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/SceneSandbox.h"
#include "game/minigames/projectile/BulletController.h"

namespace Velmora::Game {

// The projectile waits inactive until it is released, and its model carries a
// trigger collider and a kinematic body. Calls `problem("bulletCtrl", ...)`
// for what is wrong; `waits` and `model` are the two sentences to say.
template <class Problem>
void CheckProjectile(const BulletController& bullet, const char* waits, const char* model, Problem&& problem);

// Adds a row for each ray from the scene's release point that meets nothing.
void ReportOpenRays(const Engine::World& sandbox, const BulletController* bullet, const std::string& file,
                    const char* type, int stage, const std::string& projectile, Engine::LoadReport& report);

// For every scene file naming `type`: `checkParts(scene, file)` on each
// `Scene` of a first sandbox (whose `stageMaster` must name stages), then
// `checkStage(sandbox, scene, stage, file)` for stage 1 to the table's last in
// a fresh sandbox each; `checkStage` returns false to stop at that stage.
template <class Scene, class CheckParts, class CheckStage>
void CheckEachStage(const char* type, Engine::LoadReport& report, CheckParts&& checkParts, CheckStage&& checkStage) {
  for (const Engine::AssetInfo& asset : SceneFilesNaming(type)) {
    const std::string file = asset.path.string();
    int stages = 0;
    {
      Engine::World sandbox;
      if (!BuildSceneSandbox(sandbox, asset.name)) continue;
      for (const Scene* scene : sandbox.FindObjectsOfType<Scene>(true)) {
        checkParts(*scene, file);
        auto master = scene->stageMaster.Get();
        if (!master || master->Max() == 0) {
          report.Add({file, scene->GetTransform().Path(), type, "stageMaster", "names no stages"});
          continue;
        }
        stages = master->Max();
      }
    }
    for (int stage = 1; stage <= stages; ++stage) {
      Engine::World sandbox;
      if (!BuildSceneSandbox(sandbox, asset.name)) break;
      const Scene* scene = sandbox.FindObjectOfType<Scene>(true);
      if (scene == nullptr || !checkStage(sandbox, *scene, stage, file)) break;
    }
  }
}

template <class Problem>
void CheckProjectile(const BulletController& bullet, const char* waits, const char* model, Problem&& problem) {
  if (bullet.GetGameObject().ActiveSelf()) problem("bulletCtrl", waits);
  const Engine::Transform* m = bullet.model.Get();
  const Engine::Collider* collider = m != nullptr ? m->GetGameObject().GetComponent<Engine::Collider>() : nullptr;
  const Engine::Rigidbody* body = m != nullptr ? m->GetGameObject().GetComponent<Engine::Rigidbody>() : nullptr;
  if (collider == nullptr || !collider->IsTrigger() || body == nullptr || !body->IsKinematic())
    problem("bulletCtrl", model);
}

}  // namespace Velmora::Game
