// Seeded draws: ranges, including the empty and single-value ones a table may author, and the
// streams of their own that named things derive from a run's seed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"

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

std::vector<float> Draws(Random random, int count = 8) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) out.push_back(random.Range(0.0F, 100.0F));
  return out;
}

TEST(RandomTest, ADerivedStreamDependsOnTheSeedAndTheKeyAlone) {
  EXPECT_EQ(Draws(Random::Derived(7, "Stage/Emitter")), Draws(Random::Derived(7, "Stage/Emitter")));
  EXPECT_NE(Draws(Random::Derived(7, "Stage/Emitter")), Draws(Random::Derived(8, "Stage/Emitter")));
  EXPECT_NE(Draws(Random::Derived(7, "Stage/Emitter")), Draws(Random::Derived(7, "Stage/Emitter2")));
  EXPECT_NE(Draws(Random::Derived(7, "")), Draws(Random(7)));  // not the run's own stream
}

TEST(RandomTest, OtherDrawsOfTheRunDoNotShiftADerivedStream) {
  Engine::World world;
  world.GetRandom().Seed(3);
  Random quiet = Random::Derived(world.GetRandom().SeedValue(), "Lane");
  const std::vector<float> expected = Draws(quiet);
  Random busy = Random::Derived(world.GetRandom().SeedValue(), "Lane");
  std::vector<float> got;
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < i + 1; ++j) Random::Value01();  // the rest of the run draws meanwhile
    got.push_back(busy.Range(0.0F, 100.0F));
  }
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace Velmora::Tests
