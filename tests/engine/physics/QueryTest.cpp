// Scene queries: ray casts (first hit only, masks, layer 2, triggers), sphere
// casts for ground checks, overlaps and the closest point on a collider.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// A row of walls along +x: Near (layer 0) at x=2, Trigger (a trigger, layer 0) at x=1,
// Hidden (layer 2) at x=0.5 and Far (layer 8) at x=4.
class RayScene : public ::testing::Test {
 protected:
  // Runs before each test, so a test may move or disable walls without affecting the others. The
  // walls are 0.2 thick, so a ray from the origin meets their near faces 0.1 before the centres:
  // Hidden at 0.4, Trigger at 0.9, Near at 1.9 and Far at 3.9.
  void SetUp() override {
    MakeBox(world, "Near", {2, 0, 0}, {0.2F, 2, 2});
    MakeBox(world, "Trigger", {1, 0, 0}, {0.2F, 2, 2}, true);
    MakeBox(world, "Hidden", {0.5F, 0, 0}, {0.2F, 2, 2})->SetLayer(Layers::IgnoreRaycast);
    MakeBox(world, "Far", {4, 0, 0}, {0.2F, 2, 2})->SetLayer(8);
  }
  World world;
};

// A ray's limits and the first wall it should meet. The distance is not looked at when nothing is
// expected.
struct RayCase {
  const char* name;
  float maxDistance;
  std::uint32_t mask;
  QueryTriggerInteraction triggers;
  const char* expected;  // nullptr: nothing hit
  float distance;
};

// RayScene is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RaycastTest : public RayScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, ReturnsTheFirstColliderItMayHit) {
  const RayCase& c = GetParam();
  const auto hit = Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), c.maxDistance, c.mask, c.triggers);
  if (c.expected == nullptr) {
    // The name is only read when the check fails, which is when there is a hit, so an empty result
    // is not dereferenced.
    EXPECT_FALSE(hit.has_value()) << hit->collider->Name();
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->Name(), c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 1e-3F);
  // The ray starts at the origin and runs along +x, so the x of the hit equals its distance, and
  // the face it meets looks back along -x.
  EXPECT_NEAR(hit->point.x, c.distance, 1e-3F);
  EXPECT_NEAR(hit->normal.x, -1.0F, 1e-3F);
}

constexpr std::uint32_t kLayer8 = 1U << 8U;
// The two short rays bracket Trigger's face at 0.9: 0.85 stops before it and 0.91 just reaches it.
// The shorter one has also gone through Hidden at 0.4, so its empty result shows layer 2 being
// skipped as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        // Layer 2 is skipped even by a mask that names it.
        RayCase{"TriggersAreHitByDefault", Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::UseGlobal,
                "Trigger", 0.9F},
        RayCase{"IgnoringTriggersReachesTheWallBehind", Physics::Infinity, Physics::AllLayers,
                QueryTriggerInteraction::Ignore, "Near", 1.9F},
        RayCase{"AMaskSeesOnlyItsLayers", Physics::Infinity, kLayer8, QueryTriggerInteraction::UseGlobal, "Far", 3.9F},
        RayCase{"ShortRaysStopShort", 0.85F, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr, 0.0F},
        RayCase{"ARayEndingOnTheSurfaceHitsIt", 0.91F, Physics::AllLayers, QueryTriggerInteraction::UseGlobal,
                "Trigger", 0.9F},
        RayCase{"AnEmptyMaskHitsNothing", Physics::Infinity, 0U, QueryTriggerInteraction::UseGlobal, nullptr, 0.0F}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RayScene, RaycastAllListsEveryColliderNearestFirstButNeverLayerTwo) {
  auto names = [](std::uint32_t mask) {
    // Keeps the order of the hits, so comparing the lists checks the sorting by distance as well
    // as the contents.
    std::vector<std::string> result;
    for (const auto& hit : Physics::RaycastAll(Ray({0, 0, 0}, {1, 0, 0}), 100.0F, mask))
      result.push_back(hit.collider->Name());
    return result;
  };
  const std::vector<std::string> all{"Trigger", "Near", "Far"};
  EXPECT_EQ(names(Physics::DefaultRaycastLayers), all);
  EXPECT_EQ(names(Physics::AllLayers), all);  // Hidden is on layer 2
  // Mask 1 is layer 0 alone, so Far on layer 8 drops out.
  EXPECT_EQ(names(1U), (std::vector<std::string>{"Trigger", "Near"}));
}

TEST_F(RayScene, TheGlobalSwitchStopsQueriesFromHittingTriggers) {
  // A query that names no trigger option follows this switch, while an explicit Collide overrides
  // it for that one call.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}))->collider->Name(), "Near");
  EXPECT_EQ(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), 10.0F, Physics::AllLayers, QueryTriggerInteraction::Collide)
                ->collider->Name(),
            "Trigger");
}

