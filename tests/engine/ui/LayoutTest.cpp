// Layout: self-sizing text, stacking groups and their growing content, the
// fitter's modes, and immediate rebuilds.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Checks the layout pass on a 1080 x 1920 canvas: texts report a preferred size, fitters turn it
// into a rectangle, and groups size and place their children. Tests change their inputs, run
// layout by stepping a frame or by an immediate rebuild, and only then read sizes and canvas
// rectangles. The expected figures for text are worked out from the ideograph width below and the
// line height of the loaded font, so the fixture insists on a font with outlines.
constexpr float kSize = 44.0F;  // one ideograph is 44 units wide

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontLibrary::Instance().Configure(FontSettings::Defaults());
    // A fatal failure in SetUp makes the test framework skip the test body, so a missing font
    // shows up once here and not as a row of wrong sizes.
    ASSERT_TRUE(FontLibrary::Instance().Main().HasOutlines());
  }
  // The font gives its line height for a size of 1, so it is multiplied by the font size.
  float LineStep() const { return FontLibrary::Instance().Main().LineHeight() * kSize; }

  Text& MakeText(Transform& parent, const std::string& name, const std::string& value) {
    RectTransform& rect = MakeRect(world, parent, name, {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100, 100}, {0, 0}});
    Text& text = AddTo<Text>(rect);
    text.fontSize = kSize;
    text.text = value;
    return text;
  }

  World world;
  Canvas& canvas = MakeCanvas(world);
};

struct GrowCase {
  std::string text;
  float width;  // with both axes fitted to the preferred size
  int lines;    // with the width fixed at 100 and the height fitted
};

TEST_F(LayoutTest, APreferredSizeTextGrowsWithItsStringAndWrapsAtAFixedWidth) {
  Text& free = MakeText(canvas.GetTransform(), "Free", "");
  auto& freeFitter = *free.GetGameObject().AddComponent<ContentSizeFitter>();
  freeFitter.horizontalFit = freeFitter.verticalFit = FitMode::PreferredSize;
  Text& fixed = MakeText(canvas.GetTransform(), "Fixed", "");
  // Only the height is fitted, so this width stays. It holds two ideographs per line, since 2 x 44
  // = 88 fits and 132 does not.
  fixed.GetRectTransform().sizeDelta.x = 100.0F;
  fixed.GetGameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;

  // Five ideographs are 220 wide when free and take three lines at width 100, as 2 + 2 + 1. With a
  // line break the width is that of the longest line, 88. An empty string has no lines and no
  // size.
  const std::vector<GrowCase> cases = {
      {"关", 44, 1}, {"关卡", 88, 1}, {"关卡广", 132, 2}, {"关卡广告未", 220, 3}, {"关卡\n广告", 88, 2}, {"", 0, 0},
  };
  for (const auto& c : cases) {
    // The same two texts go through all the cases, so the sizes must shrink as well as grow: the
    // fixed one goes from three lines to two and then to none.
    free.text = c.text;
    fixed.text = c.text;
    world.Step(kUiFrame);  // the frame lays the canvas out
    EXPECT_NEAR(free.GetRectTransform().Size().x, c.width, 1e-3F) << c.text;
    // The free text breaks only at newlines. Counting bytes is enough, because in UTF-8 no byte of
    // a longer character equals a newline.
    const int freeLines = c.text.empty() ? 0 : 1 + static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n'));
    EXPECT_NEAR(free.GetRectTransform().Size().y, LineStep() * static_cast<float>(freeLines), 1e-3F) << c.text;
    EXPECT_FLOAT_EQ(fixed.GetRectTransform().Size().x, 100.0F) << c.text;
    EXPECT_EQ(fixed.LineCount(), c.lines) << c.text;
    EXPECT_NEAR(fixed.GetRectTransform().Size().y, LineStep() * static_cast<float>(c.lines), 1e-3F) << c.text;
  }
}

TEST_F(LayoutTest, TheFittersHorizontalModeSwitchedToUnconstrainedKeepsTheWidthAndLetsTheHeightWrap) {
  Text& label = MakeText(canvas.GetTransform(), "Balloon", "关卡广告未加载条件未达成");  // 12 ideographs
  auto& fitter = *label.GetGameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = FitMode::PreferredSize;
  RectTransform& rect = label.GetRectTransform();
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  EXPECT_NEAR(rect.Size().x, 12 * kSize, 1e-3F);
  EXPECT_NEAR(rect.Size().y, LineStep(), 1e-3F);

  // Too wide: hold the width at 5 ideographs and let the height follow the wrapped lines.
  fitter.horizontalFit = FitMode::Unconstrained;
  // The mode has to be switched first, or the fitter would put the width back to 528. The extra 10
  // units are too little for a sixth ideograph, so 12 wrap as 5 + 5 + 2, which is three lines.
  rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 5 * kSize + 10.0F);
  world.Step(kUiFrame);
  // A second frame shows that the width and height stay as they are once layout has settled.
  world.Step(kUiFrame);
  EXPECT_NEAR(rect.Size().x, 5 * kSize + 10.0F, 1e-3F);
  EXPECT_EQ(label.LineCount(), 3);
  EXPECT_NEAR(rect.Size().y, 3 * LineStep(), 1e-3F);

  // Back to the preferred width (a balloon reused for a short line).
  fitter.horizontalFit = FitMode::PreferredSize;
  label.text = "关卡";
  world.Step(kUiFrame);
  EXPECT_NEAR(rect.Size().x, 2 * kSize, 1e-3F);
  EXPECT_NEAR(rect.Size().y, LineStep(), 1e-3F);
}

