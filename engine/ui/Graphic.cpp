/*
 * Works out the colour a graphic is drawn with, the masks that clip it and whether a pointer hits
 * it. Nothing is cached: group alpha and the mask list are derived again from the object and its
 * ancestors on each call, so changes up the tree take effect without notification.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Graphic::Awake() { RectTransform::Of(GetGameObject()); }

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return GetRectTransform().GetCanvas(); }

float Graphic::GroupAlpha() const { return CanvasGroup::Combined(GetGameObject()).alpha; }

Color Graphic::EffectiveColor() const {
  Color c = color * m_stateTint;
  // Group alpha scales opacity alone: 0.8 under a combined group alpha of 0.5 gives 0.4.
  c.a *= GroupAlpha();
  return c;
}

std::vector<const Graphic*> Graphic::ClippingMasks() const {
  std::vector<const Graphic*> masks;
  // The walk starts at the parent, so a mask on this object does not clip its own graphic. A mask
  // on the root canvas still counts, because the loop breaks after looking at it.
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    const GameObject& object = t->GetGameObject();
    if (const Mask* mask = object.GetComponent<Mask>(); mask != nullptr && mask->IsClipping())
      masks.push_back(mask->GetGraphic());
    if (object.GetComponent<Canvas>() != nullptr && object.GetComponent<Canvas>()->IsRootCanvas()) break;
  }
  std::reverse(masks.begin(), masks.end());
  return masks;
}

bool Graphic::IsMask() const {
  const Mask* mask = GetGameObject().GetComponent<Mask>();
  return mask != nullptr && mask->IsClipping() && mask->GetGraphic() == this;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!raycastTarget || !IsActiveAndEnabled() || !IsDrawn()) return false;
  // The cheap test first: most graphics are nowhere near the point.
  const RectTransform& rect = GetRectTransform();
  const auto local = rect.ScreenToLocal(screenPoint);
  if (!local || !rect.GetRect().Contains(*local)) return false;
  if (!CanvasGroup::Combined(GetGameObject()).blocksRaycasts || !IsRaycastLocationValid(*local)) return false;
  // Masks are tested by their rectangles here, not by the shape their graphic draws.
  for (const Graphic* mask : ClippingMasks())
    if (!mask->GetRectTransform().ContainsScreenPoint(screenPoint)) return false;
  return true;
}

}  // namespace Velmora::Engine
