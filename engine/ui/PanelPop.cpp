#include "engine/ui/PanelPop.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiFeedback.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(PanelPop, "PanelPop");

namespace {
// A pop counts from the frame before it was shown, so that its first drawn frame already moves.
float Progress(float now, float since, float seconds) {
  if (seconds <= 0.0F) return 1.0F;
  World* world = World::CurrentOrNull();
  const float frame = world != nullptr ? world->GetTime().unscaledDeltaTime : 0.0F;
  return std::clamp((now - since + frame) / seconds, 0.0F, 1.0F);
}
float Now() {
  World* world = World::CurrentOrNull();
  return world != nullptr ? world->GetTime().unscaledTime : 0.0F;
}
}  // namespace

void PanelPop::OnEnable() {
  m_openedAt = Now();
  if (World* world = World::CurrentOrNull()) m_openedFrame = world->GetTime().frameCount;
  m_closedAt = -1.0F;
  if (UiFeedback* feedback = UiFeedback::Of(World::CurrentOrNull())) feedback->NotifyPanelOpened();
}

void PanelPop::OnDisable() {
  m_closedAt = -1.0F;
  World* world = World::CurrentOrNull();
  if (world == nullptr || world->IsShuttingDown()) return;
  // Only a panel the player has seen leaves: not one hidden in the frame it was shown, nor one
  // its scene hides as it starts (it was never drawn, and drawing it now would lay it out).
  const int frame = world->GetTime().frameCount;
  if (frame > m_openedFrame && frame > world->SceneLoadFrame() + 1) m_closedAt = Now();
}

bool PanelPop::IsLeaving(float now) const {
  return m_closedAt >= 0.0F && !IsActiveAndEnabled() && Progress(now, m_closedAt, closeSeconds) < 1.0F;
}

PanelPop::Look PanelPop::LookAt(float now) const {
  Look look;
  if (IsLeaving(now)) {
    const float t = Progress(now, m_closedAt, closeSeconds);
    look.scale = 1.0F + (closeScale - 1.0F) * Evaluate(Ease::InQuad, t);
    look.alpha = 1.0F - t;
    return look;
  }
  if (m_openedAt < 0.0F || !IsActiveAndEnabled()) return look;
  const float t = Progress(now, m_openedAt, openSeconds);
  look.scale = fromScale + (1.0F - fromScale) * Evaluate(Ease::OutBack, t);
  look.alpha = std::min(1.0F, t * 2.0F);
  return look;
}

const GameObject& PanelPop::ContentObject() const {
  const RectTransform* part = content.Get();
  return part != nullptr ? part->GetGameObject() : GetGameObject();
}

}  // namespace Velmora::Engine
