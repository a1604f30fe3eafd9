// Stacks the object's children in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup): padding inside the edges, spacing between children,
// the block aligned by childAlignment when it does not fill the rectangle.
//
// With childControlWidth/Height the group sets the children's sizes from
// their layout sizes (min, preferred, flexible): a rectangle with less room
// than the preferred total shrinks children toward their min sizes; more
// room goes to flexible children (childForceExpand makes every child
// flexible). Without it the children keep their sizes and are only placed.
// The group's own sizes (its padding plus the children's) feed a fitter on
// the same object, so a list's content grows with its children.
//
// Children placed by a group are anchored to its upper-left corner.
// Inactive children and children whose LayoutElement ignores layout are left
// alone.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace Velmora::Engine {

struct RectOffset {
  float left = 0.0F;
  float right = 0.0F;
  float top = 0.0F;
  float bottom = 0.0F;
  static void Describe(Fields<RectOffset>& f) {
    f.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
  }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  float spacing = 0.0F;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  static void Describe(Fields<LayoutGroup>& f);

  bool IsVertical() const { return m_vertical; }
  // The children it lays out, in order.
  std::vector<RectTransform*> RectChildren() const;

  void CalculateLayoutInputHorizontal() override { CalculateAlongAxis(0); }
  void CalculateLayoutInputVertical() override { CalculateAlongAxis(1); }
  float MinWidth() const override { return m_totalMin[0]; }
  float PreferredWidth() const override { return m_totalPreferred[0]; }
  float FlexibleWidth() const override { return m_totalFlexible[0]; }
  float MinHeight() const override { return m_totalMin[1]; }
  float PreferredHeight() const override { return m_totalPreferred[1]; }
  float FlexibleHeight() const override { return m_totalFlexible[1]; }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
  void HashLayoutInputs(LayoutHash& hash) const override;

 protected:
  explicit LayoutGroup(bool vertical) : m_vertical(vertical) {}

 private:
  struct ChildSizes {
    float min = 0.0F;
    float preferred = 0.0F;
    float flexible = 0.0F;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
  void CalculateAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Across the stacking direction (height of a row, width of a column).
  bool IsAcross(int axis) const { return m_vertical != (axis == 1); }

  bool m_vertical = false;
  float m_totalMin[2] = {0.0F, 0.0F};
  float m_totalPreferred[2] = {0.0F, 0.0F};
  float m_totalFlexible[2] = {0.0F, 0.0F};
  std::vector<RectTransform*> m_children;  // room kept between layouts
};

// Sets a child's place (and size) along one axis from its parent's upper-left corner.
void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size);

}  // namespace Velmora::Engine