TEST_F(RayScene, ARaySeesCollidersWhereTheyAreNowAndNotWhenDisabled) {
  GameObject* trigger = GameObject::Find("Trigger");
  trigger->GetTransform().SetPosition({1.5F, 0, 0});
  // No step runs between the move and the ray, so the query itself has to use the current pose:
  // 1.5 - 0.1 = 1.4.
  EXPECT_NEAR(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}))->distance, 1.4F, 1e-3F);
  trigger->GetComponent<BoxCollider>()->SetEnabled(false);
  // Disabling also counts at once, and the ray goes on to the next wall.
  EXPECT_EQ(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}))->collider->Name(), "Near");
}

TEST_F(RayScene, ARayStartingInsideAColliderIgnoresIt) {
  // The start is the centre of Near. Trigger and Hidden lie behind it, so the first wall left
  // ahead is Far.
  const auto hit = Physics::Raycast(Ray({2, 0, 0}, {1, 0, 0}), 10.0F, Physics::AllLayers);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->Name(), "Far");
}

TEST_F(RayScene, AColliderCanBeCastAgainstAlone) {
  auto* near = GameObject::Find("Near")->GetComponent<BoxCollider>();
  // Only this collider is tested, so Trigger, which stands in front of it at 0.9, does not get in
  // the way.
  const auto hit = near->Raycast(Ray({0, 0, 0}, {1, 0, 0}), 10.0F);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 1.9F, 1e-3F);
  EXPECT_FALSE(near->Raycast(Ray({0, 0, 0}, {-1, 0, 0}), 10.0F).has_value());
}

// The ground check of a walking figure: a sphere of 0.2 cast down from 0.3 above its feet, over 0.3.
struct GroundCase {
  // The figure's height above the floor and whether the cast should still find it.
  const char* name;
  float feetAboveGround;
  bool grounded;
};

