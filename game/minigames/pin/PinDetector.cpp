/*
 * Filters trigger exits down to pins; the callback is tested first, so without one neither the tag
 * nor the nearest point is looked up.
 */
#include "game/minigames/pin/PinDetector.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/common/TagName.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::PinDetector, "PinDetector")

namespace Velmora::Game::Pin {

void PinDetector::OnTriggerExit(Engine::Collider& other) {
  if (!m_OnPinExit || !other.GetGameObject().CompareTag(TagName::Pin)) return;
  m_OnPinExit(other.ClosestPoint(GetTransform().Position()));
}

}  // namespace Velmora::Game::Pin
