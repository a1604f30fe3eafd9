/*
 * Swaps the character's model and drives its animator. SetSkin clears the old model, builds the
 * new one from the skin table, wires its animator and event trigger, and then signals the load.
 * ShowSavedSkin feeds it from a saved value, and the animation methods act on whichever animator
 * the last load left, doing nothing when there is none.
 */
#include "game/characters/ModelController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "game/characters/AnimationEventTrigger.h"
#include "game/common/TransformExtensions.h"
#include "game/tables/SkinMasterPack.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ModelController, "ModelController")

namespace Velmora::Game {

using Engine::Log;

void ModelController::SetSkin(const std::string& skinName) {
  Engine::Transform& parent = SkinParent();
  TransformExtensions::DestroyAllChildren(parent);
  // Cleared before the lookups, so each early return below leaves null references and not the old
  // model.
  animator = nullptr;
  model = nullptr;

  const auto master = SkinMasterPack::Get();
  const SkinData* skin = master->Get(skinName);
  if (skin == nullptr) {
    Log::Warning("{}: no skin named '{}' in the skin table; the model stays empty", GetTransform().Path(), skinName);
    return;
  }
  const auto prefab = skin->prefab.Get();
  Engine::GameObject* created = prefab == nullptr ? nullptr : Engine::Instantiate(*prefab, &parent);
  if (created == nullptr) {
    Log::Warning("{}: the model of skin '{}' cannot be built", GetTransform().Path(), skinName);
    return;
  }
  model = created;

  auto* found = created->GetComponentInChildren<Engine::Animator>(true);
  if (found != nullptr) {
    // Without an animCtrl the model keeps the controller it was built with.
    if (animCtrl) found->SetController(animCtrl.name);
    found->SetApplyRootMotion(applyRootMotion);
  }
  animator = found;

  // The events reach behaviours on the animator's own object.
  Engine::GameObject& eventObject = found != nullptr ? found->GetGameObject() : *created;
  auto* trigger = eventObject.AddComponent<AnimationEventTrigger>();
  // The listener holds a Ref to this controller, so an event after its destruction is dropped.
  trigger->AddEventListener([self = Engine::Ref<ModelController>(this)](const std::string& eventName) {
    if (auto* owner = self.Get()) owner->OnAnimationEvent(eventName);
  });

  // Comes last, when model and animator are already set for the subscribers.
  onSkinLoaded.OnNext(Engine::Unit{});
}

void ModelController::ShowSavedSkin(std::string (*savedSkin)()) {
  if (!updateSkinAutomatically) {
    SetSkin(savedSkin());
    return;
  }
  Engine::ObserveEveryValueChanged(*this, savedSkin)
      .Subscribe([this](const std::string& skin) { SetSkin(skin); })
      .AddTo(*this);
}

void ModelController::PlayAnimation(std::string_view stateName, float fadeDuration) {
  auto* a = animator.Get();
  if (a == nullptr) return;
  // Undoes an earlier StopAnimation, such as one from a "Disable" event.
  a->SetEnabled(true);
  if (fadeDuration > 0.0F)
    a->CrossFade(stateName, fadeDuration);
  else
    a->Play(stateName, 0.0F);
}

void ModelController::SetAnimatorEnable(bool enable) {
  if (auto* a = animator.Get()) a->SetEnabled(enable);
}

void ModelController::OnAnimationEvent(std::string_view eventName) {
  if (eventName == "Disable") StopAnimation();
}

}  // namespace Velmora::Game
