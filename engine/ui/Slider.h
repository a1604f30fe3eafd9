// A slider: a value between minValue and maxValue (0..1 by default) shown
// by a fill rectangle (its anchors span the filled part of its parent) and
// a handle (anchored at the value). While interactable, pressing or
// dragging along it sets the value from the pointer.
#pragma once

#include "engine/ui/CallbackList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.0F;
  float maxValue = 1.0F;
  bool wholeNumbers = false;
  float value = 0.0F;

  static void Describe(Fields<Slider>& f);

  float Value() const { return Clamp(value); }
  // Clamps (and rounds with wholeNumbers); tells the listeners when it changes.
  void SetValue(float newValue);
  // Without telling the listeners.
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized) { SetValue(Lerp(minValue, maxValue, normalized)); }

  int AddValueChangedListener(std::function<void(float)> listener) { return m_onValueChanged.Add(std::move(listener)); }
  void RemoveValueChangedListener(int id) { m_onValueChanged.Remove(id); }

  // Moves the fill and the handle to the value.
  void UpdateVisuals();

  void Awake() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  float Clamp(float v) const;
  void SetFromPointer(Vector2 screenPosition);
  CallbackList<float> m_onValueChanged;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::SliderDirection> {
  static constexpr std::array names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};
