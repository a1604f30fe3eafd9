// What the can and the bee tests look at in a ThrowingScene as it plays
// (played through the projectile test kit).
#pragma once

#include <cstddef>

#include "engine/core/Transform.h"
#include "game/minigames/can_bee/ThrowingScene.h"
#include "tests/game/minigames/projectile/ProjectileTestKit.h"

namespace Velmora::Tests::Throwing {

using namespace ProjectileKit;

// The number of the camera view in force (0 when none is).
inline int CameraInForce(const Game::ThrowingScene& scene) {
  const Game::VirtualCameraManager* cameras = scene.cameraManager.Get();
  if (cameras == nullptr) return 0;
  for (int n = 1; n <= 3; ++n)
    if (const auto* view = cameras->GetVirtualCamera(n);
        view != nullptr && view->Priority() == Game::VirtualCameraManager::ActivePriority)
      return n;
  return 0;
}

inline bool Projectile(const Game::ThrowingScene& scene) {
  const Game::BulletController* bullet = scene.bulletCtrl.Get();
  return bullet != nullptr && bullet->GetGameObject().ActiveInHierarchy();
}

inline bool UnderRightHand(const Engine::Transform* t) {
  return t != nullptr && t->Parent() != nullptr && t->Parent()->Name() == "RightHand";
}

// The expression the girl shows (-1 before her face is found or when none is shown).
inline int FaceShown(const Game::ThrowingScene& scene) {
  const Game::GirlController* girl = scene.girlCtrl.Get();
  const Game::FaceController* face = girl != nullptr ? girl->GetFaceController() : nullptr;
  if (face == nullptr) return -1;
  for (size_t i = 0; i < face->models.size(); ++i)
    if (const Engine::GameObject* m = face->models[i].Get(); m != nullptr && m->ActiveSelf())
      return static_cast<int>(i);
  return -1;
}

}  // namespace Velmora::Tests::Throwing
