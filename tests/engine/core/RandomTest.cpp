// Seeded draws: ranges, including the empty and single-value ones a table may author.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace Velmora::Tests {
namespace {

using Engine::Random;

TEST(RandomTest, AFloatRangeWithEqualBoundsGivesThatValueAndKeepsTheSequence) {
  Random a(7);
  Random b(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(2.5F, 2.5F), 2.5F);
  // Both draw once per call: what follows is the same as after fifty ordinary draws.
  for (int i = 0; i < 50; ++i) b.Range(0.0F, 1.0F);
  EXPECT_EQ(a.Value(), b.Value());
}

TEST(RandomTest, DrawsStayWithinTheirBoundsAndRepeatWithTheSeed) {
  Random a(3);
  Random b(3);
  for (int i = 0; i < 500; ++i) {
    const float f = a.Range(1.5F, 4.0F);
    EXPECT_GE(f, 1.5F);
    EXPECT_LE(f, 4.0F);
    EXPECT_EQ(f, b.Range(1.5F, 4.0F));
    const int n = a.Range(2, 5);
    EXPECT_GE(n, 2);
    EXPECT_LT(n, 5);
    EXPECT_EQ(n, b.Range(2, 5));
  }
  EXPECT_EQ(a.Range(4, 4), 4);
  EXPECT_EQ(a.Range(4, 1), 4);
}

}  // namespace
}  // namespace Velmora::Tests
