/*
 * Turns one contact into a burst, a hidden coin and a delayed removal; the flag covers contacts
 * made while the object lingers.
 */
#include "game/result/MoneyBonusObject.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::MoneyBonusObject, "MoneyBonusObject")

namespace Velmora::Result {

void MoneyBonusObject::OnMoneyGot() {
  if (collected) return;
  collected = true;
  if (auto* burst = particle.Get()) burst->SetActive(true);
  if (auto* coin = renderer.Get()) coin->SetEnabled(false);
  Engine::Destroy(&GetGameObject(), LingerSeconds);
}

}  // namespace Velmora::Result
