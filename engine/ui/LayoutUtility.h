// The min, preferred and flexible sizes of an object along an axis, from the
// layout elements on it (a preferred size is never below the min size).
#pragma once

#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

struct LayoutSizes {
  float min = 0.0F;
  float preferred = 0.0F;
  float flexible = 0.0F;
};

class LayoutUtility {
 public:
  // All three at once (one look at the object's components).
  static LayoutSizes GetSizes(const RectTransform& rect, RectAxis axis);
  static float GetMinSize(const RectTransform& rect, RectAxis axis);
  static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
  static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, RectAxis::Horizontal); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, RectAxis::Vertical); }
};

}  // namespace Velmora::Engine
