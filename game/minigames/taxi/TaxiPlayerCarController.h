// The player's car of Taxi: the shared driving implementation with Taxi's rules
// (game/minigames/taxi/DrivingRules.h).
#pragma once

#include "game/minigames/taxi/DrivingPlayerCar.h"

namespace Velmora::Game::Taxi {

class PlayerCarController final : public Driving::DrivingPlayerCar {
 public:
  PlayerCarController() : Driving::DrivingPlayerCar(Driving::DrivingRules::Taxi) {}
  static void Describe(Engine::Fields<PlayerCarController>& f) { f.Inherit<Driving::DrivingPlayerCar>(); }
};

}  // namespace Velmora::Game::Taxi
