/*
 * Scales the emission rate of one referenced particle system.
 */
#include "game/characters/ParticleEnhancer.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ParticleEnhancer, "ParticleEnhancer")

namespace Velmora::Game {

void ParticleEnhancer::EnhanceParticle(float power) {
  // Calls compound: a rate of 10 with power 2 becomes 20, then 40.
  if (auto* system = emission.Get()) system->SetRateOverTime(system->RateOverTime() * power);
}

}  // namespace Velmora::Game
