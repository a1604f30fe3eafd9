// The button that takes the player from the glass back to the shelf: shown
// with its "in" motion, hidden with "out", whose end event (OnOutFinish)
// takes the object away.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"

namespace Velmora::Game::PourDrinks {

class BackButton final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;

  void Awake() override;
  void Show();
  void Hide();
  void OnOutFinish();
  void OnAnimationEvent(std::string_view eventName) override;
  Engine::Observable<Engine::Unit> OnClickAsObservable() const;

  static void Describe(Engine::Fields<BackButton>& f) { f.Field("button", &BackButton::button); }

 private:
  Engine::Ref<Engine::Animator> animator;
};

}  // namespace Velmora::Game::PourDrinks
