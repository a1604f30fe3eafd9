// The driving rule the stage solutions are written by: hold unless traffic
// will be on the road just ahead. It looks a little way into the future (the
// car held, the car let go, every traffic car going on at its speed) and lets
// go only when holding would meet traffic and coasting would not. Autoplay
// uses it at any seed; the tests prove with it that every stage can be driven.
#pragma once

#include "engine/core/World.h"
#include "game/minigames/taxi/DrivingPlayerCar.h"

namespace Velmora::Game::Driving {

struct DrivingAutopilot {
  // How far ahead the rule looks, in frames of 1/60 s.
  static constexpr int LookAheadFrames = 90;
  // Room kept around every car, in world units.
  static constexpr float Margin = 0.7F;

  // Whether the screen should be held in the coming frame.
  static bool ShouldHold(const DrivingPlayerCar& car, const Engine::World& world);
  // The frame (1..LookAheadFrames) at which the car, held or let go, would first
  // meet traffic; 0 when it meets none in that time.
  static int FirstMeeting(const DrivingPlayerCar& car, const Engine::World& world, bool held);
};

}  // namespace Velmora::Game::Driving
