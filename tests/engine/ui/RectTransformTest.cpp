// Rectangles from anchors, pivots, sizes and anchored positions, in canvas
// units and in pixels at two window sizes; and how they follow the Transform.
#include <gtest/gtest.h>

#include "engine/ui/CanvasViewport.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Checks rectangle arithmetic by building small trees under a 1080 x 1920 canvas and comparing the
// results with values worked out by hand. Specs go in through MakeRect; CanvasRect gives the
// answer in canvas units and ScreenRect the same rectangle in window pixels. The tests then change
// the window, the Transform or the parent and read again without stepping the world, so the
// rectangles must be up to date whenever they are asked for. This helper compares each side within
// a hundredth and names the failing case.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2F) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-2F) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-2F) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-2F) << what;
}

struct RectCase {
  const char* name;
  RectSpec spec;
  Rect canvasRect;  // from the canvas's lower-left corner, reference units
};

// The scale is in pixels per canvas unit and the offset is the canvas's lower-left corner in the
// window. For 1280 x 720 the height decides: 720 / 1920 = 0.375, so the canvas is 1080 * 0.375 =
// 405 pixels wide. That leaves 437.5 on each side, expected here as the whole pixel 437.
struct WindowCase {
  int width;
  int height;
  float scale;
  Vector2 offset;
};

TEST(RectTransformTest, AnchorsAndPivotsGiveTheExpectedRectanglesAtTwoWindowSizes) {
  // A spec lists anchor min, anchor max, pivot, size delta and anchored position. With both
  // anchors at one point the size delta is the size: the centred case starts at 540 - 100 = 440
  // and 960 - 50 = 910. With anchors apart it is added to the distance between them: the bar is
  // 1080 - 96 = 984 wide.
  const std::vector<RectCase> cases = {
      {"centred", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {200, 100}, {0, 0}}, {440, 910, 200, 100}},
      {"upper right with a margin", {{1, 1}, {1, 1}, {1, 1}, {300, 150}, {-48, -48}}, {732, 1722, 300, 150}},
      {"stretched with insets", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {-96, -96}, {0, 0}}, {48, 48, 984, 1824}},
      {"bar along the bottom", {{0, 0}, {1, 0}, {0.5F, 0}, {-96, 140}, {0, 48}}, {48, 48, 984, 140}},
      {"pivot at its corner", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {100, 100}, {10, 20}}, {550, 980, 100, 100}},
  };
  // A tall phone-like window fills the canvas exactly; a wide desktop window letterboxes it at the sides.
  const std::vector<WindowCase> windows = {{540, 960, 0.5F, {0, 0}}, {1280, 720, 0.375F, {437, 0}}};
  for (const auto& window : windows) {
    ScreenSizeGuard screen(window.width, window.height);
    // A new world for each window, so the canvas and its rectangles are built at that size.
    World world;
    Canvas& canvas = MakeCanvas(world);
    const CanvasViewport viewport = canvas.Viewport();
    EXPECT_FLOAT_EQ(viewport.scale, window.scale);
    EXPECT_EQ(viewport.offset, window.offset);
    for (const auto& c : cases) {
      RectTransform& rect = MakeRect(world, canvas.GetTransform(), c.name, c.spec);
      const std::string what =
          std::string(c.name) + " at " + std::to_string(window.width) + "x" + std::to_string(window.height);
      ExpectRect(rect.CanvasRect(), c.canvasRect, what);
      // In the wide window the centred case starts at 437 + 440 * 0.375 = 602 pixels across and is
      // 200 * 0.375 = 75 wide.
      const Rect pixels{window.offset.x + c.canvasRect.x * window.scale,
                        window.offset.y + c.canvasRect.y * window.scale, c.canvasRect.width * window.scale,
                        c.canvasRect.height * window.scale};
      ExpectRect(rect.ScreenRect(), pixels, what + " (pixels)");
      ExpectRect(viewport.CanvasToScreen(rect.CanvasRect()), pixels, what + " (mapping)");
    }
    // A child stretched inside the upper-right panel, 10 units in from each edge.
    RectTransform& panel = MakeRect(world, canvas.GetTransform(), "Panel", cases[1].spec);
    RectTransform& inner =
        MakeRect(world, panel.GetTransform(), "Inner", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {-20, -20}, {0, 0}});
    // The panel is 300 x 150 at (732, 1722). A size delta of -20 takes 10 from each side, which
    // gives 280 x 130 at (742, 1732).
    ExpectRect(inner.CanvasRect(), {742, 1732, 280, 130}, "nested");
  }
}

TEST(RectTransformTest, TheCanvasFollowsAResizedWindow) {
  ScreenSizeGuard screen(540, 960);
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& button =
      MakeRect(world, canvas.GetTransform(), "Button", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {400, 140}, {0, 100}});
  ExpectRect(button.ScreenRect(), {170, 50, 200, 70}, "before");
  // Doubling the window takes the scale from 0.5 to 1, so pixels and canvas units now have the
  // same numbers.
  Screen::SetSize(1080, 1920);
  ExpectRect(button.ScreenRect(), {340, 100, 400, 140}, "after");
  ExpectRect(button.CanvasRect(), {340, 100, 400, 140}, "canvas units stay");
}

