// Smooth paths measured in distance, and the dolly cart that rides them.
#include <gtest/gtest.h>

#include "engine/camera/DollyCart.h"
#include "engine/core/World.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Checks SmoothPath, which is queried by distance travelled in world units, and DollyCart, which
// advances along such a path as the world steps. MakePath is the shared helper: it puts a path
// without roll on an object of its own and returns a pointer that is valid only while that object
// lives. The path tests build a fresh world and compare with distances worked out by hand. The
// cart tests share a fixture with a straight path 10 units long and run it in frames of 0.05 s.
SmoothPath* MakePath(World& world, std::vector<Vector3> points, bool looped = false) {
  GameObject* object = world.CreateGameObject("Road");
  auto* path = object->AddComponent<SmoothPath>();
  std::vector<Waypoint> waypoints;
  for (const Vector3& p : points) waypoints.push_back({p, 0.0F});
  path->SetWaypoints(std::move(waypoints));
  path->SetLooped(looped);
  return path;
}

TEST(SmoothPathTest, AStraightPathIsAsLongAsItsWaypointsAreApart) {
  World world;
  SmoothPath* path = MakePath(world, {{0, 0, 0}, {0, 0, 4}, {0, 0, 10}});
  EXPECT_NEAR(path->PathLength(), 10.0F, 1e-3F);
  // The legs are 4 and 6 units long, so distance 7 lies 3 units into the second. Treating the legs
  // as equal would land at 1.4 legs, or about 4 + 0.4 * 6 = 6.4 on straight lines.
  EXPECT_NEAR(path->EvaluatePosition(7.0F).z, 7.0F, 0.05F);
  EXPECT_NEAR(glm::dot(path->EvaluateTangent(7.0F), Vectors::Forward), 1.0F, 1e-4F);
  // A path that is not looped clamps the distance: -5 gives the start and 50 gives the end.
  EXPECT_EQ(path->EvaluatePosition(-5.0F), Vector3(0, 0, 0));
  EXPECT_NEAR(path->EvaluatePosition(50.0F).z, 10.0F, 1e-4F);
  // Moving the path object moves the path; scaling it stretches the length.
  path->GetTransform().SetPosition({3, 0, 0});
  // Doubling z turns 10 units into 20, so the length has to follow the transform even though no
  // waypoint was set again.
  path->GetTransform().SetLocalScale({1, 1, 2});
  EXPECT_NEAR(path->PathLength(), 20.0F, 1e-3F);
  EXPECT_NEAR(path->EvaluatePosition(0.0F).x, 3.0F, 1e-5F);
}

TEST(SmoothPathTest, ACurvedPathPassesThroughEveryWaypointAndFacesItsWay) {
  World world;
  const std::vector<Vector3> points{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}, {15, 0, 5}};
  SmoothPath* path = MakePath(world, points);
  const float length = path->PathLength();
  EXPECT_GT(length, 3.0F * std::sqrt(50.0F));  // longer than the straight legs between waypoints
  for (const Vector3& waypoint : points) {
    float nearest = 1e9F;
    // The distance at which a waypoint lies is not known, so the whole path is sampled. At a
    // length of 22 the step is 0.011, which leaves the nearest sample within about 0.006, inside
    // the 0.02 allowed.
    for (float d = 0.0F; d <= length; d += length / 2000.0F)
      nearest = std::min(nearest, glm::length(path->EvaluatePosition(d) - waypoint));
    EXPECT_LT(nearest, 0.02F) << waypoint.x;
  }
  const Quaternion facing = path->EvaluateOrientation(0.0F);
  EXPECT_NEAR(glm::dot(facing * Vectors::Forward, path->EvaluateTangent(0.0F)), 1.0F, 1e-4F);
  EXPECT_NEAR(glm::dot(facing * Vectors::Up, Vectors::Up), 1.0F, 1e-4F);
}

TEST(SmoothPathTest, RollTurnsTheUpAxisAboutTheWayOfTravel) {
  World world;
  GameObject* object = world.CreateGameObject("Road");
  auto* path = object->AddComponent<SmoothPath>();
  path->SetWaypoints({{{0, 0, 0}, 0.0F}, {{0, 0, 10}, 90.0F}});
  const Quaternion end = path->EvaluateOrientation(path->PathLength());
  // The absolute value accepts a roll to either side; only the quarter turn matters here.
  EXPECT_NEAR(std::abs(glm::dot(end * Vectors::Up, Vectors::Right)), 1.0F, 1e-3F);
  const Quaternion middle = path->EvaluateOrientation(path->PathLength() / 2.0F);
  // Halfway between rolls of 0 and 90 degrees the roll is 45, so the two up axes have a dot
  // product of about 0.707.
  EXPECT_NEAR(glm::dot(middle * Vectors::Up, Vectors::Up), std::cos(45.0F * Deg2Rad), 1e-2F);
}

