// A trigger carried by a kinematic body and moved by the game every frame
// (a thrown object): it meets what it passes, however fast, in the order of
// its path, and it can be turned into a falling solid where it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/ContactStreams.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

constexpr float kFrame = 1.0F / 60.0F;

// Moves its object along +z by `speed` world units a second, in Update.
class Flyer : public Behaviour {
 public:
  float speed = 0.0F;
  void Update() override { GetTransform().Translate({0.0F, 0.0F, speed * kFrame}, true); }
};

struct Thrown {
  GameObject* carrier = nullptr;
  GameObject* model = nullptr;
};

// A carrier without a body, its child model a small kinematic trigger sphere.
Thrown Throw(World& world, float speed) {
  Thrown t;
  t.carrier = world.CreateGameObject("Carrier");
  t.carrier->AddComponent<Flyer>()->speed = speed;
  t.model = MakeSphere(world, "Model", {0, 0, 0}, 0.1F, true);
  t.model->GetTransform().SetParent(&t.carrier->GetTransform(), false);
  AddBody(*t.model, true);
  return t;
}

struct SweepCase {
  const char* name;
  float speed;  // units a second; a frame moves speed / 60
  std::vector<float> wallsAt;
  int frames;
  std::vector<std::string> expected;
};

class MovedTriggerSweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(MovedTriggerSweepTest, AnotherObjectHearsEveryWallOnThePathInOrder) {
  const SweepCase& c = GetParam();
  World world;
  // Made from the far end, so that creation order cannot give the path order.
  for (size_t i = c.wallsAt.size(); i-- > 0;)
    MakeBox(world, "Wall" + std::to_string(i + 1), {0, 0, c.wallsAt[i]}, {3, 3, 0.02F});
  Thrown thrown = Throw(world, c.speed);
  std::vector<std::string> heard;
  // The listener is not on the model: another object watches its entries.
  OnTriggerEnterAsObservable(*thrown.model).Subscribe([&](Collider* other) { heard.push_back(other->Name()); });
  for (int i = 0; i < c.frames; ++i) world.Step(kFrame);
  EXPECT_EQ(heard, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovedTriggerSweepTest,
    ::testing::Values(SweepCase{"SlowThroughAThinWall", 2.0F, {1.0F}, 60, {"Wall1"}},
                      // 1 unit a frame: each frame starts and ends far from the 0.02 wall.
                      SweepCase{"FastOverAThinWallInOneFrame", 60.0F, {1.5F}, 3, {"Wall1"}},
                      // 1.5 units a frame: the step that sweeps from 3 to 4.5 meets both walls, the nearer first.
                      SweepCase{"TwoWallsInOneStepInPathOrder", 90.0F, {3.3F, 4.2F}, 4, {"Wall1", "Wall2"}},
                      SweepCase{"ShortOfTheWallHearsNothing", 2.0F, {3.0F}, 60, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MovedTriggerTest, AModelDetachedAndMadeASolidFallingBodyKeepsItsPoseThenFallsAndLands) {
  World world;
  GameObject* floor = MakeBox(world, "Floor", {0, -2.5F, 3}, {10, 1, 10});
  Thrown thrown = Throw(world, 3.0F);
  thrown.model->GetTransform().SetLocalEulerAngles({0, 30, 0});
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  Transform& model = thrown.model->GetTransform();
  model.SetParent(nullptr, true);
  const Vector3 where = model.Position();
  const Quaternion turned = model.Rotation();
  thrown.model->GetComponent<Collider>()->SetIsTrigger(false);
  auto* body = thrown.model->GetComponent<Rigidbody>();
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
  world.Destroy(thrown.carrier);
  std::vector<std::string> landed;
  OnCollisionEnterAsObservable(*floor).Subscribe(
      [&](const Collision& c) { landed.push_back(c.GetGameObject().Name()); });

  world.Step(kFrame);
  EXPECT_NEAR(model.Position().x, where.x, 1e-4F);
  EXPECT_NEAR(model.Position().z, where.z, 1e-4F);
  EXPECT_NEAR(model.Position().y, where.y, 0.01F);  // one step of gravity at most
  EXPECT_LT(AngleBetween(model.Rotation(), turned), 0.5F);

  for (int i = 0; i < 120; ++i) world.Step(kFrame);
  EXPECT_EQ(landed, std::vector<std::string>{"Model"});
  EXPECT_NEAR(model.Position().y, -1.9F, 0.05F);  // resting on the floor's top (-2), radius 0.1
}

}  // namespace
}  // namespace Velmora::Tests
