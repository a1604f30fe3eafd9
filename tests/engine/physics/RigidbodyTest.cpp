// Bodies under gravity, impulses, constraints, switching kinematic and the
// two-way link between a body and its transform.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Drives bodies through a real physics world and compares the outcome with figures worked out by
// hand from sizes, masses and the 0.02 s step. A test builds its objects with the shared helpers,
// adds a body, changes it through the body or its transform, steps the world and reads back the
// transform, the velocity or the journal. An impulse shows in the velocity at once, while
// positions and continuous forces need a step first. Tests of exact motion switch gravity off
// before they make their objects. Each test has its own world, so no state passes between them.
TEST(RigidbodyTest, ABodyOnABoxThatIsMovedAwayFallsAndLandsOnTheFloor) {
  World world;
  Journal journal;
  MakeBox(world, "Floor", {0, -5, 0}, {20, 1, 20});
  GameObject* shelf = MakeBox(world, "Shelf", {0, 0, 0}, {2, 1, 2});
  GameObject* ball = MakeSphere(world, "Ball", {0, 1.5F, 0}, 0.5F);
  AddBody(*ball, false);
  Record(*ball, journal);

  // The ball's underside starts at 1.0, half a unit above the shelf, so it lands early and has the
  // rest of the 2 s to settle. The single journal line also shows that a resting contact is not
  // reported again and that no bounce breaks it.
  StepFrames(world, 100);
  EXPECT_NEAR(ball->GetTransform().Position().y, 1.0F, 0.05F);  // resting on the shelf's top at 0.5
  EXPECT_EQ(journal.lines, std::vector<std::string>{"Ball hit Shelf"});

  // The shelf has no body, so moving its transform alone must end the contact and let a ball that
  // has come to rest fall again.
  shelf->GetTransform().SetPosition({10, 0, 10});
  StepFrames(world, 10);
  EXPECT_LT(ball->GetTransform().Position().y, 0.85F);  // 0.2 s of free fall: about 0.2 down
  StepFrames(world, 150);
  EXPECT_NEAR(ball->GetTransform().Position().y, -4.0F, 0.05F);  // on the floor's top at -4.5
  EXPECT_NEAR(ball->GetTransform().Position().x, 0.0F, 0.01F);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Ball hit Shelf", "Ball left Shelf", "Ball hit Floor"}));
}

TEST(RigidbodyTest, CollisionReportsPointNormalAndRelativeVelocity) {
  World world;
  MakeBox(world, "Floor", {0, -0.5F, 0}, {10, 1, 10});
  GameObject* ball = MakeSphere(world, "Ball", {0, 2, 0}, 0.5F);
  AddBody(*ball, false);
  struct Catcher : Behaviour {
    // Kept by value, because the checks run long after the callback, and kept just once, because a
    // later bounce would replace the impact speed.
    std::optional<Collision> first;
    void OnCollisionEnter(const Collision& c) override {
      if (!first) first = c;
    }
  };
  auto* catcher = ball->AddComponent<Catcher>();
  StepFrames(world, 60);
  ASSERT_TRUE(catcher->first.has_value());
  const Collision& c = *catcher->first;
  EXPECT_EQ(c.GetGameObject().Name(), "Floor");
  EXPECT_EQ(c.GetRigidbody(), nullptr);
  ASSERT_GT(c.ContactCount(), 0);
  EXPECT_NEAR(c.GetContact(0).point.y, 0.0F, 0.05F);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1.0F, 1e-3F);  // from the floor towards the ball
  // Falling 1.5 units gives a speed of about 5.4. The value is the floor's velocity minus the
  // ball's, 0 - (-5.4) = +5.4, so the limit of 3 leaves room while still catching a wrong sign.
  EXPECT_GT(c.RelativeVelocity().y, 3.0F);             // the floor rises to meet the falling ball
}

