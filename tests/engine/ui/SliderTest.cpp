// A slider's value, its fill and handle, and the pointer working it.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Works a slider both from code and by pointer, and reads the outcome from its value, the
// rectangles it drives and the changes it announces. SetUp builds a gauge of 600 x 60 canvas units
// at (200, 400), with a fill and a handle inside a full-size area, then hands both to the slider.
// The subscription records each announced value in heard, which shows when the slider stayed
// silent.
class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RectTransform& root =
        MakeRect(world, canvas.GetTransform(), "Gauge", {{0, 0}, {0, 0}, {0, 0}, {600, 60}, {200, 400}});
    AddTo<Image>(root);
    RectTransform& area =
        MakeRect(world, root.GetTransform(), "FillArea", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
    fill = &MakeRect(world, area.GetTransform(), "Fill", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
    AddTo<Image>(*fill);
    // Both horizontal anchors are at the left edge, so the handle keeps its width of 40 while it
    // stretches to the area's height.
    handle = &MakeRect(world, area.GetTransform(), "Handle", {{0, 0}, {0, 1}, {0.5F, 0.5F}, {40, 0}, {0, 0}});
    slider = &AddTo<Slider>(root);
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->OnValueChangedAsObservable().Subscribe([this](float v) { heard.push_back(v); });
  }

  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, TheValueIsClampedAndMovesTheFillAndTheHandle) {
  slider->SetValue(0.25F);
  EXPECT_FLOAT_EQ(fill->CanvasRect().width, 150.0F);
  // A quarter of 600 is 150, measured from the gauge's left edge at 200.
  EXPECT_FLOAT_EQ(handle->CanvasRect().Center().x, 200.0F + 150.0F);
  slider->SetValue(3.0F);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0F);
  EXPECT_FLOAT_EQ(fill->CanvasRect().width, 600.0F);
  slider->SetValue(1.0F);  // no change, no news
  slider->SetValueWithoutNotify(0.0F);
  // Three calls leave no entry of their own: 3.0 is heard as the clamped 1.0, the repeated 1.0
  // changes nothing, and the last is made without notice.
  EXPECT_EQ(heard, (std::vector<float>{0.25F, 1.0F}));
  EXPECT_FLOAT_EQ(fill->CanvasRect().width, 0.0F);

  slider->direction = SliderDirection::RightToLeft;
  slider->SetValue(0.5F);
  // Filled from the right, half the gauge covers 500 to 800, so the fill's left edge moves instead
  // of its right.
  EXPECT_FLOAT_EQ(fill->CanvasRect().x, 200.0F + 300.0F);

  slider->minValue = 0.0F;
  slider->maxValue = 10.0F;
  slider->wholeNumbers = true;
  slider->SetValue(3.4F);
  EXPECT_FLOAT_EQ(slider->Value(), 3.0F);
  // The normalised value follows the rounded 3 of 10, not the 3.4 passed in.
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3F);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueOnlyWhileInteractable) {
  // Pointer positions are in pixels, half the canvas units on the default screen; this is the
  // gauge's middle height.
  const float y = (400 + 30) * 0.5F;
  DragAlong(world, {(200 + 150) * 0.5F, y}, {{(200 + 450) * 0.5F, y}, {(200 + 900) * 0.5F, y}});
  ASSERT_GE(heard.size(), 2U);
  // The press alone sets a value: 150 units into 600 is 0.25, heard before the drag moves on.
  EXPECT_NEAR(heard.front(), 0.25F, 1e-4F);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0F);  // dragged past the end

  slider->SetInteractable(false);
  // This point would stand for 60 / 600 = 0.1, so a slider that still listened would show it.
  Tap(world, {(200 + 60) * 0.5F, y});
  EXPECT_FLOAT_EQ(slider->Value(), 1.0F);
}

}  // namespace
}  // namespace Velmora::Tests
