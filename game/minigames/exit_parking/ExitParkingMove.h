// One slide of a stage's stored solution: the car by name and the way it
// slides along its own axis (+1 forward, -1 backward).
#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Velmora::Game::ExitParking {

struct ExitParkingMove {
  std::string car;
  int direction = 1;

  static void Describe(Engine::Fields<ExitParkingMove>& f) {
    f.Field("car", &ExitParkingMove::car).Field("direction", &ExitParkingMove::direction);
  }
};

}  // namespace Velmora::Game::ExitParking
