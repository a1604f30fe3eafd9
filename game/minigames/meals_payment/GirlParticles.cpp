/*
 * Switches on the girl's effect objects on request; an effect that is not set is silently skipped,
 * and nothing here switches one off again.
 */
#include "game/minigames/meals_payment/GirlParticles.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::MealsPayment::Scripts::GirlParticles,
                           "Velmora.Game.MealsPayment.Scripts.GirlParticles")

namespace Velmora::Game::MealsPayment::Scripts {

void GirlParticles::SetAngry() {
  Engine::GameObject* effect = angry.Get();
  if (effect == nullptr) return;
  effect->SetActive(true);
  // An effect without a particle system of its own is still activated.
  if (auto* particles = effect->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

void GirlParticles::SetHappy() {
  if (Engine::GameObject* effect = heart.Get()) effect->SetActive(true);
}

}  // namespace Velmora::Game::MealsPayment::Scripts
