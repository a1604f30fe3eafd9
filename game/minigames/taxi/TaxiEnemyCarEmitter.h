// A lane of traffic of Taxi: the shared driving implementation with Taxi's rules
// (game/minigames/taxi/DrivingRules.h).
#pragma once

#include "game/minigames/taxi/DrivingEnemyCarEmitter.h"

namespace Velmora::Game::Taxi {

class EnemyCarEmitter final : public Driving::DrivingEnemyCarEmitter {
 public:
  EnemyCarEmitter() : Driving::DrivingEnemyCarEmitter(Driving::DrivingRules::Taxi) {}
  static void Describe(Engine::Fields<EnemyCarEmitter>& f) { f.Inherit<Driving::DrivingEnemyCarEmitter>(); }
};

}  // namespace Velmora::Game::Taxi
