/*
 * Converts the window's two opposite corners into the parent rectangle's own space and rewrites
 * the offsets of the rectangle on this object so that the chosen edges land there. Each call
 * starts from the current anchors, offsets and window size and keeps nothing for the next.
 */
#include "engine/ui/ScreenEdges.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(ScreenEdges, "ScreenEdges");

namespace {

// A difference of up to 0.001 counts as no move, so rounding in the conversions does not cause a
// write on each pass.
bool Moved(float a, float b) { return std::abs(a - b) > 1e-3F; }

}  // namespace

void ScreenEdges::Apply() {
  RectTransform& rect = RectTransform::Of(GetGameObject());
  RectTransform* parent = rect.ParentRect();
  if (parent == nullptr) return;
  const auto low = parent->ScreenToLocal({0.0F, 0.0F});
  const auto high = parent->ScreenToLocal({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
  if (!low || !high) return;
  // The window in the parent's space, and the corners the rectangle's offsets are measured from.
  const Vector2 windowMin = glm::min(*low, *high);
  const Vector2 windowMax = glm::max(*low, *high);
  const Rect parentRect = parent->GetRect();
  const Vector2 cornerMin = parentRect.PointAt(rect.anchorMin);
  const Vector2 cornerMax = parentRect.PointAt(rect.anchorMax);
  Vector2 offsetMin = rect.OffsetMin();
  Vector2 offsetMax = rect.OffsetMax();
  // With a window edge at x = -700 and the anchor corner at x = -540, the left offset becomes
  // -160. An edge that is switched off keeps its present offset.
  const Vector2 wantedMin{left ? windowMin.x - cornerMin.x : offsetMin.x,
                          bottom ? windowMin.y - cornerMin.y : offsetMin.y};
  const Vector2 wantedMax{right ? windowMax.x - cornerMax.x : offsetMax.x,
                          top ? windowMax.y - cornerMax.y : offsetMax.y};
  if (Moved(wantedMin.x, offsetMin.x) || Moved(wantedMin.y, offsetMin.y)) rect.SetOffsetMin(wantedMin);
  if (Moved(wantedMax.x, offsetMax.x) || Moved(wantedMax.y, offsetMax.y)) rect.SetOffsetMax(wantedMax);
}

}  // namespace Velmora::Engine
