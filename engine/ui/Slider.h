// A slider: a value between minValue and maxValue (0..1 by default) shown
// by a fill rectangle (its anchors span the filled part of its parent) and
// a handle (anchored at the value). While interactable, pressing or
// dragging along it sets the value from the pointer.
#pragma once

#include "engine/rx/Subject.h"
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
  // Clamps (and rounds with wholeNumbers); emits on the value stream when it changes.
  void SetValue(float newValue);
  // Without emitting.
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized) { SetValue(Lerp(minValue, maxValue, normalized)); }

  // Each new value; completes when the slider is destroyed.
  Observable<float> OnValueChangedAsObservable() const { return m_onValueChanged.AsObservable(); }

  // Moves the fill and the handle to the value.
  void UpdateVisuals();

  void Awake() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnDestroy() override { m_onValueChanged.OnCompleted(); }

 private:
  float Clamp(float v) const;
  void SetFromPointer(Vector2 screenPosition);
  Subject<float> m_onValueChanged;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::SliderDirection> {
  static constexpr std::array names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};
