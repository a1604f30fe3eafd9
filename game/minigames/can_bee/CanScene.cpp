/*
 * Fills in the can game's steps for the shared throw: the can goes into the boy's hand after each
 * skin load, the stage's parts are shown at launch, and the stage is destroyed at the end.
 */
#include "game/minigames/can_bee/CanScene.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Can::CanScene, "CanScene")

namespace Velmora::Game::Can {

using namespace Engine;

void CanScene::OnIdle() { StartTask(PutCanInHand(), this); }

Task CanScene::PutCanInHand() {
  co_await NextFrame();
  GameObject* can = colaCan.Get();
  ShootingBoyController* boy = boyCtrl.Get();
  if (can != nullptr && boy != nullptr) boy->HoldInRightHand(can->GetTransform());
}

Task CanScene::Opening() {
  co_await Delay(OpeningWait);
  SwitchCamera(AimCamera);
  co_await Delay(OpeningWait);
}

// Runs once the projectile is active; only direct children are switched on, deeper objects keep
// their own flags.
void CanScene::AfterLaunch() {
  GameObject* stage = stageObj.Get();
  if (stage == nullptr) return;
  const std::vector<Transform*> children = stage->GetTransform().Children();
  for (Transform* child : children) child->GetGameObject().SetActive(true);
}

// Clearing the reference makes StageObject() return null from here on.
void CanScene::ClosingSteps(bool /*skip*/) {
  if (GameObject* stage = stageObj.Get()) Destroy(stage);
  stageObj = nullptr;
  SwitchCamera(AimCamera);
}

}  // namespace Velmora::Game::Can
