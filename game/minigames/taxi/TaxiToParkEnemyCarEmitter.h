// A lane of traffic of TaxiToPark: the shared driving implementation with TaxiToPark's rules
// (game/minigames/taxi/DrivingRules.h).
#pragma once

#include "game/minigames/taxi/DrivingEnemyCarEmitter.h"

namespace Velmora::Game::TaxiToPark {

class EnemyCarEmitter final : public Driving::DrivingEnemyCarEmitter {
 public:
  EnemyCarEmitter() : Driving::DrivingEnemyCarEmitter(Driving::DrivingRules::TaxiToPark) {}
  static void Describe(Engine::Fields<EnemyCarEmitter>& f) {
    f.Inherit<Driving::DrivingEnemyCarEmitter>().Field(
        "onPlayStart", static_cast<bool EnemyCarEmitter::*>(&EnemyCarEmitter::onPlayStart));
  }
};

}  // namespace Velmora::Game::TaxiToPark
