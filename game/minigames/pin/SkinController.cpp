/*
 * Fits a pin figure's look once its model has loaded. Init places the holder under the figure and
 * stores the controller and layer, but applies neither. Awake subscribes to the character's load
 * event, and OnSkinLoaded then applies the stored values to the new model and tells its own
 * subscribers. Init therefore has to run before the load event for its values to reach that model.
 */
#include "game/minigames/pin/SkinController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/characters/ModelController.h"
#include "game/minigames/pin/Ragdoll.h"
#include "game/minigames/pin/Rope.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::SkinController, "SkinController")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

// The root itself is not compared, only what lies below it.
Transform* FindFirstNamed(Transform& root, std::string_view name) {
  for (Transform* child : root.Children()) {
    if (child->Name() == name) return child;
    if (Transform* inside = FindFirstNamed(*child, name)) return inside;
  }
  return nullptr;
}

void SetLayerRecursively(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (Transform* child : object.GetTransform().Children()) SetLayerRecursively(child->GetGameObject(), layer);
}

// The rope and gun start hidden, and loading a skin does not show them. The subscription is tied
// to this component's lifetime because its handler uses `this`.
void SkinController::Awake() {
  if (Rope* held = rope.Get()) held->GetGameObject().SetActive(false);
  if (GameObject* gun = _gun.Get()) gun->SetActive(false);
  if (ModelController* character = modelCtrl.Get())
    character->OnSkinLoadedAsObservable().Subscribe([this](Unit) { OnSkinLoaded(); }).AddTo(*this);
}

// Runs for each load event. Without a model it returns early, leaving the loaded flag and
// subscribers untouched.
void SkinController::OnSkinLoaded() {
  ModelController* character = modelCtrl.Get();
  GameObject* shown = character != nullptr ? character->GetModel() : nullptr;
  if (shown == nullptr) return;
  animator = shown->GetComponentInChildren<Animator>(true);
  // Without a controller from Init, the animator keeps the one it has.
  if (Animator* found = animator.Get(); found != nullptr && animCtrl) found->SetController(animCtrl);
  // Starts at the holder, so everything below it changes layer, not just the model.
  if (layer != KeepLayers) SetLayerRecursively(GetGameObject(), layer);
  if (Rope* held = rope.Get()) {
    // A model without a "Spine" leaves the rope under its current parent.
    if (Transform* spine = FindFirstNamed(shown->GetTransform(), "Spine")) held->GetTransform().SetParent(spine, true);
  }
  m_loaded = true;
  // Sent last, so subscribers find the animator, layers and rope already set.
  m_onSkinLoaded.OnNext({});
}

void SkinController::Init(Transform* parent, std::shared_ptr<const AnimatorController> animationController,
                          int newLayer) {
  animCtrl = std::move(animationController);
  layer = newLayer;
  Transform& self = GetTransform();
  self.SetParent(parent, false);
  self.SetLocalPosition(Vectors::Zero);
  self.SetLocalRotation(QuaternionIdentity());
  // Activated last, so whatever this starts finds the parent, controller and layer in place.
  GetGameObject().SetActive(true);
}

void SkinController::SetGunActive(bool active) {
  if (GameObject* gun = _gun.Get()) gun->SetActive(active);
}

// The animator and animCtrl are not listed, as they are filled at run time by OnSkinLoaded and
// Init.
void SkinController::Describe(Fields<SkinController>& f) {
  f.Field("modelCtrl", &SkinController::modelCtrl)
      .Field("_gun", &SkinController::_gun)
      .Field("ragdoll", &SkinController::ragdoll)
      .Field("rope", &SkinController::rope)
      .Field("layer", &SkinController::layer);
}

}  // namespace Velmora::Game::Pin
