/*
 * Passes the entry of a pin or obstacle on to the owner's callback; contacts with other tags, or
 * while no callback is set, are ignored.
 */
#include "game/minigames/pin/ObstacleDetector.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/common/TagName.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::ObstacleDetector, "ObstacleDetector")

namespace Velmora::Game::Pin {

void ObstacleDetector::OnTriggerEnter(Engine::Collider& other) {
  const auto& object = other.GetGameObject();
  if (m_OnOtherEnter && (object.CompareTag(TagName::Pin) || object.CompareTag(TagName::Obstacle))) m_OnOtherEnter();
}

}  // namespace Velmora::Game::Pin
