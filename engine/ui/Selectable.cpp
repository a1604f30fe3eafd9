/*
 * Pointer events set two flags, pressed and inside, and the state is worked out from them on
 * demand instead of being stored. ApplyState turns that state into a tint on the target graphic.
 * It runs after each event and again in LateUpdate, so a change to a field or a canvas group shows
 * without an event.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora::Engine {

void Selectable::Describe(Fields<Selectable>& f) {
  f.Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("pressedScale", &Selectable::pressedScale);
}

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::Combined(GetGameObject()).interactable;
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  ApplyState();
}

SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // A held press that slides off gives Normal, and Pressed again if it slides back, because
  // leaving clears only the inside flag.
  if (m_pointerDown && m_pointerInside) return SelectionState::Pressed;
  if (m_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  Graphic* graphic = targetGraphic.Get();
  if (graphic == nullptr) return;
  if (transition != SelectableTransition::ColorTint) {
    // White clears a tint left from a time when the transition was ColorTint.
    graphic->SetStateTint(Color::White());
    return;
  }
  Color tint = colors.normalColor;
  switch (CurrentState()) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  const float m = colors.colorMultiplier;
  // Channels are capped at 1: 200/255 (about 0.78) times a multiplier of 1.5 would be 1.18 and
  // becomes 1.
  graphic->SetStateTint(
      {std::min(tint.r * m, 1.0F), std::min(tint.g * m, 1.0F), std::min(tint.b * m, 1.0F), std::min(tint.a * m, 1.0F)});
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

// Both flags are dropped so that enabling again does not bring back an old press. White is set
// directly, which leaves the graphic untinted and not in disabledColor.
void Selectable::OnDisable() {
  m_pointerDown = false;
  m_pointerInside = false;
  if (Graphic* graphic = targetGraphic.Get()) graphic->SetStateTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
  m_pointerDown = true;
  // A press counts as inside even if no enter event came before it.
  m_pointerInside = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
  m_pointerDown = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  m_pointerInside = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  m_pointerInside = false;
  ApplyState();
}

}  // namespace Velmora::Engine
