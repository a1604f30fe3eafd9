/*
 * Exercises the object hierarchy: turning Euler angles into rotations and back, composing a
 * child's world pose from its parent, reparenting, and finding objects and components. Tests that
 * need objects build their own World and a few named objects in it, so they share no state. None
 * of them steps the world, so a changed pose, parent or active flag has to show in the very next
 * query.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// The tolerance is absolute and per axis, because rotating by 90 degrees in floats leaves tiny
// remainders where the exact answer is 0.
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
    // Different angle triples can describe one rotation, so the round trip compares the rotations
    // and not the angles themselves.
    const Quaternion back = EulerToQuaternion(QuaternionToEuler(q));
    EXPECT_LT(AngleBetween(q, back), 0.01F);
  }
  // Yaw turns forward towards +X (the world is left-handed, Y up, Z forward).
  ExpectNear(EulerToQuaternion({0, 90, 0}) * Vectors::Forward, Vectors::Right);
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
  // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved by
  // the parent to (12, 0, 0).
  ExpectNear(child->GetTransform().Position(), {12, 0, 0});
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
  // Setting a world position runs those steps backwards: the offset (0, 5, 0) from the parent is
  // unaffected by the yaw and halved by the scale to 2.5.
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

  // With true the world pose is kept and the local one recomputed: x becomes 1 - 5 = -4.
  item->GetTransform().SetParent(&a->GetTransform(), true);
  ExpectNear(item->GetTransform().Position(), {1, 1, 1});
  ExpectNear(item->GetTransform().LocalPosition(), {-4, 1, 1});

  // With false the local position is kept, and since b sits at the origin the world position
  // becomes the same (-4, 1, 1).
  item->GetTransform().SetParent(&b->GetTransform(), false);
  ExpectNear(item->GetTransform().LocalPosition(), {-4, 1, 1});
  ExpectNear(item->GetTransform().Position(), {-4, 1, 1});

  // A parent cannot become its own descendant's child.
  b->GetTransform().SetParent(&item->GetTransform());
  // The item already hangs under b, so the call would close a loop; it leaves b at the root.
  EXPECT_EQ(b->GetTransform().Parent(), nullptr);
}

TEST(TransformTest, FindsByPathAndNameAndTag) {
  World world;
  GameObject* root = world.CreateGameObject("Root");
  GameObject* arm = world.CreateGameObject("Arm", &root->GetTransform());
  GameObject* hand = world.CreateGameObject("Hand", &arm->GetTransform());
  hand->SetTag("Player");
  EXPECT_EQ(root->GetTransform().Find("Arm/Hand"), &hand->GetTransform());
  EXPECT_EQ(root->GetTransform().Find("Arm/Foot"), nullptr);
  EXPECT_EQ(GameObject::Find("Root/Arm/Hand"), hand);
  EXPECT_EQ(GameObject::Find("Hand"), hand);
  EXPECT_EQ(GameObject::FindWithTag("Player"), hand);
  EXPECT_EQ(hand->GetTransform().Path(), "Root/Arm/Hand");
  arm->SetActive(false);
  EXPECT_EQ(GameObject::Find("Hand"), nullptr);  // only active objects are found
  // A path search from a transform ignores activity, unlike the global lookup by name.
  EXPECT_EQ(root->GetTransform().Find("Arm/Hand"), &hand->GetTransform());
}

struct Marker : Behaviour {};
struct OtherMarker : Behaviour {};

TEST(TransformTest, ComponentQueriesRespectActivity) {
  World world;
  GameObject* root = world.CreateGameObject("Root");
  GameObject* child = world.CreateGameObject("Child", &root->GetTransform());
  auto* marker = child->AddComponent<Marker>();
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
  // The search upwards starts at the object itself, so the child's own Transform wins over the
  // root's.
  EXPECT_EQ(child->GetComponentInParent<Transform>(), &child->GetTransform());
  EXPECT_EQ(world.FindObjectOfType<Marker>(), marker);
  EXPECT_EQ(world.FindObjectOfType<OtherMarker>(), nullptr);
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Marker>(true), marker);
}

}  // namespace
}  // namespace Velmora::Tests
