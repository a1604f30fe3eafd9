/*
 * Ties the visibility of its own object to the readiness of one ad position, with a single delayed
 * retry for one of them.
 */
#include "game/services/ButtonAdsReady.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/services/OriginAdsRect.h"

VELMORA_REGISTER_COMPONENT(Velmora::ButtonAdsReady, "ButtonAdsReady")

namespace Velmora {

bool ButtonAdsReady::ShowAdsPlace() {
  const bool ready = OriginAdsRect::IsAdReady(AdsPlace);
  m_showing = true;
  GetGameObject().SetActive(ready);
  m_showing = false;
  if (ready) OriginAdsRect::TjAdReadyPos(AdsPlace);
  return ready;
}

void ButtonAdsReady::OnEnable() {
  // Showing the object inside ShowAdsPlace can call OnEnable again; this stops the nested call
  // from asking twice.
  if (m_showing) return;
  if (ShowAdsPlace() || AdsPlace != RetriedPlace) return;
  m_retry.Kill();
  // The retry fires while the button is hidden, so it holds a Ref and checks it before use.
  Engine::Ref<ButtonAdsReady> self(this);
  m_retry = Engine::Tweens::DelayedCall(
                RetrySeconds,
                [self] {
                  if (ButtonAdsReady* button = self.Get()) button->ShowAdsPlace();
                },
                Engine::TimeMode::Unscaled)
                .SetLink(GetGameObject());
}

}  // namespace Velmora
