// The girl hidden in the crowd: the player's girl in her saved skin, who
// may look around while she waits to be found.
//   { "type": "FindGirlController", "animCtrl": "FindController", "skinParent": "Girl/Skin",
//     "heartEffect": "Girl/Hearts", "lookAround": true }
#pragma once

#include "game/characters/GirlController.h"

namespace Velmora::Game::Find {

class FindGirlController final : public GirlController {
 public:
  static constexpr const char* LookAroundParameter = "look_around";

  // She plays her looking-around motion on every model she is given.
  bool lookAround = false;

  void Start() override;
  // She stands still (the search is over).
  void StopLookAround();

  static void Describe(Engine::Fields<FindGirlController>& f) {
    f.Inherit<GirlController>().Field("lookAround", &FindGirlController::lookAround);
  }
};

}  // namespace Velmora::Game::Find
