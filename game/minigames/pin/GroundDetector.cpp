/*
 * Derives whether a figure is grounded from trigger contacts: entering colliders tagged as
 * obstacle or pin are stored, leaving ones are dropped, and the answer comes from those still
 * alive.
 */
#include "game/minigames/pin/GroundDetector.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/common/TagName.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::GroundDetector, "GroundDetector")

namespace Velmora::Game::Pin {

namespace {
bool IsGround(const Engine::Collider& collider) {
  const auto& object = collider.GetGameObject();
  return object.CompareTag(TagName::Obstacle) || object.CompareTag(TagName::Pin);
}
}  // namespace

void GroundDetector::OnTriggerEnter(Engine::Collider& other) {
  if (IsGround(other)) m_Others[other.InstanceId()] = &other;
}

// No tag check is needed, since erasing an id that was never stored does nothing.
void GroundDetector::OnTriggerExit(Engine::Collider& other) { m_Others.erase(other.InstanceId()); }

int GroundDetector::Count() const {
  int count = 0;
  // A collider destroyed without an exit no longer holds the figure up.
  for (const auto& [id, collider] : m_Others) count += collider ? 1 : 0;
  return count;
}

bool GroundDetector::IsGrounded() const { return Count() > 0; }

}  // namespace Velmora::Game::Pin
