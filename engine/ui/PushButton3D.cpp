/*
 * Drives a key in the scene that sinks when pushed and rises when released. The pressed flag is
 * the gate between the paths: PushDown sets it, Release and OnDisable clear it, and a second push
 * before that does nothing. Awake has to record the rest position before the cap first moves,
 * because each target is computed from it and not from where the cap happens to be, so repeated
 * pushes do not drift.
 */
#include "engine/ui/PushButton3D.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFeedback.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(PushButton3D, "PushButton3D");

void PushButton3D::Describe(Fields<PushButton3D>& f) {
  f.Field("cap", &PushButton3D::cap)
      .Field("capRenderer", &PushButton3D::capRenderer)
      .Field("pressDepth", &PushButton3D::pressDepth)
      .Field("pressTime", &PushButton3D::pressTime)
      .Field("pressDirection", &PushButton3D::pressDirection)
      .Field("restColor", &PushButton3D::restColor)
      .Field("pressedColor", &PushButton3D::pressedColor)
      .Field("interactable", &PushButton3D::interactable);
}

void PushButton3D::Awake() {
  if (Transform* moving = cap.Get()) m_rest = moving->LocalPosition();
  if (Renderer* look = capRenderer.Get()) look->GetMaterial().color = restColor;
}

void PushButton3D::OnPointerDown(PointerEventData& eventData) {
  // Marked before the push is tried, so a key that refuses the push still uses up the event.
  eventData.Use();
  PushDown();
}

void PushButton3D::OnPointerUp(PointerEventData& /*eventData*/) { Release(); }

void PushButton3D::OnDisable() {
  // A key switched off mid-press must not stay sunk.
  if (!m_pressed) return;
  m_pressed = false;
  if (Transform* moving = cap.Get()) {
    // The tween is killed before the snap, or it would go on moving the cap afterwards.
    Tweens::Kill(*moving);
    moving->SetLocalPosition(m_rest);
  }
  if (Renderer* look = capRenderer.Get()) look->GetMaterial().color = restColor;
}

void PushButton3D::PushDown() {
  if (!interactable || !IsActiveAndEnabled() || m_pressed) return;
  m_pressed = true;
  const float length = glm::length(pressDirection);
  // Only the direction's sense counts: (0, 0, 2) with a depth of 0.02 still sinks the cap by 0.02.
  // A near-zero vector falls back to +Z, which avoids dividing by zero.
  const Vector3 direction = length > 1e-6F ? pressDirection / length : Vector3(0.0F, 0.0F, 1.0F);
  MoveCap(m_rest + direction * pressDepth, pressedColor);
  // A key sounds as it goes down, as the interface's buttons do as they click.
  if (UiFeedback* feedback = UiFeedback::Of(World::CurrentOrNull())) feedback->NotifyClick();
  // Sent last, so that a subscriber already finds IsPressed true and the cap on its way.
  m_pushed.OnNext({Ref<GameObject>(&GetGameObject()), State::Pressed});
}

void PushButton3D::Release() {
  if (!m_pressed) return;
  m_pressed = false;
  MoveCap(m_rest, restColor);
}

// The colour changes at once and only the position takes time. Without a cap the key still changes
// colour.
void PushButton3D::MoveCap(const Vector3& to, const Color& color) {
  if (Renderer* look = capRenderer.Get()) look->GetMaterial().color = color;
  Transform* moving = cap.Get();
  if (moving == nullptr) return;
  // A quick release can arrive while the cap is still sinking, and two tweens must not both write
  // its position.
  Tweens::Kill(*moving);
  if (pressTime <= 0.0F) {
    moving->SetLocalPosition(to);
    return;
  }
  // The callback holds a Ref and asks it again at the end, since the cap may be gone by then.
  Ref<Transform> target(moving);
  Tweens::LocalMove(*moving, to, pressTime).SetEase(Ease::Linear).OnComplete([target, to] {
    if (Transform* t = target.Get()) t->SetLocalPosition(to);
  });
}

}  // namespace Velmora::Engine
