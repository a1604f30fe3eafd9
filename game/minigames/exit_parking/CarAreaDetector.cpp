/*
 * Tracks what the shared probe touches by counting trigger contacts. A car takes hold with TryHold
 * and places the probe with StartChecking; the enter and exit callbacks then adjust the counts
 * that the car reads after a physics step. Blocker and goal contacts rise and fall with the
 * overlaps, while the goal flag and the side-wall count are not taken back on exit.
 */
#include "game/minigames/exit_parking/CarAreaDetector.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/minigames/exit_parking/Car.h"
#include "game/minigames/exit_parking/GoalObject.h"
#include "game/minigames/exit_parking/SideWall.h"
#include "game/minigames/exit_parking/Wall.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ExitParking::CarAreaDetector, "CarAreaDetector")

namespace Velmora::Game::ExitParking {

using namespace Velmora::Engine;

void CarAreaDetector::StartChecking(const Vector3& direction, int weight, const Vector3& targetPosition) {
  Transform& transform = GetTransform();
  if (glm::length(direction) > 0.0F) transform.SetRotation(LookRotation(glm::normalize(direction), Vectors::Up));
  // For a reversing car weight is -1, which puts the probe one unit behind the target position,
  // still on the leading side.
  transform.SetPosition(targetPosition - 0.001F * Vectors::Up + transform.Forward() * static_cast<float>(weight));
}

bool CarAreaDetector::IsBlocker(const GameObject& object) {
  return object.GetComponent<Car>() != nullptr || object.GetComponent<Wall>() != nullptr;
}

void CarAreaDetector::OnTriggerEnter(Collider& other) {
  const GameObject& object = other.GetGameObject();
  if (IsBlocker(object)) ++_blockers;
  if (object.GetComponent<GoalObject>() != nullptr) {
    _isGoal = true;
    ++_goalContacts;
  }
  if (object.GetComponent<SideWall>() != nullptr) {
    const float z = GetTransform().Position().z;
    // After a touch counted at z 5.0, one at 5.1 is ignored and one at 5.2 counts.
    if (std::abs(_zPos - z) > SideWallSpacing) {
      ++_sideWallCount;
      _zPos = z;
    }
  }
}

void CarAreaDetector::OnTriggerExit(Collider& other) {
  const GameObject& object = other.GetGameObject();
  if (IsBlocker(object) && _blockers > 0) --_blockers;
  if (object.GetComponent<GoalObject>() != nullptr && _goalContacts > 0) --_goalContacts;
}

bool CarAreaDetector::TryHold(const Car& car) {
  if (_holder != nullptr && _holder != &car) return false;
  _holder = &car;
  return true;
}

void CarAreaDetector::Release(const Car& car) {
  if (_holder == &car) _holder = nullptr;
}

}  // namespace Velmora::Game::ExitParking
