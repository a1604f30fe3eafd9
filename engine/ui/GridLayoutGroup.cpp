/*
 * Sizes and places children as equal cells, one axis per call. BlockSize turns the column or row
 * count into a length, which feeds both the preferred size and the leftover space that
 * SetCellsAlongAxis distributes. Counts are taken afresh from the laid-out children, so the two
 * passes share no results.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutHash.h"

VELMORA_REGISTER_COMPONENT(Velmora::Engine::GridLayoutGroup, "GridLayoutGroup");

namespace Velmora::Engine {

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& f) {
  f.Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraintCount", &GridLayoutGroup::constraintCount)
      .Field("childAlignment", &GridLayoutGroup::childAlignment);
}

// The child count and the own rectangle are left out because the canvas watches the tree and
// rectangles itself.
void GridLayoutGroup::HashLayoutInputs(LayoutHash& hash) const {
  hash.Add(padding.left)
      .Add(padding.right)
      .Add(padding.top)
      .Add(padding.bottom)
      .Add(cellSize)
      .Add(spacing)
      .Add(constraintCount)
      .Add(static_cast<int>(childAlignment));
}

std::vector<RectTransform*> GridLayoutGroup::RectChildren() const {
  return LayoutElement::LaidOutChildren(GetTransform());
}

int GridLayoutGroup::Columns() const {
  const int count = LayoutElement::LaidOutChildCount(GetTransform());
  // A row that is not full narrows the block: 2 children with a constraintCount of 5 make 2
  // columns, so alignment moves just those two.
  return std::min(count, std::max(constraintCount, 1));
}

int GridLayoutGroup::Rows() const {
  const int count = LayoutElement::LaidOutChildCount(GetTransform());
  const int columns = std::max(constraintCount, 1);
  // Rounds up, so a partly filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
  // rows.
  return (count + columns - 1) / columns;
}

float GridLayoutGroup::BlockSize(int axis) const {
  const int cells = axis == 0 ? Columns() : Rows();
  // Without this an empty grid would measure minus one spacing.
  if (cells == 0) return 0.0F;
  return static_cast<float>(cells) * cellSize[axis] + static_cast<float>(cells - 1) * spacing[axis];
}

float GridLayoutGroup::PreferredWidth() const { return padding.left + padding.right + BlockSize(0); }
float GridLayoutGroup::PreferredHeight() const { return padding.top + padding.bottom + BlockSize(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  const float combinedPadding = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  // With width 400, paddings of 10, three cells of 100 and spacing 10, the block is 320 and the
  // surplus 60; an alignment of 0.5 starts the cells at 10 + 30 = 40. A block too large makes the
  // surplus negative and shifts the start back.
  const float surplus = own->Size()[axis] - (BlockSize(axis) + combinedPadding);
  const float alignment = axis == 0 ? AnchorHorizontal(childAlignment) : AnchorVertical(childAlignment);
  const float start = (axis == 0 ? padding.left : padding.top) + surplus * alignment;
  const int columns = std::max(constraintCount, 1);
  LayoutElement::LaidOutChildren(GetTransform(), m_children);
  const auto& children = m_children;
  for (size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    // With 3 columns, index 4 lands in column 1 of row 1, both counted from 0.
    const int cell = axis == 0 ? index % columns : index / columns;
    SetChildAlongAxis(*children[i], axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]),
                      cellSize[axis]);
  }
}

}  // namespace Velmora::Engine
