/*
 * Swaps the camera brain's blend time for this component's own while enabled, holding the earlier
 * value in m_previous.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

VELMORA_REGISTER_COMPONENT(Velmora::Engine::CameraBlend, "CameraBlend")

namespace Velmora::Engine {

void CameraBlend::OnEnable() {
  auto& brain = GetWorld().GetSystem<CameraBrain>();
  m_previous = brain.DefaultBlendTime();
  brain.SetDefaultBlendTime(defaultBlend);
}

void CameraBlend::OnDisable() {
  // Nothing saved means nothing to restore; the reset below keeps an old value from being written
  // twice.
  if (!m_previous) return;
  GetWorld().GetSystem<CameraBrain>().SetDefaultBlendTime(*m_previous);
  m_previous.reset();
}

}  // namespace Velmora::Engine
