// The player's car of TaxiToPark: the shared driving implementation with TaxiToPark's rules
// (game/minigames/taxi/DrivingRules.h).
#pragma once

#include "game/minigames/taxi/DrivingPlayerCar.h"

namespace Velmora::Game::TaxiToPark {

class PlayerCarController final : public Driving::DrivingPlayerCar {
 public:
  PlayerCarController() : Driving::DrivingPlayerCar(Driving::DrivingRules::TaxiToPark) {}
  static void Describe(Engine::Fields<PlayerCarController>& f) { f.Inherit<Driving::DrivingPlayerCar>(); }
};

}  // namespace Velmora::Game::TaxiToPark
