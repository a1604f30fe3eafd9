// The boy texting on his phone in the unlock errand: a model controller that adds nothing of its own.
#pragma once

#include "game/characters/ModelController.h"

namespace Velmora::UnLock {

class BoyTextingController final : public Game::ModelController {
 public:
  static void Describe(Engine::Fields<BoyTextingController>& f) { f.Inherit<Game::ModelController>(); }
};

}  // namespace Velmora::UnLock
