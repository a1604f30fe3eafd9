/*
 * Turns a pointer position or a requested number into a clamped value and shows it through the
 * anchors of two rectangles. Presses and drags go through SetFromPointer, which finds a 0..1
 * position, then through SetValue, which stores, redraws and emits on a change. The value field is
 * public and may hold an unclamped number, so drawing reads it through Value() and LateUpdate
 * redraws from it without emitting.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Slider, "Slider");

void Slider::Describe(Fields<Slider>& f) {
  f.Inherit<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value);
}

float Slider::Clamp(float v) const {
  // Sorted because std::clamp needs its low bound first; minValue 10 with maxValue 0 still clamps
  // to 0..10.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = Clamp(newValue);
  UpdateVisuals();
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // Compares stored values after clamping, so a request past the end of a slider already at that
  // end emits nothing. Observers run once the visuals have moved.
  if (value != before) m_onValueChanged.OnNext(value);
}

float Slider::NormalizedValue() const {
  // An empty range has no length to divide by; it shows as position 0.
  if (minValue == maxValue) return 0.0F;
  return InverseLerp(minValue, maxValue, Value());
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 lo{0.0F, 0.0F};
    Vector2 hi{1.0F, 1.0F};
    // Only one edge moves along the axis. At n = 0.25, RightToLeft spans 0.75..1 and LeftToRight
    // spans 0..0.25.
    if (reversed)
      lo[axis] = 1.0F - n;
    else
      hi[axis] = n;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 lo{0.0F, 0.0F};
    Vector2 hi{1.0F, 1.0F};
    lo[axis] = hi[axis] = reversed ? 1.0F - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::Awake() {
  Selectable::Awake();
  value = Clamp(value);
  UpdateVisuals();
}

void Slider::LateUpdate() {
  // The value may have been written straight into the field.
  UpdateVisuals();
  Selectable::LateUpdate();
}

void Slider::SetFromPointer(Vector2 screenPosition) {
  // Measured along the area the fill (or handle) moves in, else the slider itself.
  const RectTransform* area = nullptr;
  // The parent is measured, not the fill, because the fill's own span changes with the value.
  if (const RectTransform* fill = fillRect.Get()) area = fill->ParentRect();
  if (area == nullptr)
    if (const RectTransform* handle = handleRect.Get()) area = handle->ParentRect();
  if (area == nullptr) area = GetGameObject().GetComponent<RectTransform>();
  if (area == nullptr) return;
  const auto local = area->ScreenToLocal(screenPosition);
  if (!local) return;
  const Rect r = area->GetRect();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // With r.x = -100 and width 200, local x = -50 gives 0.25; reversed that is 0.75, or 7.5 in a
  // 0..10 range.
  float n = horizontal ? (r.width > 0.0F ? (local->x - r.x) / r.width : 0.0F)
                       : (r.height > 0.0F ? (local->y - r.y) / r.height : 0.0F);
  n = Clamp01(n);
  SetNormalizedValue(reversed ? 1.0F - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace Velmora::Engine
