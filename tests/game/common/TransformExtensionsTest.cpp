// The transform helpers: one-component setters, clearing children, and the
// depth-first name search that finds bones in a loaded model.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/TransformExtensions.h"
#include "tests/common/LogCapture.h"

namespace Velmora::Tests {
namespace {

using Engine::Transform;
using Engine::Vector3;
using T = TransformExtensions;

// Builds small hierarchies in a fresh world for each test and reads them back after every helper
// call. The setter tests work on one transform whose state carries over from step to step, so
// their order matters. Destruction only shows after the world has been stepped, whereas the name
// search is lazy: it walks the hierarchy while its iterator advances, and Names drains it into a
// list in visiting order.
class TransformExtensionsTest : public ::testing::Test {
 protected:
  Transform& Make(const std::string& name, Transform* parent = nullptr) {
    return world.CreateGameObject(name, parent)->GetTransform();
  }
  static std::vector<std::string> Names(const TransformSearch& search) {
    std::vector<std::string> names;
    for (Transform* t : search) names.push_back(t->GetGameObject().Name());
    return names;
  }
  Engine::World world;
};

// Compares with a small tolerance because world positions and Euler angles come out of float
// arithmetic and need not be bit-exact.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4F);
  EXPECT_NEAR(a.y, b.y, 1e-4F);
  EXPECT_NEAR(a.z, b.z, 1e-4F);
}

TEST_F(TransformExtensionsTest, OneComponentSettersKeepTheOtherTwo) {
  // Under a moved and scaled parent, so that world and local values differ.
  Transform& parent = Make("Parent");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& t = Make("Child", &parent);
  T::SetPosition(t, 0, 2, 4);
  // Local is world minus the parent's position, divided by its scale: (0 - 10) / 2 = -5, 2 / 2 =
  // 1, 4 / 2 = 2.
  ExpectNear(t.LocalPosition(), {-5, 1, 2});

  enum class Read { World, Local, Scale };
  struct Case {
    const char* name;
    void (*set)(Transform&, float);
    float value;
    Read read;
    Vector3 expected;
  };
  // The rows build on one another and cannot be reordered. After the three world rows the child is
  // at world (12, 6, -2), which is local (1, 3, -1) under this parent; setting local x to 3 then
  // gives (3, 3, -1). The scale rows start from the child's own (1, 1, 1), not from the parent's
  // 2.
  const std::vector<Case> cases = {
      {"world x", &T::SetPositionX, 12, Read::World, {12, 2, 4}},
      {"world y", &T::SetPositionY, 6, Read::World, {12, 6, 4}},
      {"world z", &T::SetPositionZ, -2, Read::World, {12, 6, -2}},
      {"local x", &T::SetLocalPositionX, 3, Read::Local, {3, 3, -1}},
      {"local y", &T::SetLocalPositionY, 0, Read::Local, {3, 0, -1}},
      {"local z", &T::SetLocalPositionZ, 5, Read::Local, {3, 0, 5}},
      {"scale x", &T::SetLocalScaleX, 3, Read::Scale, {3, 1, 1}},
      {"scale y", &T::SetLocalScaleY, 0.5F, Read::Scale, {3, 0.5F, 1}},
      {"scale z", &T::SetLocalScaleZ, 2, Read::Scale, {3, 0.5F, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(t, c.value);
    ExpectNear(c.read == Read::World   ? t.Position()
               : c.read == Read::Local ? t.LocalPosition()
                                       : t.LocalScale(),
               c.expected);
  }
  T::SetLocalPosition(t, 1, 2, 3);
  ExpectNear(t.LocalPosition(), {1, 2, 3});
  T::SetLocalScale(t, 4, 5, 6);
  ExpectNear(t.LocalScale(), {4, 5, 6});
}

TEST_F(TransformExtensionsTest, OneEulerAngleChangesAndTheOthersStay) {
  Transform& t = Make("Turned");
  T::SetLocalRotation(t, 10, 20, 30);
  ExpectNear(t.LocalEulerAngles(), {10, 20, 30});
  T::SetLocalRotationY(t, 90);
  ExpectNear(t.LocalEulerAngles(), {10, 90, 30});
  T::SetLocalRotationX(t, -15);
  // Angles read back in the range from 0 up to 360, so -15 comes out as 360 - 15 = 345.
  ExpectNear(t.LocalEulerAngles(), {345, 90, 30});
  T::SetLocalRotationZ(t, 0);
  ExpectNear(t.LocalEulerAngles(), {345, 90, 0});
}

TEST_F(TransformExtensionsTest, ResetAndDestroyChildrenOrSiblings) {
  Transform& root = Make("Root");
  Transform& a = Make("A", &root);
  Make("B", &root);
  Make("C", &root);
  Make("A1", &a);
  a.SetLocalPosition({1, 2, 3});
  a.SetLocalEulerAngles({0, 45, 0});
  a.SetLocalScale({2, 2, 2});
  T::ResetTransform(a);
  ExpectNear(a.LocalPosition(), {0, 0, 0});
  ExpectNear(a.LocalEulerAngles(), {0, 0, 0});
  ExpectNear(a.LocalScale(), {1, 1, 1});

  T::DestroyAllSiblings(a);
  EXPECT_EQ(root.ChildCount(), 3) << "destruction waits for the end of the frame";
  // The destroyed siblings leave the child list only when the frame ends, so the count of 1 below
  // needs this step.
  world.Step(1.0F / 60.0F);
  ASSERT_EQ(root.ChildCount(), 1);
  EXPECT_EQ(root.GetChild(0), &a);
  EXPECT_EQ(a.ChildCount(), 1) << "its own children stay";
  T::DestroyAllSiblings(root);  // no parent: nothing
  // This takes A as well, and its child A1 with it, so a must not be used after the next step.
  T::DestroyAllChildren(root);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(root.ChildCount(), 0);
  EXPECT_FALSE(root.GetGameObject().IsDestroyed());
}

TEST_F(TransformExtensionsTest, FindRecursivelyGoesDepthFirstInChildOrder) {
  Transform& model = Make("Model");
  Transform& a = Make("Arm_A", &model);
  // Does not match "^Arm" itself but has a child that does, so the search has to go on below a
  // name it rejects.
  Transform& other = Make("Other", &a);
  Make("Arm_A1", &other);
  Make("Arm_B", &model);
  Make("Leg", &model);
  // Arm_A1 comes before Arm_B although it lies deeper, because the whole branch of Arm_A is
  // finished before its next sibling.
  EXPECT_EQ(Names(T::FindRecursively(model, "^Arm")), (std::vector<std::string>{"Arm_A", "Arm_A1", "Arm_B"}));
  EXPECT_EQ(Names(T::FindRecursively(model, "A1$")), (std::vector<std::string>{"Arm_A1"}));
  EXPECT_EQ(Names(T::FindRecursively(model, "Model")), std::vector<std::string>{})
      << "the transform itself is not a descendant";
  EXPECT_EQ(Names(T::FindRecursively(model, "")).size(), 5U) << "an empty pattern matches every name";
  EXPECT_EQ(Names(T::FindRecursively(model, "nothing")), std::vector<std::string>{});
  // Must exist before the search is made, so that the message about the unclosed bracket is
  // caught. A bad pattern ends in an empty result, not in an exception.
  LogCapture log;
  EXPECT_EQ(Names(T::FindRecursively(model, "Arm[")), std::vector<std::string>{});
  EXPECT_TRUE(log.Contains("not a valid name pattern"));
}

TEST_F(TransformExtensionsTest, TheSearchWalksAsItIsReadAndSeesChildrenAddedMeanwhile) {
  Transform& model = Make("Model");
  Transform& skin = Make("Skin", &model);
  Transform& hand = Make("RightHand", &skin);
  EXPECT_EQ(T::FindRecursively(model, "RightHand").First(), &hand);

  auto search = T::FindRecursively(model, "Hand|Extra");
  auto it = search.begin();
  EXPECT_EQ(*it, &hand);
  // Extra joins the end of the model's children, which the walk has not finished, and LeftHand
  // goes below the match the iterator stands on. Both still lie ahead, so both must turn up; a
  // search that gathered its results up front would miss them.
  Make("Extra", &model);  // added after the first match was read
  Make("LeftHand", &hand);
  ++it;
  ASSERT_NE(it, search.end());
  // LeftHand comes first although it was added last, since the walk goes down into the current
  // match before it returns to the model's other children.
  EXPECT_EQ((*it)->GetGameObject().Name(), "LeftHand");
  ++it;
  ASSERT_NE(it, search.end());
  EXPECT_EQ((*it)->GetGameObject().Name(), "Extra");
  ++it;
  EXPECT_EQ(it, search.end());
}

}  // namespace
}  // namespace Velmora::Tests
