#include "game/minigames/projectile/ShootingBoyController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "game/common/TransformExtensions.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ShootingBoyController, "ShootingBoyController")

namespace Velmora::Game {

void ShootingBoyController::Start() {
  BoyController::Start();
  Engine::Ref<ShootingBoyController> self(this);
  Engine::ObserveEveryValueChanged(*this,
                                   [self]() -> Engine::Animator* { return self ? self->GetAnimator() : nullptr; })
      .Subscribe([](Engine::Animator* animator) {
        if (animator != nullptr) animator->SetCullingMode(Engine::AnimatorCullingMode::AlwaysAnimate);
      })
      .AddTo(*this);
  // After everything else in the frame and before destructions take effect:
  // a held object whose model is going (a new skin) is taken out of it.
  Engine::EveryLateUpdate()
      .Subscribe([self](int) {
        if (ShootingBoyController* boy = self.Get()) boy->RescueHeld();
      })
      .AddTo(*this);
}

bool ShootingBoyController::HoldInRightHand(Engine::Transform& prop) {
  Engine::GameObject* body = GetModel();
  Engine::Transform* hand =
      body != nullptr ? TransformExtensions::FindRecursively(body->GetTransform(), "RightHand").First() : nullptr;
  if (hand == nullptr) {
    Engine::Log::Warning("{}: no 'RightHand' in the boy's model; '{}' stays where it is", GetTransform().Path(),
                         prop.Name());
    return false;
  }
  prop.SetParent(hand, true);
  for (const auto& held : m_held)
    if (held.Get() == &prop) return true;
  m_held.emplace_back(&prop);
  return true;
}

void ShootingBoyController::RescueHeld() {
  // A new skin's model is made at once and the old ones (the other children
  // of the skin parent) go at the end of the frame, with all they carry.
  const Engine::Transform& parent = SkinParent();
  const Engine::GameObject* current = GetModel();
  for (const auto& held : m_held) {
    Engine::Transform* prop = held.Get();
    if (prop == nullptr) continue;
    const Engine::Transform* top = prop;
    while (top->Parent() != nullptr && top->Parent() != &parent) top = top->Parent();
    if (top->Parent() != &parent || &top->GetGameObject() == current) continue;
    Engine::Log::Info("{}: the boy's model is replaced; '{}' is kept out of the old one", GetTransform().Path(),
                      prop->Name());
    prop->SetParent(&GetTransform(), true);
  }
}

void ShootingBoyController::OnAnimationEvent(std::string_view eventName) {
  BoyController::OnAnimationEvent(eventName);
  if (eventName == "OnPick") onPick.OnNext(Engine::Unit{});
  if (eventName == "OnRelease") onRelease.OnNext(Engine::Unit{});
}

}  // namespace Velmora::Game
