// What the renderer is told to draw: order across and inside canvases,
// colours after tints and canvas groups, and masks.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GuideMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Keeps the order of the draw list, so that comparing names also compares what is drawn over what.
std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item.graphic->Name());
  return names;
}

TEST(CanvasSystemTest, GraphicsDrawCanvasBySortingOrderThenDepthFirst) {
  World world;
  Canvas& overlay = MakeCanvas(world, "Overlay");
  // The overlay is created first but has to be drawn last, so order of creation cannot pass for
  // sorting order.
  overlay.sortingOrder = 10;
  Canvas& main = MakeCanvas(world, "Main");
  // Returns the rectangle so that it can serve as the parent of the next image.
  auto image = [&](Transform& parent, const std::string& name) -> RectTransform& {
    RectTransform& r = MakeRect(world, parent, name);
    AddTo<Image>(r);
    return r;
  };
  image(overlay.GetTransform(), "Toast");
  RectTransform& panel = image(main.GetTransform(), "Panel");
  image(panel.GetTransform(), "Icon");
  RectTransform& hidden = image(panel.GetTransform(), "Hidden");
  // Switches off the whole object, whereas the canvas further down has only its component
  // disabled. Both have to keep their images out of the list.
  hidden.GetGameObject().SetActive(false);
  image(main.GetTransform(), "Footer");
  MakeRect(world, main.GetTransform(), "Empty");  // no graphic: nothing to draw
  Canvas& off = MakeCanvas(world, "Off");
  image(off.GetTransform(), "Unseen");
  off.SetEnabled(false);

  const auto items = world.GetSystem<CanvasSystem>().BuildDrawList();
  // Depth first: Panel is followed by its child Icon before its sibling Footer. Toast comes last
  // because its canvas sorts at 10.
  EXPECT_EQ(Names(items), (std::vector<std::string>{"Panel", "Icon", "Footer", "Toast"}));
  EXPECT_EQ(items.back().canvas, &overlay);
}

TEST(CanvasSystemTest, DrawItemsCarryPixelsColoursAfterGroupsAndTheirMasks) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  // Two canvas units make one pixel here, so the corner (100, 100) lands on pixel (50, 50) and the
  // opposite corner (500, 300) on (250, 150).
  RectTransform& toast =
      MakeRect(world, canvas.GetTransform(), "Toast", {{0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 100}});
  Image& frame = AddTo<Image>(toast);
  frame.color = Color(1.0F, 0.5F, 0.5F, 0.8F);
  AddTo<CanvasGroup>(toast).alpha = 0.5F;
  // The frame is not to be seen, yet it must stay in the list, because its shape cuts the icon.
  AddTo<Mask>(toast).showMaskGraphic = false;
  RectTransform& icon = MakeRect(world, toast.GetTransform(), "Icon", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {10, 10}});
  Image& picture = AddTo<Image>(icon);
  picture.SetPicture("coin.png");
  picture.SetStateTint(Color(0.5F, 0.5F, 0.5F, 1.0F));
  AddTo<CanvasGroup>(icon).alpha = 0.5F;

  const auto items = world.GetSystem<CanvasSystem>().BuildDrawList();
  ASSERT_EQ(items.size(), 2U);
  EXPECT_TRUE(items[0].isMask);
  EXPECT_FALSE(items[0].visible);
  // A mask does not cut itself: only the items below it name it.
  EXPECT_TRUE(items[0].masks.empty());
  // The image's own alpha times the group on the same object: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(items[0].color.a, 0.8F * 0.5F);
  EXPECT_EQ(items[0].corners[0], Vector3(50, 50, 0));  // pixels on the 540 x 960 screen
  EXPECT_EQ(items[0].corners[2], Vector3(250, 150, 0));

  EXPECT_FALSE(items[1].isMask);
  EXPECT_EQ(items[1].masks, std::vector<const Graphic*>{&frame});
  // The tint gives the 0.5 of the colours, and the two nested groups give alpha 0.5 * 0.5 = 0.25.
  // The frame's own colour and its 0.8 are not inherited.
  EXPECT_EQ(items[1].color, Color(0.5F, 0.5F, 0.5F, 0.25F));
  EXPECT_EQ(static_cast<const Image*>(items[1].graphic)->PictureName(), "coin.png");
  // The icon sits at 100 + 10 = 110 canvas units, which is pixel 55.
  EXPECT_EQ(items[1].corners[0], Vector3(55, 55, 0));

  // A group that ignores the ones above it starts the product afresh.
  icon.GetGameObject().GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  // Only the icon's own group is left in the product, so 0.25 becomes 0.5.
  EXPECT_FLOAT_EQ(picture.EffectiveColor().a, 0.5F);
}