TEST_F(LayoutTest, AVerticalLayoutStacksItsChildrenAndItsContentGrows) {
  // Stretched across the canvas and pinned to its top edge, with the pivot at the top, so that a
  // growing height extends downward.
  RectTransform& content =
      MakeRect(world, canvas.GetTransform(), "Content", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
  auto& group = AddTo<VerticalLayoutGroup>(content);
  // In the order left, right, top, bottom, as the edges checked below show.
  group.padding = {24, 24, 20, 30};
  group.spacing = 10.0F;
  group.childForceExpandWidth = true;  // items fill the width inside the padding
  AddTo<ContentSizeFitter>(content).verticalFit = FitMode::PreferredSize;

  std::vector<RectTransform*> items;
  for (int n = 1; n <= 3; ++n) {
    RectTransform& item = MakeRect(world, content.GetTransform(), "Item" + std::to_string(n));
    AddTo<LayoutElement>(item).preferredHeight = 100.0F;
    items.push_back(&item);
    world.Step(kUiFrame);
    // Spacing goes between items only, so one item adds none. Three items give 50 + 300 + 20 =
    // 370.
    EXPECT_FLOAT_EQ(content.Size().y, 20 + 30 + n * 100.0F + (n - 1) * 10.0F) << n << " items";
  }
  const Rect c = content.CanvasRect();
  // The top edge has not moved although the content has grown three times.
  EXPECT_FLOAT_EQ(c.YMax(), 1920.0F);
  for (size_t i = 0; i < items.size(); ++i) {
    const Rect r = items[i]->CanvasRect();
    // Each item starts 110 below the one before it: its height of 100 and the spacing of 10.
    EXPECT_NEAR(r.YMax(), c.YMax() - 20.0F - static_cast<float>(i) * 110.0F, 1e-2F) << i;
    EXPECT_NEAR(r.height, 100.0F, 1e-2F) << i;
    EXPECT_NEAR(r.x, 24.0F, 1e-2F) << i;  // widths controlled: the full width inside the padding
    EXPECT_NEAR(r.width, 1080.0F - 48.0F, 1e-2F) << i;
  }

  // A wrapped text as an item: its height comes from its lines at the width the group gave it.
  Text& paragraph = MakeText(content.GetTransform(), "Long", "");
  for (int i = 0; i < 30; ++i) paragraph.text += "关";
  world.Step(kUiFrame);
  // 1032 / 44 is 23.45, so 23 ideographs fit on a line. The next line divides rounding up: 30 of
  // them need 2 lines.
  const int perLine = static_cast<int>((1080.0F - 48.0F) / kSize);
  const int lines = (30 + perLine - 1) / perLine;
  // This holds only if the group settles widths before it asks for heights, as the line count
  // depends on the width given.
  EXPECT_EQ(paragraph.LineCount(), lines);
  EXPECT_NEAR(paragraph.GetRectTransform().Size().y, lines * LineStep(), 1e-2F);
  EXPECT_NEAR(content.Size().y, 50 + 300 + 30 + lines * LineStep(), 1e-2F);

  // Inactive children take no room.
  items[1]->GetGameObject().SetActive(false);
  world.Step(kUiFrame);
  // Hiding an item takes away its height and one gap, leaving two gaps among the three items that
  // remain.
  EXPECT_NEAR(content.Size().y, 50 + 200 + 20 + lines * LineStep(), 1e-2F);
}

struct RowCase {
  const char* name;
  TextAnchor alignment;
  bool expand;
  float rowWidth;
  std::vector<float> xs;  // left edges, from the row's left
  std::vector<float> widths;
};

TEST_F(LayoutTest, AHorizontalLayoutAlignsSharesAndShrinksItsChildren) {
  // Three cells of 100 and two gaps of 10 take 320. In a row of 600 that leaves 280, so the
  // centred block starts at 140 and the right one at 280. Expanded, each cell gains 93.333.
  // Squeezed to 200, the cells share 180 and get 60 each.
  const std::vector<RowCase> cases = {
      {"left", TextAnchor::MiddleLeft, false, 600, {0, 110, 220}, {100, 100, 100}},
      {"centred", TextAnchor::MiddleCenter, false, 600, {140, 250, 360}, {100, 100, 100}},
      {"right", TextAnchor::MiddleRight, false, 600, {280, 390, 500}, {100, 100, 100}},
      // The room beyond the preferred widths (280) goes to the children in equal shares.
      {"expanded", TextAnchor::MiddleLeft, true, 600, {0, 203.333F, 406.667F}, {193.333F, 193.333F, 193.333F}},
      // Less room than preferred: each child shrinks toward its min (40) by the same share.
      {"squeezed", TextAnchor::MiddleLeft, false, 200, {0, 70, 140}, {60, 60, 60}},
  };
  for (const auto& c : cases) {
    // Each case gets a world of its own, so the row from one case is never present in another.
    World local;
    Canvas& canvasHere = MakeCanvas(local);
    // Anchored at the left edge and the middle of the canvas, so a cell's canvas x is also its
    // offset in the row, and the vertical centre is 960.
    RectTransform& row =
        MakeRect(local, canvasHere.GetTransform(), "Row", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {c.rowWidth, 200}, {0, 0}});
    auto& group = AddTo<HorizontalLayoutGroup>(row);
    group.spacing = 10.0F;
    group.childAlignment = c.alignment;
    group.childForceExpandWidth = c.expand;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
      RectTransform& cell = MakeRect(local, row.GetTransform(), "Cell" + std::to_string(i));
      auto& element = AddTo<LayoutElement>(cell);
      element.minWidth = 40.0F;
      element.preferredWidth = 100.0F;
      element.preferredHeight = 80.0F;
      cells.push_back(&cell);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    for (size_t i = 0; i < cells.size(); ++i) {
      const Rect r = cells[i]->CanvasRect();
      EXPECT_NEAR(r.x, c.xs[i], 1e-2F) << c.name << " cell " << i;
      EXPECT_NEAR(r.width, c.widths[i], 1e-2F) << c.name << " cell " << i;
      EXPECT_NEAR(r.height, 80.0F, 1e-2F) << c.name << " cell " << i;
      EXPECT_NEAR(r.Center().y, 960.0F, 1e-2F) << c.name << " cell " << i;  // middle alignment across
    }
    // Both sums count the two gaps: 3 x 100 + 20 and 3 x 40 + 20. They depend on the children
    // alone, not on the width of the row.
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 320.0F) << c.name;
    EXPECT_FLOAT_EQ(group.MinWidth(), 140.0F) << c.name;
  }
}

