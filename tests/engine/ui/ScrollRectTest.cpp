// A dragged list: the content follows the finger within its range, a drag
// that starts on a button scrolls without clicking it while a tap still
// clicks, and content that shrinks comes back into range.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

class ScrollRectTest : public ::testing::Test {
 protected:
  // A 800 x 500 viewport with `rows` buttons of 200 units in a column (canvas units; the screen shows half).
  void Build(int rows) {
    RectTransform& view = MakeRect(world, canvas.GetTransform(), "Viewport",
                                   {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {800, 500}, {0, 0}});
    AddTo<Image>(view);
    AddTo<Mask>(view).showMaskGraphic = false;
    scroll = &AddTo<ScrollRect>(view);
    viewport = &view;
    RectTransform& list = MakeRect(world, view.GetTransform(), "Content", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
    AddTo<VerticalLayoutGroup>(list).childForceExpandWidth = true;
    AddTo<ContentSizeFitter>(list).verticalFit = FitMode::PreferredSize;
    scroll->content = Ref<RectTransform>(&list);
    content = &list;
    for (int i = 0; i < rows; ++i) {
      RectTransform& row = MakeRect(world, list.GetTransform(), "Row" + std::to_string(i));
      AddTo<LayoutElement>(row).preferredHeight = 200.0F;
      AddTo<Image>(row);
      Button& button = AddTo<Button>(row);
      button.OnClickAsObservable().Subscribe([this, i](const Unit&) { clicked.push_back(i); }).AddTo(button);
      rows_.push_back(&row);
    }
    world.Step(kUiFrame);
  }
  // A vertical drag of `pixels` on screen (up is positive), starting at the viewport's centre.
  void DragBy(float pixels) {
    const Vector2 from = viewport->ScreenRect().Center();
    std::vector<Vector2> path;
    for (int step = 1; step <= 6; ++step)
      path.push_back(from + Vector2(0.0F, pixels * static_cast<float>(step) / 6.0F));
    DragAlong(world, from, path);
  }

  World world;
  Canvas& canvas = MakeCanvas(world);
  ScrollRect* scroll = nullptr;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  std::vector<RectTransform*> rows_;
  std::vector<int> clicked;
};

TEST_F(ScrollRectTest, TheContentFollowsTheFingerWithinItsRange) {
  Build(10);  // 2000 units of content in 500: 1500 to scroll
  ASSERT_FLOAT_EQ(scroll->MaxOffset(), 1500.0F);
  struct Step {
    float pixels;
    float offset;
  };
  // Half a unit a pixel: the default screen shows the canvas at half size.
  const Step steps[] = {{150.0F, 300.0F}, {200.0F, 700.0F}, {2000.0F, 1500.0F}, {-400.0F, 700.0F}, {-3000.0F, 0.0F}};
  for (const Step& s : steps) {
    DragBy(s.pixels);
    EXPECT_FLOAT_EQ(scroll->Offset(), s.offset) << s.pixels;
  }
  EXPECT_TRUE(clicked.empty()) << "a drag that starts on a button does not click it";

  Tap(world, viewport->ScreenRect().Center());
  EXPECT_EQ(clicked, std::vector<int>{1});  // back at the top, the centre (250 units down) is on row 1
}

TEST_F(ScrollRectTest, ShortContentStaysAndShrunkContentComesBackIntoRange) {
  Build(2);
  DragBy(200.0F);
  EXPECT_FLOAT_EQ(scroll->Offset(), 0.0F);

  for (int i = 0; i < 8; ++i) {
    RectTransform& row = MakeRect(world, content->GetTransform(), "More" + std::to_string(i));
    AddTo<LayoutElement>(row).preferredHeight = 200.0F;
  }
  world.Step(kUiFrame);
  DragBy(2000.0F);
  ASSERT_FLOAT_EQ(scroll->Offset(), 1500.0F);
  for (int i = 0; i < 6; ++i)
    content->GetTransform().Find("More" + std::to_string(i))->GetGameObject().SetActive(false);
  world.Step(kUiFrame);
  world.Step(kUiFrame);
  EXPECT_FLOAT_EQ(scroll->MaxOffset(), 300.0F);
  EXPECT_FLOAT_EQ(scroll->Offset(), 300.0F);
}

}  // namespace
}  // namespace Velmora::Tests
