// The boy: shows the saved boy skin when the scene starts, and with
// `updateSkinAutomatically` follows every change of it (a skin bought or
// chosen elsewhere shows at once).
#pragma once

#include "game/characters/ModelController.h"

namespace Velmora::Game {

class BoyController : public ModelController {
 public:
  void Start() override;

  static void Describe(Engine::Fields<BoyController>& f) { f.Inherit<ModelController>(); }
};

}  // namespace Velmora::Game
