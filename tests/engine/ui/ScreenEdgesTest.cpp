// Layers that reach the window's edges at any window shape: a canvas that
// stretches along one or both axes, and rectangles held on the window's edges
// (ScreenEdges) inside a canvas that keeps the 9:16 column.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenEdges.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what, float tolerance = 0.02F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.width, expected.width, tolerance) << what;
  EXPECT_NEAR(actual.height, expected.height, tolerance) << what;
}

void Layout(World& world) { world.GetSystem<CanvasSystem>().UpdateCanvases(); }

struct Shape {
  int width;
  int height;
};
constexpr Shape kShapes[] = {{540, 960}, {540, 1170}, {1280, 720}};

std::string Name(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Pixel rectangles at each shape. The scale is always the fitted one: 0.5 on
// both phones, 0.375 on the desktop window (a 405 px column from x = 437).
TEST(CanvasStretchTest, AStretchedCanvasReachesTheWindowAlongItsAxesAndKeepsCentredContent) {
  struct Expect {
    CanvasStretch stretch;
    Rect canvas[3];  // the canvas's pixels at each shape
  };
  const Expect cases[] = {
      {CanvasStretch::None, {{0, 0, 540, 960}, {0, 105, 540, 960}, {437, 0, 405, 720}}},
      {CanvasStretch::Vertical, {{0, 0, 540, 960}, {0, 0, 540, 1170}, {437, 0, 405, 720}}},
      {CanvasStretch::Both, {{0, 0, 540, 960}, {0, 0, 540, 1170}, {0, 0, 1280, 720}}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 3; ++i) {
      const Shape shape = kShapes[i];
      const std::string what = Name(shape) + " stretch " + std::to_string(static_cast<int>(c.stretch));
      ScreenSizeGuard screen(shape.width, shape.height);
      World world;
      Canvas& canvas = MakeCanvas(world);
      canvas.stretch = c.stretch;
      RectTransform& bar =
          MakeRect(world, canvas.GetTransform(), "TopBar", {{0, 1}, {1, 1}, {0.5F, 1}, {-96, 140}, {0, -48}});
      RectTransform& panel = MakeRect(world, canvas.GetTransform(), "Panel",
                                      {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {900, 600}, {0, 0}});
      Layout(world);
      const Rect area = c.canvas[i];
      const float scale = canvas.Viewport().scale;
      ExpectRect(canvas.GetRectTransform().ScreenRect(), area, what + ": canvas");
      ExpectRect(canvas.Viewport().ScreenArea(), area, what + ": viewport");
      // The bar keeps its 48-unit margin from the canvas's top, which is the window's top when stretched.
      ExpectRect(bar.ScreenRect(),
                 {area.x + 48 * scale, area.YMax() - 188 * scale, area.width - 96 * scale, 140 * scale},
                 what + ": top bar");
      // Centred content keeps its size at every stretch, centred on the window
      // (to the half pixel that a column on whole pixels moves it).
      const float cx = static_cast<float>(shape.width) * 0.5F;
      const float cy = static_cast<float>(shape.height) * 0.5F;
      ExpectRect(panel.ScreenRect(), {cx - 450 * scale, cy - 300 * scale, 900 * scale, 600 * scale},
                 what + ": centred panel", 0.5F);
    }
}

TEST(ScreenEdgesTest, ADimCoversTheWholeWindowWhileItsCentredContentKeepsTheColumnLayout) {
  for (const Shape shape : kShapes) {
    ScreenSizeGuard screen(shape.width, shape.height);
    World world;
    Canvas& canvas = MakeCanvas(world);
    RectTransform& dim = MakeRect(world, canvas.GetTransform(), "Dim", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
    AddTo<Image>(dim);
    AddTo<ScreenEdges>(dim);
    RectTransform& panel =
        MakeRect(world, dim.GetTransform(), "Panel", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {900, 600}, {0, 40}});
    RectTransform& plain =
        MakeRect(world, canvas.GetTransform(), "Plain", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
    Layout(world);
    ExpectRect(dim.ScreenRect(), {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)},
               Name(shape) + ": dim");
    // The panel sits where it sits in a rectangle the size of the canvas.
    const Rect column = plain.ScreenRect();
    const float scale = canvas.Viewport().scale;
    ExpectRect(panel.ScreenRect(),
               {column.Center().x - 450 * scale, column.Center().y - 260 * scale, 900 * scale, 600 * scale},
               Name(shape) + ": panel", 0.5F);
    // Laying out again changes nothing (the edges are held, not pushed further).
    Layout(world);
    ExpectRect(dim.ScreenRect(), {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)},
               Name(shape) + ": again");
  }
}

TEST(ScreenEdgesTest, OnlyTheNamedEdgesReachTheWindowAndTheyFollowAResizeAndAScaledParent) {
  ScreenSizeGuard screen(540, 1170);
  World world;
  Canvas& canvas = MakeCanvas(world);
  // A band over the top sixth of the canvas: its bottom edge stays where the layout puts it.
  RectTransform& band =
      MakeRect(world, canvas.GetTransform(), "Band", {{0, 0.84F}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
  auto& edges = AddTo<ScreenEdges>(band);
  edges.bottom = false;
  Layout(world);
  ExpectRect(band.ScreenRect(), {0, 105 + 0.84F * 960, 540, 1170 - 105 - 0.84F * 960}, "band at 540x1170");

  Screen::SetSize(1280, 720);
  Layout(world);
  ExpectRect(band.ScreenRect(), {0, 0.84F * 720, 1280, 0.16F * 720}, "band at 1280x720");

  // Under a parent scaled to a half about the column's centre the band still reaches the window.
  RectTransform& popping =
      MakeRect(world, canvas.GetTransform(), "Popping", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
  popping.GetTransform().SetLocalScale({0.5F, 0.5F, 1.0F});
  RectTransform& dim = MakeRect(world, popping.GetTransform(), "Dim", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
  AddTo<ScreenEdges>(dim);
  Layout(world);
  ExpectRect(dim.ScreenRect(), {0, 0, 1280, 720}, "dim under a scaled parent");

  // A disabled one keeps the layout's rectangle.
  edges.SetEnabled(false);
  band.SetOffsetMin({0, 0});
  band.SetOffsetMax({0, 0});
  Layout(world);
  ExpectRect(band.ScreenRect(), {437, 0.84F * 720, 405, 0.16F * 720}, "disabled");
}

TEST(ScreenEdgesTest, ATapInTheBandOutsideTheColumnLandsOnTheDim) {
  ScreenSizeGuard screen(540, 1170);
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& dim = MakeRect(world, canvas.GetTransform(), "Dim", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
  AddTo<Image>(dim);
  auto& button = AddTo<Button>(dim);
  int clicks = 0;
  auto subscription = button.OnClickAsObservable().Subscribe([&clicks](Unit) { ++clicks; });
  world.Step(kUiFrame);
  Tap(world, {270, 1150});  // 20 px from the top: above the column
  EXPECT_EQ(clicks, 0) << "without ScreenEdges the band belongs to no rectangle";
  AddTo<ScreenEdges>(dim);
  world.Step(kUiFrame);
  Tap(world, {270, 1150});
  Tap(world, {270, 20});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Velmora::Tests
