#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"

namespace Velmora::Engine {

namespace {

float Property(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& read) {
  float best = 0.0F;
  int bestPriority = -1000000;
  for (const auto& component : rect.GetGameObject().Components()) {
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (element == nullptr || component->IsDestroyPending()) continue;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        behaviour != nullptr && !behaviour->Enabled())
      continue;
    const float value = read(*element);
    if (value < 0.0F) continue;
    const int priority = element->LayoutPriority();
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
  return axis == RectAxis::Horizontal ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); })
                                      : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
  const float preferred = axis == RectAxis::Horizontal
                              ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                              : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); });
  return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
  return axis == RectAxis::Horizontal ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                                      : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

}  // namespace Velmora::Engine
