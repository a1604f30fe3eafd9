/*
 * Passes the girl to the callback given in Setup when her collider enters.
 */
#include "game/minigames/pin/VipDetector.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/common/TagName.h"
#include "game/minigames/pin/VIP.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::VipDetector, "VipDetector")

namespace Velmora::Game::Pin {

void VipDetector::OnTriggerEnter(Engine::Collider& other) {
  // The tag is compared before the component lookup; a tagged object without a VIP is ignored.
  if (!m_OnVipEnter || !other.GetGameObject().CompareTag(TagName::Vip)) return;
  if (VIP* vip = other.GetGameObject().GetComponent<VIP>()) m_OnVipEnter(*vip);
}

}  // namespace Velmora::Game::Pin
