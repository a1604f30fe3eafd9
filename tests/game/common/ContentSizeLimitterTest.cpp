// A self-sizing text box stops growing sideways at its maximum and wraps.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "game/common/ContentSizeLimitter.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using Engine::FitMode;

// Lays each text out once on a single line to get its natural size, then steps the world so that
// the limit can act, and compares the two sizes. The fitter's horizontal mode shows who decides
// the width: it stays PreferredSize for a text that fits and turns Unconstrained once the maximum
// has taken over. A last test, with no fitter on the box, shows that a maximum alone resizes
// nothing.
struct LimitCase {
  const char* name;
  const char* text;
  bool capped;
};

class ContentSizeLimitterTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ContentSizeLimitterTest, TheWidthStopsAtTheMaximumAndTheHeightWraps) {
  const LimitCase& c = GetParam();
  Engine::World world;
  auto& canvas = MakeCanvas(world);
  auto& rect = MakeRect(world, canvas.GetTransform(), "Balloon");
  auto& text = AddTo<Engine::Text>(rect);
  text.fontSize = 44.0F;
  text.SetText(c.text);
  auto& fitter = AddTo<Engine::ContentSizeFitter>(rect);
  fitter.horizontalFit = FitMode::PreferredSize;
  fitter.verticalFit = FitMode::PreferredSize;
  auto& limitter = AddTo<Game::ContentSizeLimitter>(rect);
  limitter.horizontalMax = 400.0F;

  // Has to run before the first Step: the capped cases need a width above 400 here, and after the
  // frames below only the limited width can be read.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);  // its preferred size, on one line
  const Engine::Vector2 natural = rect.Size();
  for (int i = 0; i < 3; ++i) world.Step(kUiFrame);
  if (c.capped) {
    EXPECT_GT(natural.x, 400.0F);
    EXPECT_FLOAT_EQ(rect.Size().x, 400.0F);
    EXPECT_EQ(fitter.horizontalFit, FitMode::Unconstrained);
    EXPECT_GT(rect.Size().y, natural.y) << "the text wraps onto more lines";
  } else {
    EXPECT_LE(natural.x, 400.0F);
    EXPECT_EQ(rect.Size(), natural);
    EXPECT_EQ(fitter.horizontalFit, FitMode::PreferredSize);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentSizeLimitterTest,
                         ::testing::Values(LimitCase{"Short", "你好", false},
                                           LimitCase{"LongChinese", "今天的约会真的非常开心，我们下次再去吧", true},
                                           LimitCase{"LongLatin", "shall we go to the park again tomorrow", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContentSizeLimitterOnItsOwnTest, WithoutAFitterItLeavesTheBoxAlone) {
  Engine::World world;
  auto& canvas = MakeCanvas(world);
  auto& rect = MakeRect(world, canvas.GetTransform(), "Box", {.sizeDelta = {900, 100}});
  // The box starts at 900, well over the maximum of 400, so an unchanged width can only mean that
  // the limit did not act.
  AddTo<Game::ContentSizeLimitter>(rect).horizontalMax = 400.0F;
  world.Step(kUiFrame);
  EXPECT_FLOAT_EQ(rect.Size().x, 900.0F);
}

}  // namespace
}  // namespace Velmora::Tests
