// What a crash does to a car, the player's or traffic: its collider turns
// solid, its body falls under gravity and is knocked away from the other car
// and upward, and a moment later it loses its tag so that nothing reacts to it
// again.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace Velmora::Game::Driving {

struct CarKnock {
  // The impulse for a car at `carPosition` hit at `contact`: (d.x × 10, 10, d.z × 10)
  // with d the unit direction from the contact to the car, and straight up when
  // the car's centre is on the contact (inside the other collider).
  static Engine::Vector3 Impulse(const Engine::Vector3& carPosition, const Engine::Vector3& contact);
  // Knocks `car` away from `other`; the untagging follows after a tenth of a real second.
  static void Knock(Engine::GameObject& car, const Engine::Collider& other);
};

}  // namespace Velmora::Game::Driving
