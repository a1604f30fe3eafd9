/*
 * Sets its own object's visibility from a shared switch, at once and again after a delay.
 */
#include "game/services/AdsIconEnable.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/task/Waits.h"
#include "game/services/OriginAdsRect.h"

VELMORA_REGISTER_COMPONENT(Velmora::AdsIconEnable, "AdsIconEnable")

namespace Velmora {

void AdsIconEnable::Apply() { GetGameObject().SetActive(OriginAdsRect::IsAudioShowAds); }

void AdsIconEnable::OnEnable() {
  Apply();
  // Apply may just have switched this very object off; a recheck is then not started.
  if (!GetGameObject().ActiveInHierarchy()) return;
  m_recheck.Stop();
  m_recheck = Engine::StartTask(Recheck(), this);
}

void AdsIconEnable::OnDisable() { m_recheck.Stop(); }

Engine::Task AdsIconEnable::Recheck() {
  co_await Engine::Delay(RecheckSeconds);
  Apply();
}

}  // namespace Velmora
