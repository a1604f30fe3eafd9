/*
 * Pins down how transforms turn, move and nest, and how objects and components are looked up
 * through the hierarchy. Most tests build a small tree in a World of their own, change local or
 * world values and compare the result with poses worked out by hand. Those numbers rest on a
 * left-handed world with Y up and Z forward, and on a parent applying scale, then rotation, then
 * translation. The direction tests also cover input that gives no direction, which has to leave
 * the rotation as it was.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/World.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Compares each axis by itself, so a failure names the one that is off. The tolerance is absolute,
// to absorb the rounding that sines and cosines leave in values of this size.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}, {0, 270, 15}};
  for (const auto& euler : cases) {
    SCOPED_TRACE(::testing::Message() << euler.x << "," << euler.y << "," << euler.z);
    const Quaternion q = EulerToQuaternion(euler);
    // Rotations are compared, not angles, since different Euler triples can mean the same turn: a
    // yaw of 270 may come back as -90 and still be right.
    const Quaternion back = EulerToQuaternion(QuaternionToEuler(q));
    EXPECT_LT(AngleBetween(q, back), 0.01F);
  }
  // Yaw turns forward towards +X (the world is left-handed, Y up, Z forward).
  ExpectNear(EulerToQuaternion({0, 90, 0}) * Vectors::Forward, Vectors::Right);
  // Positive pitch tips forward downwards, so looking up takes a negative angle.
  ExpectNear(EulerToQuaternion({90, 0, 0}) * Vectors::Forward, Vectors::Down);
}

TEST(TransformTest, WorldPoseFollowsParents) {
  World world;
  GameObject* parent = world.CreateGameObject("Parent");
  GameObject* child = world.CreateGameObject("Child", &parent->GetTransform());
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  child->GetTransform().SetLocalPosition({0, 0, 1});
  // Worked through: (0, 0, 1) doubled by the parent's scale is (0, 0, 2), the yaw of 90 turns it
  // to (2, 0, 0), and the parent's position makes it (12, 0, 0).
  ExpectNear(child->GetTransform().Position(), {12, 0, 0});
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
  // Setting a world position runs the same steps backwards: less the parent's position it is (0,
  // 5, 0), the yaw leaves Y alone, and dividing by the scale of 2 gives 2.5.
  child->GetTransform().SetPosition({10, 5, 0});
  ExpectNear(child->GetTransform().LocalPosition(), {0, 2.5F, 0});
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalPose) {
  World world;
  GameObject* a = world.CreateGameObject("A");
  GameObject* b = world.CreateGameObject("B");
  GameObject* item = world.CreateGameObject("Item");
  a->GetTransform().SetPosition({5, 0, 0});
  item->GetTransform().SetPosition({1, 1, 1});

  // With true the item stays where it is in the world, so its local position is rewritten: (1, 1,
  // 1) less A's (5, 0, 0) is (-4, 1, 1).
  item->GetTransform().SetParent(&a->GetTransform(), true);
  ExpectNear(item->GetTransform().Position(), {1, 1, 1});
  ExpectNear(item->GetTransform().LocalPosition(), {-4, 1, 1});

  // With false the local numbers stay and the item may move in the world. B stands at the origin,
  // so both positions now read (-4, 1, 1).
  item->GetTransform().SetParent(&b->GetTransform(), false);
  ExpectNear(item->GetTransform().LocalPosition(), {-4, 1, 1});
  ExpectNear(item->GetTransform().Position(), {-4, 1, 1});

  // A parent cannot become its own descendant's child.
  b->GetTransform().SetParent(&item->GetTransform());
  // Item already hangs under B, so the call would close a loop. It is refused and B remains a
  // root.
  EXPECT_EQ(b->GetTransform().Parent(), nullptr);
}

TEST(TransformTest, FindsByPathAndNameAndTag) {
  World world;
  GameObject* root = world.CreateGameObject("Root");
  GameObject* arm = world.CreateGameObject("Arm", &root->GetTransform());
  GameObject* hand = world.CreateGameObject("Hand", &arm->GetTransform());
  hand->SetTag("Player");
  // The path starts below the transform that is asked, while the object-wide search further down
  // takes one that begins with the root's own name.
  EXPECT_EQ(root->GetTransform().Find("Arm/Hand"), &hand->GetTransform());
  EXPECT_EQ(root->GetTransform().Find("Arm/Foot"), nullptr);
  EXPECT_EQ(GameObject::Find("Root/Arm/Hand"), hand);
  EXPECT_EQ(GameObject::Find("Hand"), hand);
  EXPECT_EQ(GameObject::FindWithTag("Player"), hand);
  EXPECT_EQ(hand->GetTransform().Path(), "Root/Arm/Hand");
  // Only the arm is switched off, yet the hand counts as inactive through its parent. The search
  // from a transform ignores activity and still finds it.
  arm->SetActive(false);
  EXPECT_EQ(GameObject::Find("Hand"), nullptr);  // only active objects are found
  EXPECT_EQ(root->GetTransform().Find("Arm/Hand"), &hand->GetTransform());
}

struct Marker : Behaviour {};
// Added to no object, so a search for it must come back null even while another behaviour exists.
struct OtherMarker : Behaviour {};

TEST(TransformTest, ComponentQueriesRespectActivity) {
  World world;
  GameObject* root = world.CreateGameObject("Root");
  GameObject* child = world.CreateGameObject("Child", &root->GetTransform());
  auto* marker = child->AddComponent<Marker>();
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
  // The search upwards begins at the object itself, so the child's own transform is found before
  // the root's.
  EXPECT_EQ(child->GetComponentInParent<Transform>(), &child->GetTransform());
  EXPECT_EQ(world.FindObjectOfType<Marker>(), marker);
  EXPECT_EQ(world.FindObjectOfType<OtherMarker>(), nullptr);
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  // The flag lets inactive objects into the search; without it the same query has just returned
  // null.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Marker>(true), marker);
}

struct DirectionCase {
  const char* name;
  Vector3 start;      // Euler angles before
  Vector3 direction;  // given to the setter
  bool forward;       // SetForward, else SetUp
  // A unit axis, whatever the length of the direction given to the setter.
  Vector3 forwardAfter;
  std::optional<Vector3> upAfter;  // none where the roll is the setter's free choice
};

TEST(TransformTest, SetForwardAndSetUpTurnTheAxisAndAZeroDirectionKeepsTheRotation) {
  // Each component of (1, 0, 1) once it is scaled to unit length.
  const float s = 0.70710678F;
  // SetForward levels the up axis, so the starting roll of 40 is lost. SetUp makes the shortest
  // turn and keeps forward where it can; when up is sent along the old forward, that quarter turn
  // about X carries forward to (0, -1, 0).
  const DirectionCase cases[] = {
      {"forward to the right", {0, 0, 0}, {3, 0, 0}, true, {1, 0, 0}, Vector3{0, 1, 0}},
      {"forward diagonal, up stays level", {0, 0, 40}, {1, 0, 1}, true, {s, 0, s}, Vector3{0, 1, 0}},
      {"forward straight up still turns", {0, 0, 0}, {0, 2, 0}, true, {0, 1, 0}, std::nullopt},
      {"up tipped to the right", {0, 0, 0}, {1, 0, 0}, false, {0, 0, 1}, Vector3{1, 0, 0}},
      {"up turned upside down", {0, 0, 0}, {0, -1, 0}, false, {0, 0, 1}, Vector3{0, -1, 0}},
      {"up along forward", {0, 0, 0}, {0, 0, 5}, false, {0, -1, 0}, Vector3{0, 0, 1}},
  };
  World world;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& t = world.CreateGameObject(c.name)->GetTransform();
    t.SetEulerAngles(c.start);
    if (c.forward)
      t.SetForward(c.direction);
    else
      t.SetUp(c.direction);
    ExpectNear(t.Forward(), c.forwardAfter);
    if (c.upAfter) ExpectNear(t.Up(), *c.upAfter);
  }
  for (const bool forward : {true, false}) {
    Transform& t = world.CreateGameObject("Still")->GetTransform();
    // A rotation away from the identity, so that resetting it would show up as a change.
    t.SetEulerAngles({10, 20, 30});
    const Quaternion before = t.Rotation();
    if (forward)
      t.SetForward({0, 0, 0});
    else
      t.SetUp({0, 0, 0});
    EXPECT_LT(AngleBetween(t.Rotation(), before), 1e-3F) << (forward ? "SetForward" : "SetUp");
  }
}

TEST(TransformTest, SetForwardOnAChildIsInWorldSpace) {
  World world;
  GameObject* parent = world.CreateGameObject("Parent");
  parent->GetTransform().SetEulerAngles({0, 90, 0});
  GameObject* child = world.CreateGameObject("Child", &parent->GetTransform());
  child->GetTransform().SetForward({0, 0, 1});
  ExpectNear(child->GetTransform().Forward(), {0, 0, 1});
  // The parent's yaw of 90 has to be undone locally, and turning forward by -90 gives (-1, 0, 0).
  ExpectNear(child->GetTransform().LocalRotation() * Vectors::Forward, {-1, 0, 0});
}

}  // namespace
}  // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

// Looking at a point turns the forward axis to it; the point the object stands on gives no
// direction, and the object keeps its rotation instead of snapping to the identity.
TEST(TransformLookAtTest, TurnsTowardsThePointAndKeepsItsRotationForAZeroDirection) {
  // The steps build on one another: the first look leaves the walker facing +X, and the next two
  // must keep exactly that.
  World world;
  Transform& t = world.CreateGameObject("Walker")->GetTransform();
  t.SetPosition({1.0F, 0.0F, 1.0F});
  t.LookAt({4.0F, 0.0F, 1.0F});
  ExpectNear(t.Forward(), {1.0F, 0.0F, 0.0F});
  t.LookAt({1.0F, 0.0F, 1.0F});
  ExpectNear(t.Forward(), {1.0F, 0.0F, 0.0F});
  t.LookAt({1.0F, 0.0F, 1.0F + 1e-8F});
  ExpectNear(t.Forward(), {1.0F, 0.0F, 0.0F});
  // Here forward runs along the world's up axis, which then cannot serve to fix the roll, so only
  // the forward axis is checked.
  t.LookAt({1.0F, 3.0F, 1.0F});  // straight up: still a turn
  ExpectNear(t.Forward(), {0.0F, 1.0F, 0.0F});
}

}  // namespace
}  // namespace Velmora::Tests