class GroundCheckTest : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundCheckTest, ASphereCastFindsGroundWithinRangeOnly) {
  World world;
  MakeBox(world, "Ground", {0, -0.5F, 0}, {10, 1, 10});
  // The figure's own body surrounds the start of the cast and must not count.
  GameObject* figure = world.CreateGameObject("Figure");
  auto* capsule = figure->AddComponent<CapsuleCollider>();
  // A capsule 1.8 high centred at 0.9 reaches exactly down to the feet. The cast starts at the
  // centre of its lower round end, whose radius of 0.3 encloses the cast sphere of 0.2.
  capsule->SetCenter({0, 0.9F, 0});
  capsule->SetHeight(1.8F);
  capsule->SetRadius(0.3F);
  AddBody(*figure, true);
  const Vector3 feet(0, GetParam().feetAboveGround, 0);
  figure->GetTransform().SetPosition(feet);
  // The sphere's underside starts 0.3 - 0.2 = 0.1 above the feet and travels 0.3, so it reaches
  // 0.2 below them. That is the limit between the cases at 0.19 and 0.21.
  const auto hit = Physics::SphereCast(feet + Vector3(0, 0.3F, 0), 0.2F, Vectors::Down, 0.3F);
  EXPECT_EQ(hit.has_value(), GetParam().grounded);
  if (hit) {
    EXPECT_EQ(hit->collider->Name(), "Ground");
    // The distance is how far the sphere travels until it touches, not how far its centre is from
    // the ground: standing gives 0.1, and 0.15 above the ground gives 0.25.
    EXPECT_NEAR(hit->distance, GetParam().feetAboveGround + 0.1F, 1e-3F);
    EXPECT_NEAR(hit->point.y, 0.0F, 1e-3F);
    EXPECT_NEAR(hit->normal.y, 1.0F, 1e-3F);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GroundCheckTest,
                         ::testing::Values(GroundCase{"Standing", 0.0F, true}, GroundCase{"SlightlyAbove", 0.15F, true},
                                           GroundCase{"JustWithinRange", 0.19F, true},
                                           GroundCase{"JustBeyondRange", 0.21F, false},
                                           GroundCase{"HighInTheAir", 2.0F, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A point to ask about and the nearest point expected, used for both the box and the sphere.
struct ClosestCase {
  const char* name;
  Vector3 query;
  Vector3 expected;
};

class ClosestPointOnBoxTest : public ::testing::TestWithParam<ClosestCase> {};

// A 2 x 1 x 1 box at (1, 0, 0), turned 90 degrees about y so that its long side runs along z.
TEST_P(ClosestPointOnBoxTest, ClampsIntoTheTurnedBox) {
  World world;
  GameObject* box = MakeBox(world, "Box", {1, 0, 0}, {2, 1, 1});
  // After the turn the box covers x from 0.5 to 1.5, y from -0.5 to 0.5 and z from -1 to 1.
  box->GetTransform().SetEulerAngles({0, 90, 0});
  const Vector3 p = box->GetComponent<BoxCollider>()->ClosestPoint(GetParam().query);
  // The length of the difference covers all three axes in one check, and the message prints the
  // point that was found.
  EXPECT_NEAR(glm::length(p - GetParam().expected), 0.0F, 1e-4F) << p.x << "," << p.y << "," << p.z;
}

// Outside points are clamped per axis: (3, 3, -3) becomes (1.5, 0.5, -1). A point already inside
// comes back unchanged and is not pushed out to the surface.
INSTANTIATE_TEST_SUITE_P(Cases, ClosestPointOnBoxTest,
                         ::testing::Values(ClosestCase{"InsideIsItself", {1.2F, 0.1F, 0.5F}, {1.2F, 0.1F, 0.5F}},
                                           ClosestCase{"OffTheFace", {5, 0, 0}, {1.5F, 0, 0}},
                                           ClosestCase{"OffTheLongEnd", {1, 0, 5}, {1, 0, 1}},
                                           ClosestCase{"OffACorner", {3, 3, -3}, {1.5F, 0.5F, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

class ClosestPointOnSphereTest : public ::testing::TestWithParam<ClosestCase> {};

// A sphere of radius 0.5 on an object scaled by 2 (radius 1) centred at (0, 1, 0) by its centre offset.
TEST_P(ClosestPointOnSphereTest, ProjectsOntoTheScaledSphere) {
  World world;
  GameObject* ball = MakeSphere(world, "Ball", {0, 0, 0}, 0.5F);
  ball->GetTransform().SetLocalScale({2, 2, 2});
  // The offset is in the object's own space, so the scale of 2 turns 0.5 into a world height of 1,
  // just as it doubles the radius.
  ball->GetComponent<SphereCollider>()->SetCenter({0, 0.5F, 0});
  const Vector3 p = Physics::ClosestPoint(GetParam().query, *ball->GetComponent<SphereCollider>());
  EXPECT_NEAR(glm::length(p - GetParam().expected), 0.0F, 1e-4F) << p.x << "," << p.y << "," << p.z;
}

// For the diagonal case the offset from the centre is (3, 4, 0) with length 5. Cut to radius 1 it
// is (0.6, 0.8, 0), and adding the centre gives (0.6, 1.8, 0).
INSTANTIATE_TEST_SUITE_P(Cases, ClosestPointOnSphereTest,
                         ::testing::Values(ClosestCase{"InsideIsItself", {0.3F, 1.2F, 0}, {0.3F, 1.2F, 0}},
                                           ClosestCase{"Above", {0, 5, 0}, {0, 2, 0}},
                                           ClosestCase{"Diagonal", {3, 5, 0}, {0.6F, 1.8F, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClosestPointTest, OnAHollowMeshItIsTheNearestTriangle) {
  World world;
  GameObject* ramp = world.CreateGameObject("Ramp");
  auto* mesh = ramp->AddComponent<MeshCollider>();
  // A single triangle lying flat at y = 0, with its right angle at the origin and legs of length 2
  // along x and z.
  mesh->SetMesh({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}}, {0, 1, 2});
  // Above the inside of the triangle, the nearest point is straight below.
  EXPECT_NEAR(glm::length(mesh->ClosestPoint({0.5F, 3, 0.5F}) - Vector3(0.5F, 0, 0.5F)), 0.0F, 1e-5F);
  // This point is beyond both legs, so the answer is the corner they share.
  EXPECT_NEAR(glm::length(mesh->ClosestPoint({-1, 0, -1}) - Vector3(0, 0, 0)), 0.0F, 1e-5F);
  const auto hit = Physics::Raycast(Ray({0.5F, 3, 0.5F}, Vectors::Down));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 3.0F, 1e-3F);
}

TEST(OverlapTest, OverlapsListTouchingCollidersAndRespectMasksAndTriggers) {
  World world;
  // Box reaches x = 0.5 and Zone begins at 1.2 - 0.5 = 0.7, so the query sphere, covering 0.3 to
  // 0.9 along x, touches both. Other is 1.0 away from its centre, more than the two radii
  // together, 0.8.
  MakeBox(world, "Box", {0, 0, 0}, {1, 1, 1});
  MakeSphere(world, "Zone", {1.2F, 0, 0}, 0.5F, true);
  MakeSphere(world, "Away", {5, 0, 0}, 0.5F);
  MakeSphere(world, "Other", {0, 0, 0.8F}, 0.5F)->SetLayer(8);
  // The names stay in the order found, so the comparisons below also fix the order of the results.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> result;
    for (auto* c : found) result.push_back(c->Name());
    return result;
  };
  EXPECT_EQ(names(Physics::OverlapSphere({0.6F, 0, 0}, 0.3F)), (std::vector<std::string>{"Box", "Zone"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0.6F, 0, 0}, 0.3F, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            std::vector<std::string>{"Box"});
  // The small box sits on Box's face at z = 0.5 and inside Other, which begins at z = 0.3. Only
  // the mask for layer 8 keeps Box out of the result.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0.5F}, {0.1F, 0.1F, 0.1F}, QuaternionIdentity(), 1U << 8U)),
            std::vector<std::string>{"Other"});
  EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1.0F).empty());
}

}  // namespace
}  // namespace Velmora::Tests
