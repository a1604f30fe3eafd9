// Easing curves: their ends, known midpoints, and the shapes that leave 0..1.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace Velmora::Tests {
namespace {

using Engine::Ease;
using Engine::Evaluate;

// The loop takes both the number of curves and their labels from the enum's name table, so it
// needs the values of Ease to run from 0 without gaps, in the order of the names. The ends are
// compared exactly, not within a tolerance.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (int i = 0; i < static_cast<int>(Engine::EnumNames<Ease>::names.size()); ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(Engine::EnumNames<Ease>::names[static_cast<size_t>(i)]);
    EXPECT_EQ(Evaluate(ease, 0.0F), 0.0F);
    EXPECT_EQ(Evaluate(ease, 1.0F), 1.0F);
    EXPECT_EQ(Evaluate(ease, -0.5F), 0.0F);  // time outside 0..1 is clamped
    EXPECT_EQ(Evaluate(ease, 1.5F), 1.0F);
    // In-out curves are half-way at half time.
    const std::string name = Engine::EnumNames<Ease>::names[static_cast<size_t>(i)];
    // Curves are picked by the prefix of their name, so a symmetric curve named otherwise gets no
    // midpoint check.
    if (name.starts_with("InOut")) {
      EXPECT_NEAR(Evaluate(ease, 0.5F), 0.5F, 1e-5F);
    }
  }
}

TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Traced by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.25 *
  // 0.25 = 0.125. InBounce is OutBounce mirrored, so its row is 1 - OutBounce(1 / 2.75) = 0.
  const Case cases[] = {
      {Ease::Linear, 0.3F, 0.3F},
      {Ease::InQuad, 0.5F, 0.25F},
      {Ease::OutQuad, 0.5F, 0.75F},
      {Ease::InOutQuad, 0.25F, 0.125F},
      {Ease::InCubic, 0.5F, 0.125F},
      {Ease::OutCubic, 0.5F, 0.875F},
      {Ease::InSine, 0.5F, 1.0F - std::cos(0.25F * 3.14159265F)},
      {Ease::OutSine, 0.5F, std::sin(0.25F * 3.14159265F)},
      {Ease::InExpo, 0.5F, std::pow(2.0F, -5.0F)},
      {Ease::OutExpo, 0.5F, 1.0F - std::pow(2.0F, -5.0F)},
      {Ease::OutBounce, 1.0F / 2.75F, 1.0F},  // the first bounce touches the end
      {Ease::InBounce, 1.0F - 1.0F / 2.75F, 0.0F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Engine::EnumNames<Ease>::names[static_cast<size_t>(c.ease)]);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5F);
  }
}

TEST(EaseTest, BackAndElasticLeaveTheRangeAndBounceStaysInIt) {
  // Samples 1001 evenly spaced times. Because low and high start at 0 and 1, a curve that stays
  // inside the range returns exactly {0, 1}, and only a sample outside it moves either bound.
  auto extremes = [](Ease ease, const Engine::EaseShape& shape = {}) {
    float low = 0.0F;
    float high = 1.0F;
    for (int i = 0; i <= 1000; ++i) {
      const float v = Evaluate(ease, static_cast<float>(i) / 1000.0F, shape);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    return std::pair{low, high};
  };
  EXPECT_LT(extremes(Ease::InBack).first, -0.05F);
  EXPECT_GT(extremes(Ease::OutBack).second, 1.05F);
  EXPECT_GT(extremes(Ease::OutElastic).second, 1.1F);
  EXPECT_LT(extremes(Ease::InElastic).first, -0.1F);
  // A stronger overshoot goes further.
  EXPECT_GT(extremes(Ease::OutBack, {.overshoot = 3.0F}).second, extremes(Ease::OutBack).second);
  const auto bounce = extremes(Ease::OutBounce);
  EXPECT_GE(bounce.first, 0.0F);
  EXPECT_LE(bounce.second, 1.0F);
}

}  // namespace
}  // namespace Velmora::Tests