TEST(RigidbodyTest, AnImpulseAtAPointGivesTheVelocityAndSpinOfTheFormulas) {
  World world;
  world.GetSystem<PhysicsWorld>().SetGravity({0, 0, 0});
  GameObject* ball = MakeSphere(world, "Ball", {0, 0, 0}, 0.5F);
  Rigidbody* body = AddBody(*ball, false, 2.0F);
  // Damping would take some of the spin during the step below, where the rotation is measured.
  body->SetAngularDrag(0.0F);
  // J = (0, 0, 4) at r = (0, 0.5, 0): v = J / m; w = I^-1 (r x J) with I = 2/5 m r^2 = 0.2.
  body->AddForceAtPosition({0, 0, 4}, {0, 0.5F, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body->Velocity().z, 2.0F, 1e-4F);
  EXPECT_NEAR(body->AngularVelocity().x, 10.0F, 1e-3F);
  EXPECT_NEAR(body->AngularVelocity().y, 0.0F, 1e-4F);
  world.Step(kFixedStep);
  EXPECT_NEAR(ball->GetTransform().Position().z, 2.0F * kFixedStep, 1e-4F);
  EXPECT_GT(QuaternionToEuler(ball->GetTransform().Rotation()).x, 5.0F);  // 10 rad/s for 0.02 s = 11.5 degrees
}

// Impulse and VelocityChange show at once; Force and Acceleration count once a step gives them a
// duration. For 4 units on 2 kg that makes 4 / 2 = 2, 4, 4 / 2 * 0.02 = 0.04 and 4 * 0.02 = 0.08.
TEST(RigidbodyTest, ForceModesScaleByMassAsNamed) {
  struct ModeCase {
    ForceMode mode;
    float expectedVelocity;  // after applying 4 units to a 2 kg body, before or after one 0.02 s step
    bool afterStep;
  };
  const ModeCase cases[] = {{ForceMode::Impulse, 2.0F, false},
                            {ForceMode::VelocityChange, 4.0F, false},
                            {ForceMode::Force, 4.0F / 2.0F * kFixedStep, true},
                            {ForceMode::Acceleration, 4.0F * kFixedStep, true}};
  for (const auto& c : cases) {
    // A new world for each mode, so that the velocity left by one cannot add to the next.
    World world;
    world.GetSystem<PhysicsWorld>().SetGravity({0, 0, 0});
    GameObject* ball = MakeSphere(world, "Ball", {0, 0, 0}, 0.5F);
    Rigidbody* body = AddBody(*ball, false, 2.0F);
    body->AddForce({4, 0, 0}, c.mode);
    if (c.afterStep) world.Step(kFixedStep);
    EXPECT_NEAR(body->Velocity().x, c.expectedVelocity, 1e-4F) << static_cast<int>(c.mode);
  }
}

TEST(RigidbodyTest, KinematicBodiesIgnoreForcesAndGravityAndFollowTheirTransform) {
  World world;
  GameObject* lift = MakeBox(world, "Lift", {0, 0, 0}, {1, 1, 1});
  Rigidbody* body = AddBody(*lift, true);
  body->AddForce({0, 100, 0}, ForceMode::Impulse);
  StepFrames(world, 10);
  // Compared exactly on purpose: a kinematic body is not integrated, so not even a rounding error
  // may creep into its position.
  EXPECT_EQ(lift->GetTransform().Position(), Vector3(0, 0, 0));
  lift->GetTransform().SetPosition({0, 3, 0});
  StepFrames(world, 10);
  EXPECT_EQ(lift->GetTransform().Position(), Vector3(0, 3, 0));
}

TEST(RigidbodyTest, AMovingKinematicBodyPushesADynamicOne) {
  World world;
  world.GetSystem<PhysicsWorld>().SetGravity({0, 0, 0});
  GameObject* pusher = MakeBox(world, "Pusher", {-2, 0, 0}, {1, 1, 1});
  AddBody(*pusher, true);
  GameObject* crate = MakeBox(world, "Crate", {0, 0, 0}, {1, 1, 1});
  Rigidbody* body = AddBody(*crate, false);
  // The faces start 1 unit apart, so contact comes after about 20 steps and the other 30 carry the
  // crate roughly 1.5 units. Small moves with a step after each give the pusher a speed that it
  // can pass on.
  for (int i = 0; i < 50; ++i) {
    pusher->GetTransform().Translate({0.05F, 0, 0}, true);  // 2.5 units per second
    world.Step(kFixedStep);
  }
  EXPECT_GT(crate->GetTransform().Position().x, 0.9F);
  EXPECT_GT(body->Velocity().x, 1.0F);
  EXPECT_NEAR(pusher->GetTransform().Position().x, 0.5F, 1e-4F);  // the pusher goes where it is put
}

TEST(RigidbodyTest, SwitchingKinematicWhileRunningDropsTheBodyAndFreezesItAgain) {
  World world;
  GameObject* crate = MakeBox(world, "Crate", {0, 5, 0}, {1, 1, 1});
  Rigidbody* body = AddBody(*crate, true);
  StepFrames(world, 10);
  EXPECT_EQ(crate->GetTransform().Position().y, 5.0F);
  body->SetIsKinematic(false);
  StepFrames(world, 10);
  // Read back rather than calculated, since the freeze below has to hold the crate at exactly this
  // height and drop the speed it gained in 0.2 s of falling.
  const float fallen = crate->GetTransform().Position().y;
  EXPECT_LT(fallen, 4.9F);
  body->SetIsKinematic(true);
  StepFrames(world, 10);
  EXPECT_EQ(crate->GetTransform().Position().y, fallen);
}

TEST(RigidbodyTest, AKinematicBodyMadeDynamicTakesAnImpulseInTheSameFrame) {
  World world;
  world.GetSystem<PhysicsWorld>().SetGravity({0, 0, 0});
  GameObject* car = MakeBox(world, "Car", {0, 0, 0}, {1, 1, 1});
  Rigidbody* body = AddBody(*car, true);
  world.Step(kFixedStep);
  // No step runs between the switch and the impulse. If the change waited for the next step, the
  // impulse would meet a body that is still kinematic and be lost. The expected 10 corresponds to
  // a mass of 1.
  body->SetIsKinematic(false);
  body->AddForce({0, 10, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body->Velocity().y, 10.0F, 1e-4F);
}

TEST(RigidbodyTest, ConstraintsAndGravityFlagHoldTheBody) {
  World world;
  GameObject* slider = MakeSphere(world, "Slider", {0, 0, 0}, 0.5F);
  Rigidbody* body = AddBody(*slider, false);
  // Gravity stays on, so without the frozen Y the slider would drop about 1.2 units in 0.5 s. X
  // stays free, and 1 unit per second gives 0.5. The torque must have no effect at all.
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  body->SetVelocity({1, 0, 0});
  body->AddTorque({0, 0, 50}, ForceMode::Impulse);
  StepFrames(world, 25);
  EXPECT_NEAR(slider->GetTransform().Position().y, 0.0F, 1e-5F);
  EXPECT_NEAR(slider->GetTransform().Position().x, 0.5F, 0.01F);
  EXPECT_LT(AngleBetween(slider->GetTransform().Rotation(), QuaternionIdentity()), 1e-3F);

  // Placed at x = 5 so that the slider, which keeps moving and reaches about x = 1, cannot touch
  // it.
  GameObject* floater = MakeSphere(world, "Floater", {5, 0, 0}, 0.5F);
  AddBody(*floater, false)->SetUseGravity(false);
  StepFrames(world, 25);
  EXPECT_EQ(floater->GetTransform().Position(), Vector3(5, 0, 0));
}

TEST(RigidbodyTest, SettingThePositionTeleportsTheBodyAndKeepsItsVelocity) {
  World world;
  world.GetSystem<PhysicsWorld>().SetGravity({0, 0, 0});
  GameObject* ball = MakeSphere(world, "Ball", {0, 0, 0}, 0.5F);
  Rigidbody* body = AddBody(*ball, false);
  body->SetVelocity({1, 0, 0});
  world.Step(kFixedStep);
  // A teleport must not be taken for motion: the next step adds just 1 * 0.02 to the new position,
  // and the velocity stays 1 instead of reflecting the jump.
  body->SetPosition({10, 0, 0});
  world.Step(kFixedStep);
  EXPECT_NEAR(ball->GetTransform().Position().x, 10.0F + kFixedStep, 1e-4F);
  EXPECT_NEAR(body->Velocity().x, 1.0F, 1e-5F);
}

TEST(RigidbodyTest, IgnoredLayersLetABodyFallThrough) {
  World world;
  world.GetSystem<PhysicsWorld>().IgnoreLayerCollision(8, 9);
  GameObject* floor = MakeBox(world, "Floor", {0, -0.5F, 0}, {10, 1, 10});
  floor->SetLayer(9);
  GameObject* ball = MakeSphere(world, "Ball", {0, 1, 0}, 0.5F);
  ball->SetLayer(8);
  AddBody(*ball, false);
  // With contact, the ball would rest at y = 0.5; in 1.2 s of free fall it passes far below the
  // floor.
  StepFrames(world, 60);
  EXPECT_LT(ball->GetTransform().Position().y, -1.0F);
}

TEST(RigidbodyTest, ADisabledBodyLeavesTheSimulationAndComesBackWithItsMotion) {
  World world;
  world.GetSystem<PhysicsWorld>().SetGravity({0, 0, 0});
  GameObject* ball = MakeSphere(world, "Ball", {0, 0, 0}, 0.5F);
  Rigidbody* body = AddBody(*ball, false);
  body->SetVelocity({2, 0, 0});
  world.Step(kFixedStep);
  body->SetEnabled(false);
  StepFrames(world, 5);
  // Still 2 * 0.02 = 0.04 from the one step before disabling; the five steps while disabled add
  // nothing. After enabling, one step brings it to 0.08 without the velocity being set again.
  const float x = ball->GetTransform().Position().x;
  EXPECT_NEAR(x, 2.0F * kFixedStep, 1e-4F);
  body->SetEnabled(true);
  world.Step(kFixedStep);
  EXPECT_NEAR(ball->GetTransform().Position().x, x + 2.0F * kFixedStep, 1e-4F);
}

}  // namespace
}  // namespace Velmora::Tests
