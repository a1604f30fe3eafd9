/*
 * Measures a row or column of children and then places them, one axis at a time.
 * CalculateAlongAxis gathers the children's sizes into per-axis totals, and SetChildrenAlongAxis
 * reads those totals to share out the rectangle's room, so on each axis measuring must come first.
 * Both refill the same reused child list.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutUtility.h"

namespace Velmora::Engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& f) {
  f.Field("padding", &LayoutGroup::padding)
      .Field("spacing", &LayoutGroup::spacing)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("childControlWidth", &LayoutGroup::childControlWidth)
      .Field("childControlHeight", &LayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

// Holds settings only: the totals are worked out from these and from the children, which are
// hashed on their own.
void LayoutGroup::HashLayoutInputs(LayoutHash& hash) const {
  hash.Add(m_vertical)
      .Add(padding.left)
      .Add(padding.right)
      .Add(padding.top)
      .Add(padding.bottom)
      .Add(spacing)
      .Add(static_cast<int>(childAlignment))
      .Add(childControlWidth)
      .Add(childControlHeight)
      .Add(childForceExpandWidth)
      .Add(childForceExpandHeight);
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const { return LayoutElement::LaidOutChildren(GetTransform()); }

LayoutGroup::ChildSizes LayoutGroup::GetChildSizes(const RectTransform& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const auto rectAxis = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
  ChildSizes sizes;
  if (control) {
    const LayoutSizes s = LayoutUtility::GetSizes(child, rectAxis);
    sizes.min = s.min;
    sizes.preferred = s.preferred;
    sizes.flexible = s.flexible;
  } else {
    // A child the group does not size counts at its current size as both min and preferred, so a
    // tight rectangle does not shrink its slot.
    sizes.min = sizes.preferred = child.Size()[axis];
  }
  // Expanding gives at least one share of spare room; a larger flexible size stands.
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.0F);
  return sizes;
}

void LayoutGroup::CalculateAlongAxis(int axis) {
  const float combinedPadding = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0F;
  LayoutElement::LaidOutChildren(GetTransform(), m_children);
  const auto& children = m_children;
  for (const RectTransform* child : children) {
    const ChildSizes s = GetChildSizes(*child, axis);
    if (IsAcross(axis)) {
      totalMin = std::max(s.min + combinedPadding, totalMin);
      totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    }
  }
  // Spacing was added after the last child too, so one is taken back: padding 10, children 30 and
  // 40, spacing 5 give 10 + 35 + 45 - 5 = 85.
  if (!IsAcross(axis) && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  m_totalMin[axis] = totalMin;
  // Never below the min total, which keeps the divisor of the blend in SetChildrenAlongAxis
  // positive.
  m_totalPreferred[axis] = std::max(totalMin, totalPreferred);
  m_totalFlexible[axis] = totalFlexible;
}

// Needs a RectTransform on the object; SetChildrenAlongAxis checks for one first. Width 300,
// padding 10 each side, 100 required and alignment 0.5 leave a surplus of 180 and start at 10 + 90
// = 100.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float combinedPadding = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  const float surplus =
      GetGameObject().GetComponent<RectTransform>()->Size()[axis] - (requiredSpaceWithoutPadding + combinedPadding);
  const float alignment = axis == 0 ? AnchorHorizontal(childAlignment) : AnchorVertical(childAlignment);
  return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

void LayoutGroup::SetChildrenAlongAxis(int axis) {
  const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  const float size = own->Size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float combinedPadding = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  const float alignment = axis == 0 ? AnchorHorizontal(childAlignment) : AnchorVertical(childAlignment);
  LayoutElement::LaidOutChildren(GetTransform(), m_children);
  const auto& children = m_children;
  if (IsAcross(axis)) {
    const float inner = size - combinedPadding;
    for (RectTransform* child : children) {
      const ChildSizes s = GetChildSizes(*child, axis);
      // With size 200 and inner 180, a child preferring 120 gets 120, or the full 180 if it is
      // flexible.
      const float required = std::clamp(inner, s.min, s.flexible > 0.0F ? size : s.preferred);
      if (control) {
        SetChildAlongAxis(*child, axis, StartOffset(axis, required), required);
      } else {
        const float own = child->Size()[axis];
        SetChildAlongAxis(*child, axis, StartOffset(axis, own), std::nullopt);
      }
    }
    return;
  }
  float position = axis == 0 ? padding.left : padding.top;
  float flexMultiplier = 0.0F;
  float minMaxLerp = 1.0F;
  const float surplus = size - m_totalPreferred[axis];
  // Spare room either shifts the whole block by the alignment or is divided among flexible
  // children: 100 spare over a flexible total of 2 gives 50 a unit.
  if (surplus > 0.0F) {
    if (m_totalFlexible[axis] == 0.0F)
      position = StartOffset(axis, m_totalPreferred[axis] - combinedPadding);
    else
      flexMultiplier = surplus / m_totalFlexible[axis];
  }
  // From min sizes (no room to spare) to preferred sizes (room for them all).
  if (m_totalMin[axis] != m_totalPreferred[axis])
    minMaxLerp = std::clamp((size - m_totalMin[axis]) / (m_totalPreferred[axis] - m_totalMin[axis]), 0.0F, 1.0F);
  for (RectTransform* child : children) {
    const ChildSizes s = GetChildSizes(*child, axis);
    // With a surplus the blend is 1 and flexible room comes on top of the preferred size; without
    // one the multiplier is 0 and only the blend acts.
    const float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      const float own = child->Size()[axis];
      // The child keeps its size and is aligned inside its slot: 50 wide in a slot of 80 at 0.5
      // moves in by 15.
      SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment, std::nullopt);
    }
    position += childSize + spacing;
  }
}

void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size) {
  // Measured from the parent's upper-left corner: x to the right, y downward.
  const float anchor = axis == 0 ? 0.0F : 1.0F;
  child.anchorMin[axis] = anchor;
  child.anchorMax[axis] = anchor;
  const float extent = size.value_or(child.sizeDelta[axis]);
  child.sizeDelta[axis] = extent;
  Vector2 anchored = child.AnchoredPosition();
  // Turns the near edge into the pivot's place, y negated: position 10, extent 40 and pivot 0.5
  // give x 30 or y -30.
  anchored[axis] = axis == 0 ? position + extent * child.pivot.x : -position - extent * (1.0F - child.pivot.y);
  child.SetAnchoredPosition(anchored);
}

}  // namespace Velmora::Engine
