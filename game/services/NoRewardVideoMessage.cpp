/*
 * Each message object runs one task from Start: it waits until its animator has played the current
 * state through, then destroys the object; being disabled destroys it sooner. The util component
 * holds the template, and its static Show() clones that through the claimed instance, so Awake has
 * to run before Show() can put anything up.
 */
#include "game/services/NoRewardVideoMessage.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/services/Instances.h"

VELMORA_REGISTER_COMPONENT(Velmora::NoRewardVideoMessage, "NoRewardVideoMessage")
VELMORA_REGISTER_COMPONENT(Velmora::NoRewardVideoMessageUtil, "NoRewardVideoMessageUtil")

namespace Velmora {

void NoRewardVideoMessage::Start() { Engine::StartTask(RemoveWhenPlayed(), this); }

void NoRewardVideoMessage::OnDisable() { Engine::Destroy(&GetGameObject()); }

Engine::Task NoRewardVideoMessage::RemoveWhenPlayed() {
  Engine::Ref<Engine::Animator> animator(GetGameObject().GetComponent<Engine::Animator>());
  if (!animator) {
    // Without its animation there is nothing to wait for.
    Engine::Log::Warning("the no-video message '{}' has no animator", GetTransform().Path());
  } else {
    // Named, not a temporary of the co_await: see engine/task/Waits.h.
    const auto played = [animator] {
      // normalizedTime reaches 1.0 when the state has played once. The captured reference is
      // tested again on each check, so an animator destroyed meanwhile ends the wait instead of
      // being read.
      return !animator || animator.Get()->GetCurrentStateInfo().normalizedTime >= 1.0F;
    };
    co_await Engine::WaitUntil(played);
  }
  Engine::Destroy(&GetGameObject());
}

NoRewardVideoMessageUtil* NoRewardVideoMessageUtil::Instance() { return KeptInstance<NoRewardVideoMessageUtil>::Get(); }

void NoRewardVideoMessageUtil::Awake() { KeptInstance<NoRewardVideoMessageUtil>::Claim(*this); }

void NoRewardVideoMessageUtil::Show() {
  NoRewardVideoMessageUtil* util = Instance();
  if (util == nullptr) return;
  Engine::GameObject* original = util->messageTemplate.Get();
  if (original == nullptr) return;
  Engine::GameObject* copy = Engine::Instantiate(*original, original->GetTransform().Parent());
  // The copy is activated explicitly, so it shows even when the template itself is kept inactive.
  if (copy != nullptr) copy->SetActive(true);
}

}  // namespace Velmora
