// A side wall of the second tutorial's car park (beside a Wall on the same object): the probe counts the distinct
// places along world z where it touched one.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Game::ExitParking {

class SideWall final : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<SideWall>&) {}
};

}  // namespace Velmora::Game::ExitParking
