/*
 * Sets a part's local angles from its position relative to the hole, always starting from the
 * angles saved in Start, so nothing accumulates between frames.
 */
#include "game/minigames/can_bee/CanRotateController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Can::CanRotateController, "CanRotateController")

namespace Velmora::Game::Can {

using namespace Engine;

void CanRotateController::Start() { a0 = GetTransform().LocalEulerAngles(); }

void CanRotateController::Update() {
  const Transform* target = hole.Get();
  if (target == nullptr) {
    if (!m_warned) Log::Warning("{}: no hole to turn by; the part keeps its angles", GetTransform().Path());
    m_warned = true;
    return;
  }
  // With speed (0, 90, 0), start (0, 10, 0) and d = 0.5, the angles become (0, 55, 0).
  const float d = target->InverseTransformPoint(GetTransform().Position()).z;
  GetTransform().SetLocalEulerAngles(a0 + speed * d);
}

}  // namespace Velmora::Game::Can
