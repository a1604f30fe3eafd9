// game/minigames/taxi/: the two driving mini-games, Taxi and TaxiToPark. One
// implementation (the Driving* types) runs both; each game registers its own
// set of component types (Velmora::Game::Taxi, Velmora::Game::TaxiToPark)
// that hands the implementation its table of differences, this one.
//
// The boy drives the girl along the stage's road: holding the screen speeds
// the car up, letting go lets it coast; touching traffic loses (unless the
// bonus ride was taken), reaching the road's end clears.
#pragma once

#include <vector>

#include "engine/core/World.h"

namespace Velmora::Game::Driving {

struct DrivingRules {
  const char* scene;
  // The emitter has `onPlayStart`: one car at once, placed ahead along its lane.
  bool emitOnPlayStart;
  // The emission loop tests the emitter before each wait and ends for good once it is off
  // (otherwise it waits forever, emitting only while the emitter is on).
  bool emissionEndsWhenDisabled;
  // A traffic car queues only while its behaviour is active and enabled (otherwise always).
  bool queueNeedsEnabled;
  // The game-over routine hides the in-game interface before its wait.
  bool gameOverHidesInGameUI;
  // The "activity_win" plaque ad: at Init on OPPO builds, when the bonus is declined elsewhere.
  bool plaqueAds;

  static const DrivingRules Taxi;
  static const DrivingRules TaxiToPark;
};

// The numbers both games share.
struct DrivingNumbers {
  static constexpr float CoastFactor = 0.9F;       // speed kept per frame while not held
  static constexpr float StopBelow = 0.01F;        // a coasting speed below this is 0
  static constexpr float NormalBoxScale = 0.5F;    // the normal ride's hit box, per axis
  static constexpr float BonusCarHeight = 1.2F;    // the bonus body's local height
  static constexpr float KnockSide = 10.0F;        // impulse away from the other car
  static constexpr float KnockUp = 10.0F;          // impulse upward, always
  static constexpr float UntagDelay = 0.1F;        // real seconds before a knocked car is untagged
  static constexpr float AngryHeight = 1.0F;       // world height of the angry effect
  static constexpr float GameOverWait = 0.5F;      // crash to game-over panel
  static constexpr float ClearWait = 1.7F;         // arrival to clear screen
  static constexpr float SkipClearWait = 0.2F;     // rewarded skip to clear screen
  static constexpr float QueuePause = 0.5F;        // a car behind another stops this long
  static constexpr float TrafficLifetime = 10.0F;  // a traffic car lives at most this long
  static constexpr float PlayStartAhead = 15.0F;   // the first car of `onPlayStart`, ahead along its lane
  static constexpr int ClearCamera = 2;            // the camera of the clear
};

// The behaviours of type T in the world that belong to the game of `rules`
// (inactive objects included), in the world's order.
template <class T>
std::vector<T*> OwnObjects(const Engine::World& world, const DrivingRules& rules) {
  std::vector<T*> own;
  for (T* candidate : world.FindObjectsOfType<T>(true))
    if (&candidate->Rules() == &rules) own.push_back(candidate);
  return own;
}

template <class T>
T* FirstOwnObject(const Engine::World& world, const DrivingRules& rules) {
  auto own = OwnObjects<T>(world, rules);
  return own.empty() ? nullptr : own.front();
}

}  // namespace Velmora::Game::Driving
