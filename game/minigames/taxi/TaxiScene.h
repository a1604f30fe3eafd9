// The scene driver of Taxi: the shared driving implementation with Taxi's rules
// (game/minigames/taxi/DrivingRules.h).
#pragma once

#include "game/minigames/taxi/DrivingScene.h"

namespace Velmora::Game::Taxi {

class TaxiScene final : public Driving::DrivingScene {
 public:
  TaxiScene() : Driving::DrivingScene(Driving::DrivingRules::Taxi) {}
  static void Describe(Engine::Fields<TaxiScene>& f) { f.Inherit<Driving::DrivingScene>(); }
};

}  // namespace Velmora::Game::Taxi
