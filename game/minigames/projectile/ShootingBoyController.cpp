#include "game/minigames/projectile/ShootingBoyController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/rx/FrameStreams.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ShootingBoyController, "ShootingBoyController")

namespace Velmora::Game {

void ShootingBoyController::Start() {
  BoyController::Start();
  Engine::Ref<ShootingBoyController> self(this);
  Engine::ObserveEveryValueChanged(*this, [self]() -> Engine::Animator* { return self ? self->GetAnimator() : nullptr; })
      .Subscribe([](Engine::Animator* animator) {
        if (animator != nullptr) animator->SetCullingMode(Engine::AnimatorCullingMode::AlwaysAnimate);
      })
      .AddTo(*this);
}

void ShootingBoyController::OnAnimationEvent(std::string_view eventName) {
  BoyController::OnAnimationEvent(eventName);
  if (eventName == "OnPick") onPick.OnNext(Engine::Unit{});
  if (eventName == "OnRelease") onRelease.OnNext(Engine::Unit{});
}

}  // namespace Velmora::Game
