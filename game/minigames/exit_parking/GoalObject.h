// The exit of the car park: a trigger on whole cells of the grid; the probe that touches it lets the sliding car drive
// out, and the date car entering it clears the level.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Game::ExitParking {

class GoalObject final : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<GoalObject>&) {}
};

}  // namespace Velmora::Game::ExitParking
