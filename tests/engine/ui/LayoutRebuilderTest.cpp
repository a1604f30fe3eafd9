// The frame's layout runs only when something it reads changed: a steady
// canvas is left as it is, every kind of change is laid out on the next frame
// exactly as a full rebuild lays it out, and a layout that needs more than one
// pass to settle gets them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Counts the layouts that reach its object.
class LayoutRuns final : public Behaviour, public ILayoutController {
 public:
  int runs = 0;
  void SetLayoutHorizontal() override { ++runs; }
  void SetLayoutVertical() override {}
  void HashLayoutInputs(LayoutHash& /*hash*/) const override {}
};

// A column that grows with its items (three of fixed heights, one wrapped text), laid out over three frames.
struct LayoutScene {
  LayoutScene() {
    FontLibrary::Instance().Configure(FontSettings::Defaults());
    column.GetGameObject().AddComponent<LayoutRuns>();
    group.spacing = 10.0F;
    group.childForceExpandWidth = true;
    AddTo<ContentSizeFitter>(column).verticalFit = FitMode::PreferredSize;
    for (int n = 0; n < 3; ++n) {
      RectTransform& item = MakeRect(world, column.GetTransform(), "Item" + std::to_string(n));
      AddTo<LayoutElement>(item).preferredHeight = 100.0F + 10.0F * static_cast<float>(n);
      items.push_back(&item);
    }
    RectTransform& textRect = MakeRect(world, column.GetTransform(), "Text");
    text = &AddTo<Text>(textRect);
    text->fontSize = 44.0F;
    text->text = "关卡广告未加载";
    for (int i = 0; i < 3; ++i) world.Step(kUiFrame);
  }

  int Runs() const { return column.GetGameObject().GetComponent<LayoutRuns>()->runs; }

  // Every rectangle of the canvas, in canvas units, as it is read now.
  std::vector<Rect> Rects() {
    std::vector<Rect> rects;
    canvas.GetGameObject().VisitHierarchy(true, [&](const GameObject& object) {
      if (const auto* rect = object.GetComponent<RectTransform>()) rects.push_back(rect->CanvasRect());
      return true;
    });
    return rects;
  }

  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& column = MakeRect(world, canvas.GetTransform(), "Column", {{0, 1}, {0, 1}, {0, 1}, {300, 0}, {0, 0}});
  VerticalLayoutGroup& group = AddTo<VerticalLayoutGroup>(column);
  std::vector<RectTransform*> items;
  Text* text = nullptr;
};

void ExpectSameRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected, const std::string& name) {
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3F) << name << " rect " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3F) << name << " rect " << i;
    EXPECT_NEAR(actual[i].width, expected[i].width, 1e-3F) << name << " rect " << i;
    EXPECT_NEAR(actual[i].height, expected[i].height, 1e-3F) << name << " rect " << i;
  }
}

bool SameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].width != b[i].width || a[i].height != b[i].height) return false;
  return true;
}

TEST(LayoutRebuilderTest, ASteadyCanvasIsNotLaidOutAgain) {
  LayoutScene scene;
  const int before = scene.Runs();
  const std::vector<Rect> rects = scene.Rects();
  for (int i = 0; i < 10; ++i) scene.world.Step(kUiFrame);
  EXPECT_EQ(scene.Runs(), before);
  ExpectSameRects(scene.Rects(), rects, "steady");
  // Asked for, a rebuild still runs.
  LayoutRebuilder::ForceRebuildLayoutImmediate(scene.column);
  EXPECT_EQ(scene.Runs(), before + 1);
}

struct ChangeCase {
  const char* name;
  std::function<void(LayoutScene&)> change;
  bool movesSomething;  // false: the layout puts things back where they were
};

