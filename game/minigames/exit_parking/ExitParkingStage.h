// The root of an exit parking stage template: the fewest slides that drive
// the couple out (`par`) and one line of that many slides, kept with the
// stage so that `velmora validate` can compare them with the solver's.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "game/minigames/exit_parking/ExitParkingMove.h"

namespace Velmora::Game::ExitParking {

class ExitParkingStage final : public Engine::Behaviour {
 public:
  int par = 0;
  std::vector<ExitParkingMove> solution;

  static void Describe(Engine::Fields<ExitParkingStage>& f) {
    f.Field("par", &ExitParkingStage::par).Field("solution", &ExitParkingStage::solution);
  }
};

}  // namespace Velmora::Game::ExitParking
