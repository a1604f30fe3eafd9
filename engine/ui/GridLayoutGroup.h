// Places the object's children in a grid of equal cells, row by row from the
// upper-left corner, `constraintCount` cells to a row: padding inside the
// edges, spacing between cells, the whole block aligned by childAlignment
// when it does not fill the rectangle. Every child takes the cell size. The
// grid's own size (padding plus its rows and columns) feeds a fitter on the
// same object, so a list's content grows with its cells.
//
// Inactive children and children whose LayoutElement ignores layout are left
// alone and take no cell.
#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace Velmora::Engine {

class GridLayoutGroup final : public Behaviour, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  Vector2 cellSize{100.0F, 100.0F};
  Vector2 spacing{0.0F, 0.0F};
  int constraintCount = 1;  // cells to a row; below 1 counts as 1
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  static void Describe(Fields<GridLayoutGroup>& f);

  std::vector<RectTransform*> RectChildren() const;
  int Columns() const;
  int Rows() const;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return PreferredWidth(); }
  float PreferredWidth() const override;
  float MinHeight() const override { return PreferredHeight(); }
  float PreferredHeight() const override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }
  void HashLayoutInputs(LayoutHash& hash) const override;

 private:
  // The block of cells without padding, along one axis.
  float BlockSize(int axis) const;
  void SetCellsAlongAxis(int axis);

  std::vector<RectTransform*> m_children;  // room kept between layouts
};

}  // namespace Velmora::Engine
