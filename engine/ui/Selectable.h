// Base of the controls a pointer works (buttons, sliders): whether it can be
// used now, and a colour tint on its target graphic for its state.
//
// Interactable means: its own flag is on, it is active and enabled, and no
// canvas group above it turns interaction off. States: Disabled when not
// interactable, else Pressed while a press that began on it is held over
// it, Highlighted while the pointer is over it, else Normal. With the
// ColorTint transition the target graphic is tinted with the state's colour
// (times colorMultiplier); its own colour stays as authored. While pressed it
// is also drawn at `pressedScale` about its centre (0.95: the control gives
// under the finger); only the picture shrinks, never its rectangle, so what
// the pointer hits and what the layout sees stay as they are.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::Engine {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{245.0F / 255.0F, 245.0F / 255.0F, 245.0F / 255.0F, 1.0F};
  Color pressedColor{200.0F / 255.0F, 200.0F / 255.0F, 200.0F / 255.0F, 1.0F};
  Color disabledColor{200.0F / 255.0F, 200.0F / 255.0F, 200.0F / 255.0F, 128.0F / 255.0F};
  float colorMultiplier = 1.0F;
  static void Describe(Fields<ColorBlock>& f) {
    f.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
  }
};

enum class SelectableTransition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // the graphic on the same object when not set
  float pressedScale = 0.95F;  // 1 for a control that must not move

  static void Describe(Fields<Selectable>& f);

  bool IsInteractable() const;
  void SetInteractable(bool value);
  SelectionState CurrentState() const;
  // The scale the control is drawn at now: pressedScale while pressed, else 1.
  float DrawScale() const { return CurrentState() == SelectionState::Pressed ? pressedScale : 1.0F; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyState(); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  // Puts the state's tint on the target graphic.
  void ApplyState();
  bool IsPointerDown() const { return m_pointerDown; }

 private:
  bool m_pointerDown = false;
  bool m_pointerInside = false;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::SelectableTransition> {
  static constexpr std::array names{"None", "ColorTint"};
};
