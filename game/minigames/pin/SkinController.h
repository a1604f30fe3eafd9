// The holder a pin figure's look is loaded into: the skin the player chose,
// loaded by `modelCtrl` (the boy's or the girl's character). Each time a skin
// model has loaded it takes the model's animator and gives it the pin's
// controller (clips switched on "state"), puts the whole look on the figure's
// layer, and hangs the rope on the model's spine so that it follows the body.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Velmora::Game {
class ModelController;
}

namespace Velmora::Game::Pin {

class Ragdoll;
class Rope;

class SkinController final : public Engine::Behaviour {
 public:
  static constexpr int KeepLayers = -1;

  // The character that loads the chosen skin.
  Engine::Ref<ModelController> modelCtrl;
  Engine::Ref<Engine::GameObject> _gun;
  Engine::Ref<Ragdoll> ragdoll;
  Engine::Ref<Rope> rope;
  // Filled when the model has loaded.
  Engine::Ref<Engine::Animator> animator;
  std::shared_ptr<const Engine::AnimatorController> animCtrl;
  int layer = KeepLayers;

  void Init(Engine::Transform* parent, std::shared_ptr<const Engine::AnimatorController> animationController,
            int layer);
  void SetGunActive(bool active);
  Engine::Animator* GetAnimator() const { return animator.Get(); }
  bool IsLoaded() const { return m_loaded; }
  Engine::Observable<Engine::Unit> OnSkinLoadedAsObservable() const { return m_onSkinLoaded.AsObservable(); }

  void Awake() override;
  void OnDestroy() override { m_onSkinLoaded.OnCompleted(); }

  static void Describe(Engine::Fields<SkinController>& f);

 private:
  void OnSkinLoaded();

  Engine::Subject<Engine::Unit> m_onSkinLoaded;
  bool m_loaded = false;
};

// Every descendant of `root` (depth first, a match before the matches inside it) named `name`, the first one; or null.
Engine::Transform* FindFirstNamed(Engine::Transform& root, std::string_view name);
// Puts an object and all its descendants on a layer.
void SetLayerRecursively(Engine::GameObject& object, int layer);

}  // namespace Velmora::Game::Pin
