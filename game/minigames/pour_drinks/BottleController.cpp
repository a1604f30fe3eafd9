/*
 * Drives the pouring bottle through two animator flags, "IsIn" and "IsTilt", and the emitter's
 * speed. OnEnable raises "IsIn", which Tilt and Revert require; Tilt schedules the stream in
 * pourTween, and Revert or MoveOut cancels that start and sets the speed to zero. A speed above
 * zero is what IsPouring reports.
 */
#include "game/minigames/pour_drinks/BottleController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fluid/FluidRenderer.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/tween/Tweens.h"
#include "game/tables/RemoteConfigManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::PourDrinks::BottleController, "BottleController")

namespace Velmora::Game::PourDrinks {

using namespace Velmora::Engine;

void BottleController::Awake() {
  animator = GetGameObject().GetComponent<Animator>();
  if (FluidEmitter* e = emitter.Get())
    if (FluidSolver* s = e->solver.Get()) particleRenderer = s->GetGameObject().GetComponent<FluidParticleRenderer>();
  if (anims.empty()) {
    // The animator keeps the controller it has.
    Log::Warning("the bottle '{}' has no pouring motions", GetGameObject().Name());
    return;
  }
  // The setting is clamped to the list: with three controllers, 5 picks index 2 and -1 picks index
  // 0. The empty list has already returned, as its upper bound would be -1.
  const int index = std::clamp(RemoteConfigManager::pour_drinks_modify(), 0, static_cast<int>(anims.size()) - 1);
  if (Animator* a = animator.Get()) {
    if (auto controller = anims[static_cast<size_t>(index)].Get()) a->SetController(controller);
  }
}

void BottleController::OnEnable() {
  if (Animator* a = animator.Get()) a->SetBool("IsIn", true);
}

void BottleController::OnDestroy() { pourTween.Kill(); }

bool BottleController::IsIn() const {
  const Animator* a = animator.Get();
  return a != nullptr && a->GetBool("IsIn");
}

bool BottleController::IsPouring() const {
  const FluidEmitter* e = emitter.Get();
  return e != nullptr && e->speed > 0.0F;
}

void BottleController::SetSpeed(float speed) {
  if (FluidEmitter* e = emitter.Get()) e->speed = speed;
}

void BottleController::Init(const Color& fluidColor) {
  // The particles are coloured before the camera is looked up, so they take the drink's colour
  // even when no FluidRenderer is found.
  if (FluidParticleRenderer* r = particleRenderer.Get()) r->color = fluidColor;
  Camera* camera = Camera::Main();
  FluidRenderer* fluid = camera != nullptr ? camera->GetGameObject().GetComponent<FluidRenderer>() : nullptr;
  if (fluid == nullptr) {
    Log::Warning("no main camera with a FluidRenderer: the liquid keeps its look");
    return;
  }
  Material copy = fluid->material;
  copy.SetColor("_CloudinessColor", fluidColor);
  copy.SetFloat("_Cloudiness", 0.5F);
  fluid->material = copy;
}

void BottleController::Tilt() {
  // IsIn is true only with an animator present, so the pointer is used below without another
  // check.
  if (!IsIn()) return;
  animator->SetBool("IsTilt", true);
  // A new press restarts the wait, so at most one start is pending.
  pourTween.Kill();
  // The callback tests this reference when it fires and does nothing if the bottle is gone.
  Ref<BottleController> self = this;
  pourTween = Tweens::DelayedCall(
      TiltSeconds(RemoteConfigManager::pour_drinks_modify()),
      [self] {
        if (self) self->SetSpeed(PourSpeed);
      },
      TimeMode::Unscaled);
  pourTween.SetLink(GetGameObject());
}

void BottleController::Revert() {
  if (!IsIn()) return;
  animator->SetBool("IsTilt", false);
  pourTween.Kill();
  SetSpeed(0.0F);
}

// Unlike Revert this does not ask IsIn, so the stream stops in any state. Afterwards Tilt and
// Revert do nothing until "IsIn" is raised again.
void BottleController::MoveOut() {
  if (Animator* a = animator.Get()) {
    a->SetBool("IsTilt", false);
    a->SetBool("IsIn", false);
  }
  pourTween.Kill();
  SetSpeed(0.0F);
}

void BottleController::KillAll() {
  if (FluidEmitter* e = emitter.Get()) e->KillAll();
}

}  // namespace Velmora::Game::PourDrinks
