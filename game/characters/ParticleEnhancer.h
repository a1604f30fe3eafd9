// Boosts the emission rate of a particle effect (the girl's hearts burst
// harder at the best moments).
//   { "type": "ParticleEnhancer", "emission": "Hearts" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"

namespace Velmora::Game {

class ParticleEnhancer final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::ParticleSystem> emission;

  // Rate over time ← current rate × power.
  void EnhanceParticle(float power);

  static void Describe(Engine::Fields<ParticleEnhancer>& f) { f.Field("emission", &ParticleEnhancer::emission); }
};

}  // namespace Velmora::Game
