// The scene driver of TaxiToPark: the shared driving implementation with TaxiToPark's rules
// (game/minigames/taxi/DrivingRules.h).
#pragma once

#include "game/minigames/taxi/DrivingScene.h"

namespace Velmora::Game::TaxiToPark {

class TaxiToParkScene final : public Driving::DrivingScene {
 public:
  TaxiToParkScene() : Driving::DrivingScene(Driving::DrivingRules::TaxiToPark) {}
  static void Describe(Engine::Fields<TaxiToParkScene>& f) { f.Inherit<Driving::DrivingScene>(); }
};

}  // namespace Velmora::Game::TaxiToPark
