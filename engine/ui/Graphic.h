// Base of everything a canvas draws (images, texts, the guide mask): a
// colour, whether pointer hits stop on it, and the rectangle it fills.
//
// What the renderer reads: EffectiveColor() (colour × the tint a button puts
// on it, alpha × its canvas groups), the RectTransform's corners, and the
// masks that clip it (ClippingMasks). Subclasses add their own geometry.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Velmora::Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  static void Describe(Fields<Graphic>& f) {
    f.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  }

  RectTransform& GetRectTransform() const;
  Canvas* GetCanvas() const;

  // Set by a button or slider for its state (normal, pressed, disabled...);
  // multiplies the colour without changing it.
  void SetStateTint(Color tint) { m_stateTint = tint; }
  Color StateTint() const { return m_stateTint; }
  // The product of the alphas of the enabled canvas groups above (and on) this object.
  float GroupAlpha() const;
  // Colour to draw with: colour × state tint, alpha × group alpha.
  Color EffectiveColor() const;

  // Whether a pointer at this screen point stops on this graphic: a raycast
  // target, active, inside its rectangle and every clipping mask, not under
  // a canvas group that lets pointers through, and valid for the subclass.
  bool Raycast(Vector2 screenPoint) const;
  // The graphics of the enabled masks on the ancestors, outermost first.
  std::vector<const Graphic*> ClippingMasks() const;
  // True when this object has an enabled Mask: it writes the clip shape.
  bool IsMask() const;
  // Whether the subclass has anything to show now (a hidden guide mask has not).
  virtual bool IsDrawn() const { return true; }

  void Awake() override;

 protected:
  // A point in the rectangle (local space) that the subclass may refuse (holes).
  virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

 private:
  Color m_stateTint = Color::White();
};

Color operator*(const Color& a, const Color& b);

}  // namespace Velmora::Engine
