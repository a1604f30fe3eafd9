/*
 * Passes lookAround to the animator each time a skin is loaded, and clears the flag on
 * StopLookAround.
 */
#include "game/minigames/find/FindGirlController.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Find::FindGirlController, "FindGirlController")

namespace Velmora::Game::Find {

void FindGirlController::Start() {
  // Subscribed before the base Start, so a skin loaded within that call is seen too.
  OnSkinLoadedAsObservable()
      .Subscribe([this] {
        if (Engine::Animator* a = GetAnimator()) a->SetBool(LookAroundParameter, lookAround);
      })
      .AddTo(*this);
  GirlController::Start();
}

void FindGirlController::StopLookAround() {
  if (Engine::Animator* a = GetAnimator()) a->SetBool(LookAroundParameter, false);
}

}  // namespace Velmora::Game::Find