TEST_F(LayoutTest, ChildrenKeepTheirSizesWhenTheGroupDoesNotControlThem) {
  RectTransform& column =
      MakeRect(world, canvas.GetTransform(), "Column", {{0, 1}, {0, 1}, {0, 1}, {400, 1000}, {0, 0}});
  auto& group = AddTo<VerticalLayoutGroup>(column);
  // With both off, the group still positions the children but leaves their sizes as they were set.
  group.childControlWidth = group.childControlHeight = false;
  group.childAlignment = TextAnchor::UpperCenter;
  RectTransform& a =
      MakeRect(world, column.GetTransform(), "A", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {200, 50}, {0, 0}});
  RectTransform& b =
      MakeRect(world, column.GetTransform(), "B", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {300, 70}, {0, 0}});
  RectTransform& skipped =
      MakeRect(world, column.GetTransform(), "Skipped", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {10, 10}, {0, 0}});
  // Takes this child out of both placing and measuring, so the preferred height below is just 50 +
  // 70.
  AddTo<LayoutElement>(skipped).ignoreLayout = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  EXPECT_EQ(a.Size(), Vector2(200, 50));
  EXPECT_EQ(b.Size(), Vector2(300, 70));
  // Centred in the 400 wide column: (400 - 200) / 2 = 100 for this one, and (400 - 300) / 2 = 50
  // for the wider one below it.
  EXPECT_NEAR(a.CanvasRect().x, 100.0F, 1e-2F);
  EXPECT_NEAR(a.CanvasRect().YMax(), 1920.0F, 1e-2F);
  EXPECT_NEAR(b.CanvasRect().x, 50.0F, 1e-2F);
  EXPECT_NEAR(b.CanvasRect().YMax(), 1920.0F - 50.0F, 1e-2F);
  EXPECT_NEAR(skipped.CanvasRect().Center().x, 200.0F, 1e-2F);  // left where it was: the column's centre
  EXPECT_FLOAT_EQ(group.PreferredHeight(), 120.0F);
}

}  // namespace
}  // namespace Velmora::Tests
