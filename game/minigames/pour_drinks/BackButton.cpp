/*
 * Shows and hides the button by its animator's motions. Hide only starts "out"; the object goes
 * inactive when that motion's event comes back through OnAnimationEvent.
 */
#include "game/minigames/pour_drinks/BackButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::PourDrinks::BackButton, "BackButton")

namespace Velmora::Game::PourDrinks {

using namespace Velmora::Engine;

void BackButton::Awake() { animator = GetGameObject().GetComponent<Animator>(); }

void BackButton::Show() {
  GetGameObject().SetActive(true);
  if (Animator* a = animator.Get()) a->Play("in");
}

// An inactive object or a missing animator would not bring the end event, so the object is then
// switched off directly.
void BackButton::Hide() {
  if (Animator* a = animator.Get(); a != nullptr && GetGameObject().ActiveInHierarchy()) {
    a->Play("out");
    return;
  }
  // Nothing plays the motion: gone at once.
  OnOutFinish();
}

void BackButton::OnOutFinish() { GetGameObject().SetActive(false); }

void BackButton::OnAnimationEvent(std::string_view eventName) {
  if (eventName == "OnOutFinish") OnOutFinish();
}

// With no button wired the stream never fires, so subscribers need no null check.
Observable<Unit> BackButton::OnClickAsObservable() const {
  const Button* b = button.Get();
  if (b == nullptr) return Observable<Unit>::Never();
  return b->OnClickAsObservable();
}

}  // namespace Velmora::Game::PourDrinks
