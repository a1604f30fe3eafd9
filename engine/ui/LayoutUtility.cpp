/*
 * Reduces the layout components on one object to a single min, preferred and flexible size. The
 * three are picked separately, so each may come from a different component. Nothing is
 * recalculated here: the values are those the elements report at the time, so their inputs must
 * already be up to date.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"

namespace Velmora::Engine {

namespace {

// The winner among the given values: the highest priority, then the largest; unset (below 0) values lose.
struct Pick {
  float value = 0.0F;
  int priority = -1000000;
  void Offer(float v, int p) {
    // Zero is a real value and can win; only negatives are passed over. Offers of 100 at priority
    // 0, then 60 and 80 at priority 1 and -1 at priority 5 give 80. With no offer accepted the
    // value stays 0.
    if (v < 0.0F) return;
    if (p > priority) {
      value = v;
      priority = p;
    } else if (p == priority) {
      value = std::max(value, v);
    }
  }
};

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, RectAxis axis) {
  Pick min;
  Pick preferred;
  Pick flexible;
  const bool horizontal = axis == RectAxis::Horizontal;
  for (const auto& component : rect.GetGameObject().Components()) {
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (element == nullptr || component->IsDestroyPending()) continue;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        behaviour != nullptr && !behaviour->Enabled())
      continue;
    const int priority = element->LayoutPriority();
    min.Offer(horizontal ? element->MinWidth() : element->MinHeight(), priority);
    preferred.Offer(horizontal ? element->PreferredWidth() : element->PreferredHeight(), priority);
    flexible.Offer(horizontal ? element->FlexibleWidth() : element->FlexibleHeight(), priority);
  }
  // The min may come from another element than the preferred size, so the two are reconciled only
  // after picking.
  return {min.value, std::max(preferred.value, min.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) { return GetSizes(rect, axis).min; }
float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
  return GetSizes(rect, axis).preferred;
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) { return GetSizes(rect, axis).flexible; }

}  // namespace Velmora::Engine
