// Catmull-Rom paths: through their points, measured by length, and walked by
// a tween at an even speed to an exact end.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Tests {
namespace {

using namespace Engine;  // NOLINT: tween code reads best with the library's names bare

TEST(PathTest, ThePathPassesThroughEveryPoint) {
  const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    CatmullRomPath path(points, closed, 10);
    EXPECT_EQ(path.SegmentCount(), closed ? 4 : 3);
    for (int i = 0; i < static_cast<int>(points.size()); ++i) EXPECT_EQ(path.Evaluate(i, 0.0F), points[i]);
    EXPECT_EQ(path.PointAt(0.0F), points.front());
    EXPECT_EQ(path.PointAt(1.0F), closed ? points.front() : points.back());
  }
}

TEST(PathTest, LengthAndEvenSpacingOfAStraightPath) {
  CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, false, 10);
  EXPECT_NEAR(path.Length(), 4.0F, 1e-3F);
  // Points unevenly spaced still give distance in proportion to the fraction.
  EXPECT_NEAR(path.PointAt(0.25F).x, 1.0F, 1e-2F);
  EXPECT_NEAR(path.PointAt(0.5F).x, 2.0F, 1e-2F);
}

TEST(PathTest, DegeneratePathsStayAtTheirStart) {
  CatmullRomPath single({{1, 2, 3}}, false, 10);
  EXPECT_EQ(single.PointAt(0.5F), Vector3(1, 2, 3));
  EXPECT_EQ(single.Length(), 0.0F);
}

TEST(PathTest, ARelativeLocalPathTweenGoesThroughItsPointsAtAnEvenSpeed) {
  World world;
  Transform& can = world.CreateGameObject("Can")->GetTransform();
  const Vector3 start{1.0F, 2.0F, 3.0F};
  can.SetLocalPosition(start);
  const std::vector<Vector3> offsets{{0.0F, 0.3F, 0.4F}, {0.0F, 0.7F, 0.9F}};
  Tween tween = Tweens::LocalPath(can, offsets, 0.7F, {.relative = true, .resolution = 10}).SetEase(Ease::Linear);
  std::vector<Vector3> trail;
  const float frame = 1.0F / 600.0F;  // fine frames, to see the path closely
  while (tween.IsActive()) {
    world.Step(frame);
    trail.push_back(can.LocalPosition());
  }
  ASSERT_GT(trail.size(), 100U);
  EXPECT_EQ(trail.back(), start + offsets.back());
  const Vector3 middle = start + offsets.front();
  float closest = std::numeric_limits<float>::max();
  for (const Vector3& p : trail) closest = std::min(closest, glm::length(p - middle));
  EXPECT_LT(closest, 2e-3F);
  // Even speed: every step covers about the same distance.
  float shortest = std::numeric_limits<float>::max();
  float longest = 0.0F;
  for (size_t i = 1; i + 1 < trail.size(); ++i) {
    const float step = glm::length(trail[i] - trail[i - 1]);
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  EXPECT_LT(longest / shortest, 1.2F);
}

}  // namespace
}  // namespace Velmora::Tests
