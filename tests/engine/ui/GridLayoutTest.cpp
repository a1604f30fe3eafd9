// The grid: cells row by row from the upper-left corner, the block aligned
// in its rectangle, the content growing with its rows, and hidden cells
// taking no place (a shop list filtered by tab).
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

struct GridCase {
  const char* name;
  int cells;
  int columns;
  TextAnchor alignment;
  std::vector<Vector2> corners;  // each cell's upper-left corner, from the grid's upper-left corner (y down)
};

TEST(GridLayoutTest, CellsFillRowsFromTheUpperLeftAndTheBlockFollowsTheAlignment) {
  // A 1000 x 800 grid, 10 px padding all round, 200 x 150 cells, 20 x 30 spacing.
  const std::vector<GridCase> cases = {
      {"upper left, two rows", 5, 3, TextAnchor::UpperLeft, {{10, 10}, {230, 10}, {450, 10}, {10, 190}, {230, 190}}},
      {"centred block", 4, 2, TextAnchor::MiddleCenter, {{290, 235}, {510, 235}, {290, 415}, {510, 415}}},
      {"fewer cells than a row", 2, 4, TextAnchor::UpperCenter, {{290, 10}, {510, 10}}},
      {"a column count below 1 counts as 1", 2, 0, TextAnchor::UpperLeft, {{10, 10}, {10, 190}}},
  };
  for (const auto& c : cases) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    RectTransform& grid = MakeRect(world, canvas.GetTransform(), "Grid", {{0, 1}, {0, 1}, {0, 1}, {1000, 800}, {0, 0}});
    auto& layout = AddTo<GridLayoutGroup>(grid);
    layout.padding = {10, 10, 10, 10};
    layout.cellSize = {200, 150};
    layout.spacing = {20, 30};
    layout.constraintCount = c.columns;
    layout.childAlignment = c.alignment;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < c.cells; ++i)
      cells.push_back(&MakeRect(world, grid.GetTransform(), "Cell" + std::to_string(i)));
    world.Step(kUiFrame);
    const Rect g = grid.CanvasRect();
    for (size_t i = 0; i < cells.size(); ++i) {
      const Rect r = cells[i]->CanvasRect();
      EXPECT_NEAR(r.x - g.x, c.corners[i].x, 1e-2F) << c.name << " cell " << i;
      EXPECT_NEAR(g.YMax() - r.YMax(), c.corners[i].y, 1e-2F) << c.name << " cell " << i;
      EXPECT_NEAR(r.width, 200.0F, 1e-2F) << c.name;
      EXPECT_NEAR(r.height, 150.0F, 1e-2F) << c.name;
    }
  }
}

TEST(GridLayoutTest, TheContentGrowsByRowsAndHiddenCellsCloseUp) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& content =
      MakeRect(world, canvas.GetTransform(), "Content", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
  auto& layout = AddTo<GridLayoutGroup>(content);
  layout.padding = {0, 0, 20, 40};
  layout.cellSize = {180, 240};
  layout.spacing = {16, 16};
  layout.constraintCount = 4;
  AddTo<ContentSizeFitter>(content).verticalFit = FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 9; ++i) cells.push_back(&MakeRect(world, content.GetTransform(), "Cell" + std::to_string(i)));
  world.Step(kUiFrame);
  EXPECT_NEAR(content.Size().y, 20 + 40 + 3 * 240 + 2 * 16, 1e-2F);  // 4 + 4 + 1

  // Hide every cell but the last three: they take the first row's places.
  for (int i = 0; i < 6; ++i) cells[i]->GetGameObject().SetActive(false);
  world.Step(kUiFrame);
  EXPECT_NEAR(content.Size().y, 20 + 40 + 240, 1e-2F);
  const Rect c = content.CanvasRect();
  for (int i = 6; i < 9; ++i) {
    const Rect r = cells[i]->CanvasRect();
    EXPECT_NEAR(c.YMax() - r.YMax(), 20.0F, 1e-2F) << i;
    EXPECT_NEAR(r.x - c.x, (i - 6) * 196.0F, 1e-2F) << i;
  }
}

}  // namespace
}  // namespace Velmora::Tests
