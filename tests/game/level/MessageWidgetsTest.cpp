// The conversation widgets and the result bar's multiplier labels: a balloon
// wraps at its own width, an answer button shows one mark, a label names its
// segment's multiplier.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/characters/MessageBalloon.h"
#include "game/level/MessageButton.h"
#include "game/result/ScoreMultiplyText.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

class MessageWidgetsTest : public ::testing::Test {
 protected:
  // The widths expected below, such as 88 units for two characters, depend on the font settings,
  // so each test starts by configuring the defaults.
  void SetUp() override { FontLibrary::Instance().Configure(FontSettings::Defaults()); }
  World world;
  // Declared after the world because members initialise in order and MakeCanvas needs a
  // constructed world.
  Canvas& canvas = MakeCanvas(world);
};

TEST_F(MessageWidgetsTest, ABalloonWiderThanItsOwnWidthWrapsThereAndAShortTextKeepsItsPreferredWidth) {
  struct Case {
    std::string text;
    bool wraps;
  };
  // At font size 44 a character here is 44 units wide: two take 88 and fit in the root's 200,
  // while fourteen would take 616 and must wrap.
  for (const Case& c : {Case{"关卡", false}, Case{"关卡广告未加载关卡广告未加载", true}}) {
    RectTransform& root = MakeRect(world, canvas.GetTransform(), "Balloon",
                                   {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {200, 60}, {0, 0}});
    RectTransform& fitted = MakeRect(world, root.GetTransform(), "Fitted");
    Text& text = *fitted.GetGameObject().AddComponent<Text>();
    text.fontSize = 44.0F;
    text.text = c.text;
    auto& fitter = *fitted.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = FitMode::PreferredSize;
    auto& balloon = *root.GetGameObject().AddComponent<MessageBalloon>();
    // The balloon gets the fitter of its child, while the 200 units that MaxWidth reports are the
    // width of its own root rectangle.
    balloon.balloonSizeFitter = &fitter;
    for (int i = 0; i < 5; ++i) world.Step(kUiFrame);
    EXPECT_FLOAT_EQ(balloon.MaxWidth(), 200.0F);
    if (c.wraps) {
      EXPECT_NEAR(fitted.Size().x, 200.0F, 1e-3F) << c.text;
      EXPECT_GT(text.LineCount(), 1) << c.text;
      // The text can stay at 200 units only while the fitter no longer drives the width, since the
      // preferred width would stretch it past the root.
      EXPECT_EQ(fitter.horizontalFit, FitMode::Unconstrained);
    } else {
      EXPECT_NEAR(fitted.Size().x, 88.0F, 1e-3F) << c.text;
      EXPECT_EQ(text.LineCount(), 1);
    }
    // Hiding the balloon has to undo the wrap at once: the fit is read with no frame stepped in
    // between.
    root.GetGameObject().SetActive(false);
    EXPECT_EQ(fitter.horizontalFit, FitMode::PreferredSize) << "a reused balloon starts narrow again";
    Destroy(&root.GetGameObject());
    world.Step(kUiFrame);
  }
}

TEST_F(MessageWidgetsTest, AnAnswerButtonShowsOneMarkOrNone) {
  GameObject& object = *world.CreateGameObject("Answer", &canvas.GetTransform());
  auto& button = *object.AddComponent<MessageButton>();
  button.good = world.CreateGameObject("Good", &object.GetTransform());
  button.bad = world.CreateGameObject("Bad", &object.GetTransform());
  // Good comes first, so the second pass also proves that SetResult hides the mark left by the
  // previous answer.
  for (const bool isGood : {true, false}) {
    button.SetResult(isGood);
    EXPECT_EQ(button.good->ActiveSelf(), isGood);
    EXPECT_EQ(button.bad->ActiveSelf(), !isGood);
  }
  button.ResetResult();
  EXPECT_FALSE(button.good->ActiveSelf());
  EXPECT_FALSE(button.bad->ActiveSelf());
  // Without a button its clicks are a stream that never emits, not a crash.
  bool clicked = false;
  button.OnClickAsObservable().Subscribe([&clicked] { clicked = true; });
  button.SetInteractable(false);
  EXPECT_FALSE(clicked);
}

TEST_F(MessageWidgetsTest, AMultiplierLabelNamesItsSegmentBelowTheTop) {
  // The number is taken off the top multiplier of 6, so 0 gives x6 and 3 gives x3.
  const std::pair<int, const char*> cases[] = {{0, "x6"}, {1, "x5"}, {2, "x4"}, {3, "x3"}};
  for (const auto& [reduce, shown] : cases) {
    GameObject& object = *world.CreateGameObject("Label", &canvas.GetTransform());
    // The object stays inactive until its Text and reduceNum are in place, so the label is enabled
    // with its final values. The text is then checked without stepping a frame.
    object.SetActive(false);
    Text& text = *object.AddComponent<Text>();
    object.AddComponent<Result::ScoreMultiplyText>()->reduceNum = reduce;
    object.SetActive(true);
    EXPECT_EQ(text.text, shown);
  }
}

}  // namespace
}  // namespace Velmora::Tests
