// game/characters/: the boy and the girl: skinnable models, faces, previews, the skin palette, the
// animation event trigger, particle enhancers and the message balloon.
//
// A skinnable animated character: the model of a named skin (from the skin
// table) is created under `skinParent`, given the shared animator controller,
// and told to hand its animation events back here. The boy and the girl
// derive from it.
//   { "type": "BoyController", "animCtrl": "CoupleController", "skinParent": "Skin",
//     "updateSkinAutomatically": true, "applyRootMotion": false }
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Velmora::Game {

class ModelController : public Engine::Behaviour {
 public:
  // Given to every skin model.
  Engine::AssetRef<Engine::AnimatorController> animCtrl;
  // Where the model is created; this object itself when unset.
  Engine::Ref<Engine::Transform> skinParent;
  // Follow the saved skin while the scene runs (the boy and the girl).
  bool updateSkinAutomatically = false;
  // Whether the clips may move the model itself.
  bool applyRootMotion = true;

  // Replaces the model by the skin of that name. A name the skin table does
  // not have leaves no model (and signals nothing).
  void SetSkin(const std::string& skinName);
  // Enables the animator and plays the state: cross-faded over `fadeDuration`
  // seconds when it is above 0, otherwise at once from its start. Nothing without a model.
  void PlayAnimation(std::string_view stateName, float fadeDuration);
  // Disables the animator: the model freezes in its pose.
  void StopAnimation() { SetAnimatorEnable(false); }
  void SetAnimatorEnable(bool enable);
  // The animator of the current model, or null.
  Engine::Animator* GetAnimator() const { return animator.Get(); }
  // The model created last, or null.
  Engine::GameObject* GetModel() const { return model.Get(); }
  // A signal after each skin load, one frame late so that the new model has woken.
  Engine::Observable<Engine::Unit> OnSkinLoadedAsObservable() const {
    return onSkinLoaded.AsObservable().DelayFrame(1);
  }

  // The model's animation events: "Disable" stops the animator. Characters
  // with events of their own override this and call it first.
  void OnAnimationEvent(std::string_view eventName) override;

  static void Describe(Engine::Fields<ModelController>& f) {
    f.Field("animCtrl", &ModelController::animCtrl)
        .Field("skinParent", &ModelController::skinParent)
        .Field("updateSkinAutomatically", &ModelController::updateSkinAutomatically)
        .Field("applyRootMotion", &ModelController::applyRootMotion);
  }

 protected:
  Engine::Transform& SkinParent() {
    Engine::Transform* parent = skinParent.Get();
    return parent != nullptr ? *parent : GetTransform();
  }
  // Shows the skin the saved value names: once, or with `updateSkinAutomatically`
  // now and after every change of it (checked once a frame).
  void ShowSavedSkin(std::string (*savedSkin)());

 private:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::GameObject> model;
  Engine::Subject<Engine::Unit> onSkinLoaded;
};

}  // namespace Velmora::Game