TEST(LayoutRebuilderTest, EveryChangeIsLaidOutByTheNextFrameAsAFullRebuildLaysItOut) {
  using T = LayoutScene;
  const std::vector<ChangeCase> cases = {
      {"an element's preferred height",
       [](T& t) { t.items[0]->GetGameObject().GetComponent<LayoutElement>()->preferredHeight = 300; }, true},
      {"an element disabled",
       [](T& t) { t.items[1]->GetGameObject().GetComponent<LayoutElement>()->SetEnabled(false); }, true},
      {"an element ignoring layout",
       [](T& t) { t.items[1]->GetGameObject().GetComponent<LayoutElement>()->ignoreLayout = true; }, true},
      {"an element destroyed", [](T& t) { t.world.Destroy(t.items[2]->GetGameObject().GetComponent<LayoutElement>()); },
       true},
      {"the group's spacing", [](T& t) { t.group.spacing = 40.0F; }, true},
      {"the group's padding", [](T& t) { t.group.padding.top = 25.0F; }, true},
      {"the fitter's mode",
       [](T& t) { t.column.GetGameObject().GetComponent<ContentSizeFitter>()->verticalFit = FitMode::MinSize; }, true},
      {"the column's width (the text wraps again)", [](T& t) { t.column.sizeDelta.x = 120.0F; }, true},
      {"the text's string", [](T& t) { t.text->text = "关"; }, true},
      {"the text's size", [](T& t) { t.text->fontSize = 80.0F; }, true},
      {"the text no longer wrapping", [](T& t) { t.text->horizontalOverflow = HorizontalWrapMode::Overflow; }, true},
      {"an item deactivated", [](T& t) { t.items[0]->GetGameObject().SetActive(false); }, true},
      {"an item added",
       [](T& t) { AddTo<LayoutElement>(MakeRect(t.world, t.column.GetTransform(), "New")).preferredHeight = 70.0F; },
       true},
      {"an item moved to the end", [](T& t) { t.items[0]->GetTransform().SetSiblingIndex(3); }, true},
      {"an item moved by hand",
       [](T& t) {
         t.items[1]->GetTransform().SetLocalPosition({500.0F, -3.0F, 0.0F});
       },
       false},
      {"an item's size set by hand",
       [](T& t) {
         t.items[2]->sizeDelta = {10.0F, 10.0F};
       },
       false},
  };
  for (const auto& c : cases) {
    LayoutScene fresh;  // a fresh canvas for each change
    const std::vector<Rect> before = fresh.Rects();
    const int runs = fresh.Runs();
    c.change(fresh);
    // Two frames: a component's destruction takes effect at the end of the first.
    fresh.world.Step(kUiFrame);
    fresh.world.Step(kUiFrame);
    EXPECT_GT(fresh.Runs(), runs) << c.name;
    const std::vector<Rect> laidOut = fresh.Rects();
    EXPECT_EQ(!SameRects(laidOut, before), c.movesSomething) << c.name;
    // What running the layout again (as every frame used to) would give.
    for (int i = 0; i < 3; ++i) LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.canvas.GetRectTransform());
    ExpectSameRects(laidOut, fresh.Rects(), c.name);
  }
}

TEST(LayoutRebuilderTest, ALayoutThatTakesTwoPassesToSettleGetsTheSecondOnTheNextUpdate) {
  // Children sized by their own fitters under a group that places them by their sizes: each pass places
  // them by the sizes the pass before left. The canvas is updated by hand, once at a time (a frame
  // updates it twice).
  World local;
  Canvas& canvasHere = MakeCanvas(local);
  RectTransform& list =
      MakeRect(local, canvasHere.GetTransform(), "List", {{0, 1}, {0, 1}, {0, 1}, {400, 1000}, {0, 0}});
  auto& stack = AddTo<VerticalLayoutGroup>(list);
  stack.childControlWidth = stack.childControlHeight = false;
  stack.spacing = 5.0F;
  std::vector<RectTransform*> cells;
  for (int n = 0; n < 3; ++n) {
    RectTransform& cell = MakeRect(local, list.GetTransform(), "Cell" + std::to_string(n));
    AddTo<LayoutElement>(cell).preferredHeight = 50.0F * static_cast<float>(n + 1);
    AddTo<ContentSizeFitter>(cell).verticalFit = FitMode::PreferredSize;
    cells.push_back(&cell);
  }
  auto tops = [&] {
    std::vector<float> ys;
    for (const RectTransform* cell : cells) ys.push_back(cell->CanvasRect().YMax());
    return ys;
  };
  auto& canvases = local.GetSystem<CanvasSystem>();
  canvases.UpdateCanvases();
  const std::vector<float> afterOnePass = tops();
  for (int i = 0; i < 3; ++i) canvases.UpdateCanvases();
  const std::vector<float> settled = tops();
  EXPECT_NE(afterOnePass, settled);  // the case needs the second pass
  for (int i = 0; i < 3; ++i) LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_EQ(tops(), settled);
  const std::vector<float> expected = {1920.0F, 1920.0F - 55.0F, 1920.0F - 55.0F - 105.0F};
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_NEAR(settled[i], expected[i], 1e-2F) << i;
}

}  // namespace
}  // namespace Velmora::Tests