TEST(RectTransformTest, MovingTheTransformMovesTheRectangleAndAnchorsHoldItWhenTheParentGrows) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& panel =
      MakeRect(world, canvas.GetTransform(), "Panel", {{0, 0}, {0, 0}, {0, 0}, {400, 400}, {100, 100}});
  // The panel's upper-right corner is at (500, 500) and the badge's pivot, its own upper-right
  // corner, sits 10 inside it at (490, 490). Taking off the size of 50 gives 440.
  RectTransform& badge = MakeRect(world, panel.GetTransform(), "Badge", {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}});
  ExpectRect(badge.CanvasRect(), {440, 440, 50, 50}, "placed");

  // A tween moves the badge's Transform: the anchored position follows.
  Transform& t = badge.GetTransform();
  t.SetLocalPosition(t.LocalPosition() + Vector3{-30.0F, 0.0F, 0.0F});
  EXPECT_EQ(badge.AnchoredPosition(), Vector2(-40.0F, -10.0F));
  ExpectRect(badge.CanvasRect(), {410, 440, 50, 50}, "moved");

  // The panel grows: the badge keeps its place at the upper-right corner.
  panel.sizeDelta = {600, 500};
  // The panel grows from its lower-left pivot at (100, 100), so its upper-right corner moves to
  // (700, 600). The offset of (-40, -10) puts the badge's pivot at (660, 590), and 50 less on each
  // axis is (610, 540).
  ExpectRect(badge.CanvasRect(), {610, 540, 50, 50}, "parent grown");
  EXPECT_EQ(badge.AnchoredPosition(), Vector2(-40.0F, -10.0F));

  // Scale turns about the pivot: the upper-right corner stays put.
  t.SetLocalScale({0.5F, 0.5F, 1.0F});
  // The pivot stays at (660, 590) while the size halves to 25, hence (635, 565).
  ExpectRect(badge.CanvasRect(), {635, 565, 25, 25}, "scaled");
}

TEST(RectTransformTest, SizeAndEdgeHelpersKeepTheirPromises) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& bar =
      MakeRect(world, canvas.GetTransform(), "Bar", {{0, 0}, {1, 0}, {0.5F, 0.5F}, {-100, 50}, {0, 0}});
  bar.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500.0F);
  EXPECT_FLOAT_EQ(bar.Size().x, 500.0F);
  // The bar's anchors span the canvas's full width, so a size of 500 has to be stored as the
  // difference, -580.
  EXPECT_FLOAT_EQ(bar.sizeDelta.x, 500.0F - 1080.0F);

  RectTransform& tab = MakeRect(world, canvas.GetTransform(), "Tab");
  tab.SetInsetAndSizeFromParentEdge(RectEdge::Top, 48.0F, 140.0F);
  // Each call sets one axis only, so the top inset from the call before must survive this one.
  tab.SetInsetAndSizeFromParentEdge(RectEdge::Left, 48.0F, 300.0F);
  ExpectRect(tab.CanvasRect(), {48, 1920 - 48 - 140, 300, 140}, "tab");

  RectTransform& fill = MakeRect(world, canvas.GetTransform(), "Fill");
  fill.Stretch();
  fill.SetOffsetMin({10, 20});
  fill.SetOffsetMax({-30, -40});
  // The maximum offset is measured from the parent's upper-right corner: the right edge is at 1080
  // - 30 = 1050 and the top at 1920 - 40 = 1880.
  ExpectRect(fill.CanvasRect(), {10, 20, 1080 - 40, 1920 - 60}, "offsets");
  EXPECT_EQ(fill.OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(fill.OffsetMax(), Vector2(-30, -40));
}

TEST(RectTransformTest, ScreenPointsComeBackInTheRectanglesOwnSpaceEvenWhenTurned) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& card =
      MakeRect(world, canvas.GetTransform(), "Card", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {200, 100}, {0, 0}});
  card.GetTransform().SetLocalEulerAngles({0, 0, 90});
  // Turned a quarter: the card now stands 100 wide and 200 tall on the canvas.
  ExpectRect(card.CanvasRect(), {490, 860, 100, 200}, "turned");
  const Vector2 centre = card.ScreenRect().Center();
  // Up on the screen is along the card's own width after the turn, where it reaches 100 units from
  // the centre, so 90 is inside. Sideways it reaches only 50.
  EXPECT_TRUE(card.ContainsScreenPoint(centre + Vector2{0.0F, 45.0F}));   // 90 units up on the canvas
  EXPECT_FALSE(card.ContainsScreenPoint(centre + Vector2{45.0F, 0.0F}));  // 90 units right: outside its height
  // With no extent along x the mapping cannot be inverted, so even the centre has no local point
  // to return.
  card.GetTransform().SetLocalScale({0.0F, 1.0F, 1.0F});
  EXPECT_FALSE(card.ScreenToLocal(centre));
}

}  // namespace
}  // namespace Velmora::Tests
