/*
 * Collects a bonus bill on contact: when the other object carries a MoneyBonusObject it is told
 * OnMoneyGot, and other contacts are ignored.
 */
#include "game/minigames/pin/PinBonusPlayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/result/MoneyBonusObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::PinBonusPlayer, "PinBonusPlayer")

namespace Velmora::Game::Pin {

void PinBonusPlayer::OnTriggerEnter(Engine::Collider& other) {
  if (auto* money = other.GetGameObject().GetComponent<Result::MoneyBonusObject>()) money->OnMoneyGot();
}

}  // namespace Velmora::Game::Pin
