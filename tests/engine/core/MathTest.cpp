// The engine's approximate float equality.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Math.h"

namespace Velmora::Tests {
namespace {

TEST(MathTest, ApproximatelyAllowsARelativeMillionthAndATinyAbsoluteStep) {
  struct Case {
    float a;
    float b;
    bool equal;
  };
  const Case cases[] = {
      {1.0F, 1.0F, true},          {1.0F, 1.0F + 5e-7F, true},  // within a millionth
      {1.0F, 1.0F + 2e-6F, false},                              // beyond it
      {1000.0F, 1000.0005F, true},                              // relative: a millionth of 1000
      {1000.0F, 1000.01F, false},  {0.0F, 0.0F, true},
      {0.0F, 1e-38F, true},  // the absolute floor near zero
      {0.0F, 1e-6F, false},        {-2.0F, -2.0F, true},
      {-2.0F, 2.0F, false},        {std::numeric_limits<float>::quiet_NaN(), 1.0F, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Engine::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(Engine::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
  }
}

}  // namespace
}  // namespace Velmora::Tests
