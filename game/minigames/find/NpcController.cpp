#include "game/minigames/find/NpcController.h"

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/find/WanderingPointManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Find::NpcController, "NpcController")

namespace Velmora::Game::Find {

using namespace Velmora::Engine;

void NpcController::Start() {
  animator = GetGameObject().GetComponent<Animator>();
  // A passer-by wearing a skin model carries the model's animator under it.
  if (!animator) animator = GetGameObject().GetComponentInChildren<Animator>();
  wanderingPointMgr = World::Current().FindObjectOfType<WanderingPointManager>();
  Idle();
}

void NpcController::SetWalk(bool walking) {
  m_walking = walking;
  if (Animator* a = animator.Get(); a != nullptr && a->HasParameter(WalkParameter)) a->SetBool(WalkParameter, walking);
}

void NpcController::Idle() {
  SetWalk(false);
  m_lastPause = Random::RangeFloat(idleTimeRange.x, idleTimeRange.y);
  Ref<NpcController> self = this;
  Tweens::DelayedCall(
      m_lastPause,
      [self] {
        if (self) self->Walk();
      },
      TimeMode::Unscaled)
      .SetLink(GetGameObject());
}

void NpcController::Walk() {
  if (WanderingPointManager* points = wanderingPointMgr.Get(); points != nullptr && target)
    points->Release(target.Get());
  target = nullptr;
  if (isStopped) return;
  // A passer-by that cannot move stays where it is (the content check rejects such a speed).
  if (speed <= 0.0F) return;
  WanderingPointManager* points = wanderingPointMgr.Get();
  Transform* next = points != nullptr ? points->Get() : nullptr;
  if (next == nullptr) {
    // Every point is held by someone else: wait for another pause and try again.
    Idle();
    return;
  }
  target = next;
  Transform& self = GetTransform();
  const Vector3 to = next->Position();
  const float distance = glm::length(to - self.Position());
  if (distance < 1e-4F) {
    // Drawn the point it stands on: no turn, no walk.
    m_lastWalkSeconds = 0.0F;
    Idle();
    return;
  }
  SetWalk(true);
  self.LookAt(to);
  m_lastWalkSeconds = distance / speed;
  Ref<NpcController> walker = this;
  Tweens::Move(self, to, m_lastWalkSeconds).SetEase(Ease::Linear).SetLink(GetGameObject()).OnComplete([walker] {
    if (walker) walker->Idle();
  });
}

}  // namespace Velmora::Game::Find
