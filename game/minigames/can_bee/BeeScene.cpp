/*
 * Fills in the bee game's steps for the shared throw: it finds the bee in the built stage, puts
 * the fork in the boy's hand, sets the projectile's speed and starts the bee once the projectile
 * is active. References are read again after a wait, since their objects may be destroyed
 * meanwhile.
 */
#include "game/minigames/can_bee/BeeScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/task/Waits.h"
#include "game/services/RatingDialogController.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Bee::BeeScene, "BeeScene")

namespace Velmora::Game::Bee {

using namespace Engine;

void BeeScene::KeepStage(GameObject* stage) {
  beeCtrl = stage != nullptr ? stage->GetComponentInChildren<BeeController>(true) : nullptr;
  if (beeCtrl.Get() == nullptr)
    Log::Error("the bee stage {} has no BeeController: there is no bee to throw at", Stage());
}

Task BeeScene::Opening() {
  co_await WaitUntil([] { return !RatingDialogController::IsActive(); });
  co_await Delay(OpeningWait);
  SwitchCamera(AimCamera);
}

// GameStart listens for the release only after this task ends, so the clip's pick has to come
// before its release.
Task BeeScene::BeforeRelease() {
  ShootingBoyController* boy = boyCtrl.Get();
  if (boy == nullptr) co_return;
  co_await First(boy->OnPickAsObservable());
  if (Ended()) co_return;
  ShootingBoyController* him = boyCtrl.Get();
  Transform* held = fork.Get();
  if (him != nullptr && held != nullptr) him->HoldInRightHand(*held);
}

GameObject* BeeScene::HeldProp() const {
  Transform* held = fork.Get();
  return held != nullptr ? &held->GetGameObject() : nullptr;
}

void BeeScene::BeforeLaunch() {
  if (BulletController* bullet = bulletCtrl.Get()) bullet->SetSpeed(ForkSpeed());
}

void BeeScene::AfterLaunch() {
  if (BeeController* bee = beeCtrl.Get()) bee->PlayMove();
}

// After a hit the 1.8 s wait matches the bee's fly-off; a skip has no such wait, so the bee is
// hidden here.
void BeeScene::ClosingSteps(bool skip) {
  SwitchCamera(CoupleCamera);
  // The bee may be gone already (hit and flown off).
  if (skip)
    if (BeeController* bee = beeCtrl.Get()) bee->GetGameObject().SetActive(false);
}

}  // namespace Velmora::Game::Bee
