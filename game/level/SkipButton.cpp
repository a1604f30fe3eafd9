/*
 * Turns taps into a request for a rewarded ad and passes the ad's outcome on to the level.
 */
#include "game/level/SkipButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/services/AdManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::SkipButton, "SkipButton")

namespace Velmora {

Engine::Observable<Engine::Unit> SkipButton::OnClickAsObservable() const {
  const Engine::Button* target = button.Get();
  return target != nullptr ? target->OnClickAsObservable() : Engine::Observable<Engine::Unit>::Never();
}

void SkipButton::Awake() {
  Engine::Ref<SkipButton> self(this);
  // OnClickAsObservable gives the raw taps; only this subscription is throttled, so other
  // listeners still hear each one.
  OnClickAsObservable()
      .ThrottleFrame(1)
      .Subscribe([self] {
        AdManager::ShowRewardedAd_GameClearReward([self](bool rewarded) {
          // The level may have been left while the ad played.
          if (SkipButton* alive = self.Get()) alive->OnAdClosed(rewarded);
        });
      })
      .AddTo(*this);
}

void SkipButton::OnAdClosed(bool rewarded) {
  // The outcome goes out even when no reward was earned; the button then stays up for another try.
  onRewardedAdFinish.OnNext(rewarded);
  if (rewarded) GetGameObject().SetActive(false);
}

}  // namespace Velmora
