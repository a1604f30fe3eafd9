// A wall of the car park: a collider on whole cells of the grid that stops every slide.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Game::ExitParking {

class Wall final : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<Wall>&) {}
};

}  // namespace Velmora::Game::ExitParking