TEST(CanvasSystemTest, AGuideMaskDarkensAllButItsTargetsAndTakesPointersOnlyOutsideThem) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& background = MakeRect(world, canvas.GetTransform(), "Background");
  background.Stretch();
  AddTo<Image>(background);
  RectTransform& shop =
      MakeRect(world, canvas.GetTransform(), "Shop", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {100, 100}});
  AddTo<Image>(shop);
  RectTransform& room =
      MakeRect(world, canvas.GetTransform(), "Room", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 1000}});
  AddTo<Image>(room);
  // Made last among the siblings, so the mask lies on top of everything once it is shown.
  RectTransform& maskRect = MakeRect(world, canvas.GetTransform(), "Guide");
  maskRect.Stretch();
  GuideMask& guide = AddTo<GuideMask>(maskRect);
  auto& events = world.GetSystem<EventSystem>();
  // Takes canvas units and halves them to pixels for the raycast. No hit gives an empty name.
  auto topmost = [&](Vector2 canvasPoint) {
    const auto hits = events.RaycastUI(canvasPoint * 0.5F);
    return hits.empty() ? std::string() : hits.front().gameObject->Name();
  };

  // A new guide mask starts hidden, and then neither takes pointers nor is drawn.
  EXPECT_FALSE(guide.IsShowing());
  EXPECT_EQ(topmost({50, 50}), "Background");
  EXPECT_EQ(Names(world.GetSystem<CanvasSystem>().BuildDrawList()).back(), "Room");  // hidden: not drawn

  guide.SetTargets({&shop, &room});
  guide.Show();
  EXPECT_TRUE(guide.IsShowing());
  EXPECT_EQ(topmost({50, 50}), "Guide");   // darkened: the tap stops on the mask
  EXPECT_EQ(topmost({150, 150}), "Shop");  // in a hole: through to the target
  EXPECT_EQ(topmost({650, 1050}), "Room");

  // Holes in the mask's own space (its centre at the canvas centre), and dark
  // rectangles that cover the rest exactly once.
  const auto holes = guide.Holes();
  ASSERT_EQ(holes.size(), 2U);
  // The mask is 1080 x 1920 and measures from its centre, so the shop's corner (100, 100) becomes
  // (-440, -860). The size is unchanged.
  EXPECT_EQ(holes[0], Rect(100 - 540, 100 - 960, 200, 100));
  float dark = 0.0F;
  for (const Rect& r : guide.DarkRects()) {
    dark += r.width * r.height;
    // The area sum alone could hide a rectangle lying over a hole, so overlap is checked
    // separately.
    for (const Rect& h : holes) EXPECT_FALSE(r.Overlaps(h));
  }
  // The full canvas less both holes is 2073600 - 20000 - 10000 = 2043600.
  EXPECT_NEAR(dark, 1080.0F * 1920.0F - 200 * 100 - 100 * 100, 1.0F);

  guide.Hide();
  EXPECT_EQ(topmost({50, 50}), "Background");
}

struct RootOrderCase {
  const char* name;
  std::vector<int> sortingOrders;  // of canvases A, B, C, D as placed below
  std::vector<std::string> expected;
};

TEST(CanvasSystemTest, RootCanvasesOfTheSameSortingOrderFollowTheHierarchy) {
  // A and B sit at different depths under one root (A under the first child, B deeper under the second);
  // C is a later root of its own; D is a root canvas under C's sibling object, made before C.
  const std::vector<RootOrderCase> cases = {
      {"all equal", {0, 0, 0, 0}, {"A", "B", "D", "C"}},
      {"a higher order goes last", {5, 0, 0, 0}, {"B", "D", "C", "A"}},
      {"a lower order goes first", {0, 0, -1, 0}, {"C", "A", "B", "D"}},
      {"equal orders among higher ones keep the hierarchy", {1, 0, 1, 1}, {"B", "A", "D", "C"}},
  };
  for (const auto& c : cases) {
    World world;
    GameObject* stage = world.CreateGameObject("Stage");
    GameObject* first = world.CreateGameObject("First", &stage->GetTransform());
    GameObject* second = world.CreateGameObject("Second", &stage->GetTransform());
    GameObject* deeper = world.CreateGameObject("Deeper", &second->GetTransform());
    GameObject* holder = world.CreateGameObject("Holder");
    auto canvasAt = [&](GameObject* parent, const char* name) -> Canvas& {
      GameObject* object = world.CreateGameObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
      return *object->AddComponent<Canvas>();
    };
    // Made in an order unlike the hierarchy's, so that the registration order cannot pass for it.
    Canvas& d = canvasAt(holder, "D");
    Canvas& b = canvasAt(deeper, "B");
    Canvas& cc = canvasAt(nullptr, "C");
    Canvas& a = canvasAt(first, "A");
    a.sortingOrder = c.sortingOrders[0];
    b.sortingOrder = c.sortingOrders[1];
    cc.sortingOrder = c.sortingOrders[2];
    d.sortingOrder = c.sortingOrders[3];
    std::vector<std::string> names;
    for (const Canvas* canvas : world.GetSystem<CanvasSystem>().RootCanvases())
      names.push_back(canvas->GetGameObject().Name());
    EXPECT_EQ(names, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace Velmora::Tests
