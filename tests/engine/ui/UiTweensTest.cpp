// UI tweens: a toast fading in by its canvas group, a gauge filling, a
// slider rising, a panel sliding; killed with their component.
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// The members build on each other in declaration order: the canvas is made in the world and the
// rect under the canvas, so reordering them would use one before it exists.
class UiTweensTest : public ::testing::Test {
 protected:
  // Turns seconds into whole frames at 60 a second, so 0.5 becomes 30 steps; rounding keeps a
  // product just under a whole number from losing a frame.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::round(seconds * 60.0F)); ++i) world.Step(kUiFrame);
  }
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& rect =
      MakeRect(world, canvas.GetTransform(), "Toast", {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {400, 100}, {0, 0}});
};

TEST_F(UiTweensTest, UIValuesReachTheirEndsAndPassThroughTheMiddle) {
  auto& group = AddTo<CanvasGroup>(rect);
  group.alpha = 0.0F;
  auto& image = AddTo<Image>(rect);
  image.imageType = ImageType::Filled;
  image.fillAmount = 0.2F;
  RectTransform& gauge = MakeRect(world, canvas.GetTransform(), "Gauge");
  auto& slider = AddTo<Slider>(gauge);
  RectTransform& labelRect = MakeRect(world, canvas.GetTransform(), "Label");
  auto& label = AddTo<Text>(labelRect);

  // The durations differ, so the midpoints do too: after 0.5 s this fade is 0.5 / 0.8 = 0.625 of
  // the way, while the fill, going from 0.2 to 0.7 in 1 s, stands at 0.45.
  Tweens::Fade(group, 1.0F, 0.8F).SetEase(Ease::Linear);
  Tweens::FillAmount(image, 0.7F, 1.0F).SetEase(Ease::Linear);
  Tweens::Value(slider, 1.0F, 1.0F).SetEase(Ease::Linear);
  Tweens::Fade(label, 0.0F, 0.5F).SetEase(Ease::Linear);
  // No ease is set here, so only the end colour is checked, not a value on the way.
  Tweens::ColorTo(image, Color(1.0F, 0.0F, 0.0F, 1.0F), 1.0F);
  Tweens::AnchorPos(rect, {0.0F, 580.0F}, 1.0F).SetEase(Ease::Linear);

  Run(0.5F);
  EXPECT_NEAR(group.alpha, 0.5F / 0.8F, 0.05F);
  EXPECT_NEAR(image.fillAmount, 0.45F, 0.03F);
  EXPECT_NEAR(slider.Value(), 0.5F, 0.03F);
  // One frame moves the rect 580 / 60, about 9.7 units, so the tolerance allows roughly a frame
  // and a half.
  EXPECT_NEAR(rect.AnchoredPosition().y, 290.0F, 15.0F);
  // 1.1 s in total outlasts the longest tween, so the ends can be compared exactly.
  Run(0.6F);
  EXPECT_FLOAT_EQ(group.alpha, 1.0F);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.7F);
  EXPECT_FLOAT_EQ(slider.Value(), 1.0F);
  EXPECT_FLOAT_EQ(label.color.a, 0.0F);
  EXPECT_EQ(image.color, Color(1.0F, 0.0F, 0.0F, 1.0F));
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.0F, 580.0F));
  EXPECT_NEAR(rect.CanvasRect().Center().y, 960.0F + 580.0F, 1e-2F);
}

TEST_F(UiTweensTest, ATweenEndsWithItsComponentAndCanBeKilledThroughIt) {
  auto& image = AddTo<Image>(rect);
  Tween fade = Tweens::Fade(image, 0.0F, 1.0F);
  Run(0.2F);
  EXPECT_TRUE(fade.IsActive());
  EXPECT_EQ(Tweens::Kill(image), 1);
  EXPECT_FALSE(fade.IsActive());
  // A kill leaves the alpha where the fade had brought it, without jumping to the end.
  const float stopped = image.color.a;
  Run(0.2F);
  EXPECT_EQ(image.color.a, stopped);

  auto& group = AddTo<CanvasGroup>(rect);
  Tween groupFade = Tweens::Fade(group, 0.0F, 1.0F);
  Run(0.1F);
  // Only 0.3 s of the 1 s fade is run in all, so it can end only through the destroyed object, not
  // by finishing.
  Destroy(&rect.GetGameObject());
  Run(0.2F);
  EXPECT_FALSE(groupFade.IsActive());
}

}  // namespace
}  // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// A keypad's display blinking: a 3D text fades out and back for ever, and stops with its object.
TEST(TextMeshFadeTest, ItsAlphaFadesBackAndForthUntilItsObjectGoes) {
  World world;
  GameObject* display = world.CreateGameObject("Display");
  auto& text = *display->AddComponent<TextMesh>();
  text.color = Color(0.2F, 0.4F, 0.6F, 1.0F);
  // Each leg takes 0.3 s, or 18 frames, and -1 repeats without end, so the blink never completes
  // by itself.
  Tween blink = Tweens::Fade(text, 0.0F, 0.3F).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  auto run = [&world](int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0F / 60.0F);
  };
  run(9);  // 0.15 s: half way out
  // One frame changes the alpha by 1 / 18, about 0.056, so the tolerance allows one frame of
  // drift.
  EXPECT_NEAR(text.color.a, 0.5F, 0.06F);
  EXPECT_FLOAT_EQ(text.color.r, 0.2F) << "only the alpha fades";
  run(9);  // 0.3 s: out
  EXPECT_NEAR(text.color.a, 0.0F, 0.06F);
  run(18);  // 0.6 s: back in
  EXPECT_NEAR(text.color.a, 1.0F, 0.06F);
  EXPECT_TRUE(blink.IsActive());
  Destroy(display);
  run(3);
  EXPECT_FALSE(blink.IsActive());
}

}  // namespace
}  // namespace Velmora::Tests
