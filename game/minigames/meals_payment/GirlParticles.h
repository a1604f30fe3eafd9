// The girl's two effects at the payment terminal, for scene wiring: hearts and anger.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Game::MealsPayment::Scripts {

class GirlParticles final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> heart;
  Engine::Ref<Engine::GameObject> angry;

  // Shows the anger and plays its particles from the start.
  void SetAngry();
  void SetHappy();

  static void Describe(Engine::Fields<GirlParticles>& f) {
    f.Field("heart", &GirlParticles::heart).Field("angry", &GirlParticles::angry);
  }
};

}  // namespace Velmora::Game::MealsPayment::Scripts
