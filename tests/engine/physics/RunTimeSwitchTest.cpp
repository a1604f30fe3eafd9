// Switching a collider's trigger flag or box size, or a body's kinematic flag
// or gravity, while the game runs takes effect at the next physics step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Every test builds its own World, lets the physics run under the first settings, changes one or
// more of them through the component setters between steps, and looks again after one further
// step. Contacts are read from a Journal that is never cleared, so a comparison covers the whole
// history; motion is read from the transform or the body's velocity.
TEST(RunTimeSwitchTest, AGrownBoxMeetsWhatItNowReachesAtTheNextStep) {
  World world;
  Journal journal;
  GameObject* probe = MakeBox(world, "Probe", {0, 0, 0}, {1, 1, 1}, true);
  AddBody(*probe, true);
  Record(*probe, journal);
  MakeBox(world, "Wall", {2, 0, 0}, {1, 1, 1});
  StepFrames(world, 3);
  EXPECT_TRUE(journal.lines.empty());
  probe->GetComponent<BoxCollider>()->SetSize({3.5F, 1, 1});  // now reaches x = 1.75, the wall starts at 1.5
  StepFrames(world, 1);
  EXPECT_EQ(journal.lines, std::vector<std::string>{"Probe enter Wall"});
  // Back to a reach of x = 0.5, a full unit short of the wall, so the contact has to end without
  // either object moving.
  probe->GetComponent<BoxCollider>()->SetSize({1, 1, 1});
  StepFrames(world, 1);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Probe enter Wall", "Probe exit Wall"}));
}

TEST(RunTimeSwitchTest, AKinematicTriggerMadeSolidAndDynamicFallsUnderGravityOnlyWhenItIsOn) {
  struct Case {
    const char* what;
    bool gravity;
    bool falls;
  };
  // The gravity-off row is the control: the same switch to a solid dynamic body must not move the
  // car by itself.
  for (const Case c : {Case{"gravity on", true, true}, Case{"gravity off", false, false}}) {
    World world;
    GameObject* car = MakeBox(world, "Car", {0, 5, 0}, {1, 1, 1}, true);
    Rigidbody* body = AddBody(*car, true);
    StepFrames(world, 5);
    EXPECT_FLOAT_EQ(car->GetTransform().Position().y, 5.0F) << c.what;
    car->GetComponent<BoxCollider>()->SetIsTrigger(false);
    body->SetIsKinematic(false);
    body->SetUseGravity(c.gravity);
    StepFrames(world, 1);
    EXPECT_EQ(car->GetTransform().Position().y < 5.0F, c.falls) << c.what;
    StepFrames(world, 40);  // 0.8 s more: about 3 down under gravity
    // With gravity the car is near y = 2 by now, well under the 4.0 limit; without it, it still
    // stands at 5.
    EXPECT_EQ(car->GetTransform().Position().y < 4.0F, c.falls) << c.what;
  }
}

TEST(RunTimeSwitchTest, GravitySwitchedOffMidFallStopsTheAccelerationAtTheNextStep) {
  World world;
  GameObject* ball = MakeSphere(world, "Ball", {0, 10, 0}, 0.5F);
  Rigidbody* body = AddBody(*ball, false);
  StepFrames(world, 10);
  body->SetUseGravity(false);
  // The speed is sampled one step after the switch, once it has taken effect, so the next ten
  // steps must leave it unchanged.
  StepFrames(world, 1);
  const float before = body->Velocity().y;
  StepFrames(world, 10);
  // Proves the ball was really falling; a ball that never moved would pass the equality below with
  // 0 and 0.
  EXPECT_LT(before, 0.0F);
  EXPECT_NEAR(body->Velocity().y, before, 1e-3F);
}

}  // namespace
}  // namespace Velmora::Tests