TEST(SmoothPathTest, ALoopedPathComesBackToItsStart) {
  World world;
  SmoothPath* path = MakePath(world, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
  const float length = path->PathLength();
  // The loop adds a closing leg from the last waypoint to the first. Four straight legs would make
  // 40, and the curve is longer.
  EXPECT_GT(length, 40.0F);
  // Distances wrap on a looped path, so one unit past the full length is the same place as one
  // unit from the start.
  EXPECT_NEAR(glm::length(path->EvaluatePosition(length + 1.0F) - path->EvaluatePosition(1.0F)), 0.0F, 1e-3F);
  EXPECT_NEAR(glm::length(path->EvaluatePosition(length) - Vector3(0, 0, 0)), 0.0F, 1e-3F);
}

TEST(SmoothPathTest, TooFewWaypointsGiveAPointWithoutLength) {
  World world;
  SmoothPath* none = MakePath(world, {});
  none->GetTransform().SetPosition({1, 2, 3});
  EXPECT_EQ(none->PathLength(), 0.0F);
  // Without waypoints the path falls back to its object's own position, whatever the distance.
  EXPECT_EQ(none->EvaluatePosition(5.0F), Vector3(1, 2, 3));
  SmoothPath* one = MakePath(world, {{4, 0, 0}});
  EXPECT_EQ(one->PathLength(), 0.0F);
  EXPECT_EQ(one->EvaluatePosition(5.0F), Vector3(4, 0, 0));
}

class DollyCartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = MakePath(world, {{0, 0, 0}, {0, 0, 10}});
    car = world.CreateGameObject("Car")->AddComponent<DollyCart>();
    car->SetPath(path);
    car->SetSpeed(4.0F);
  }
  void Run(int frames) {
    // At the fixture's speed of 4 each frame moves the cart 0.2 units.
    for (int i = 0; i < frames; ++i) world.Step(0.05F);
  }
  World world;
  SmoothPath* path = nullptr;
  DollyCart* car = nullptr;
};

TEST_F(DollyCartTest, MovesBySpeedAndStopsAtTheEndOfThePath) {
  Run(20);  // 1 s at 4 units per second
  EXPECT_NEAR(car->Position(), 4.0F, 1e-3F);
  EXPECT_NEAR(car->GetTransform().Position().z, car->Position(), 1e-2F);
  // Another 5 s would add 20 units, far past the end at 10.
  Run(100);
  // Compared exactly, since a clamped cart must hold the path length itself and not a value close
  // to it.
  EXPECT_EQ(car->Position(), path->PathLength());
  EXPECT_FLOAT_EQ(car->Position() / path->PathLength(), 1.0F);
  const Vector3 end = car->GetTransform().Position();
  Run(10);
  EXPECT_EQ(car->GetTransform().Position(), end);
  EXPECT_NEAR(glm::dot(car->GetTransform().Forward(), Vectors::Forward), 1.0F, 1e-4F);
}

TEST_F(DollyCartTest, ADisabledCartStandsStillAndLeavesItsObjectAlone) {
  Run(5);
  const float position = car->Position();
  car->SetEnabled(false);
  // While disabled the cart must not write to the transform, or this position would be lost in the
  // next frame.
  car->GetTransform().SetPosition({7, 7, 7});
  Run(10);
  EXPECT_EQ(car->Position(), position);
  EXPECT_EQ(car->GetTransform().Position(), Vector3(7, 7, 7));
  car->SetEnabled(true);
  Run(1);
  // The cart goes on from its stored distance, not from where the object was put, and one frame
  // adds 4 * 0.05 = 0.2. That also brings the object back onto the path at x = 0.
  EXPECT_NEAR(car->Position(), position + 0.2F, 1e-4F);
  EXPECT_NEAR(car->GetTransform().Position().x, 0.0F, 1e-4F);
}

TEST_F(DollyCartTest, ReversingStopsAtTheStartAndWithoutAPathNothingMoves) {
  car->SetPosition(1.0F);
  car->SetSpeed(-4.0F);
  // Half a second at -4 would lead from 1 to -1, so the cart has to stop at 0.
  Run(10);
  EXPECT_EQ(car->Position(), 0.0F);
  car->SetPath(nullptr);
  car->SetSpeed(4.0F);
  Run(5);
  EXPECT_EQ(car->Position(), 0.0F);
}

}  // namespace
}  // namespace Velmora::Tests
