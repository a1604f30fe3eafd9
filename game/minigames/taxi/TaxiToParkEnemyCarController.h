// A traffic car of TaxiToPark: the shared driving implementation with TaxiToPark's rules
// (game/minigames/taxi/DrivingRules.h).
#pragma once

#include "game/minigames/taxi/DrivingEnemyCar.h"

namespace Velmora::Game::TaxiToPark {

class EnemyCarController final : public Driving::DrivingEnemyCar {
 public:
  EnemyCarController() : Driving::DrivingEnemyCar(Driving::DrivingRules::TaxiToPark) {}
  static void Describe(Engine::Fields<EnemyCarController>& f) { f.Inherit<Driving::DrivingEnemyCar>(); }
};

}  // namespace Velmora::Game::TaxiToPark
