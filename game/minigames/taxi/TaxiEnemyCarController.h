// A traffic car of Taxi: the shared driving implementation with Taxi's rules
// (game/minigames/taxi/DrivingRules.h).
#pragma once

#include "game/minigames/taxi/DrivingEnemyCar.h"

namespace Velmora::Game::Taxi {

class EnemyCarController final : public Driving::DrivingEnemyCar {
 public:
  EnemyCarController() : Driving::DrivingEnemyCar(Driving::DrivingRules::Taxi) {}
  static void Describe(Engine::Fields<EnemyCarController>& f) { f.Inherit<Driving::DrivingEnemyCar>(); }
};

}  // namespace Velmora::Game::Taxi
