// Contacts of any object as streams.
#include <gtest/gtest.h>

#include "engine/physics/ContactStreams.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

TEST(ContactStreamsTest, TriggerStreamsCarryTheOtherColliderAndCompleteWithTheObject) {
  World world;
  GameObject* zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* visitor = MakeSphere(world, "Visitor", {0, 0, -5}, 0.5F);
  AddBody(*visitor, true);
  std::vector<std::string> heard;
  bool completed = false;
  OnTriggerEnterAsObservable(*zone).Subscribe([&](Collider* c) { heard.push_back("enter " + c->Name()); },
                                              [&] { completed = true; });
  Disposable exits =
      OnTriggerExitAsObservable(*zone).Subscribe([&](Collider* c) { heard.push_back("exit " + c->Name()); });

  visitor->GetTransform().SetPosition({0, 0, 0});
  world.Step(kFixedStep);
  // The exit stream is dropped before the visitor leaves, so its handler stays silent and the list
  // below holds the enter alone.
  exits.Dispose();
  visitor->GetTransform().SetPosition({0, 0, 5});
  world.Step(kFixedStep);
  EXPECT_EQ(heard, std::vector<std::string>{"enter Visitor"});

  world.Destroy(zone);
  // Completion is checked after one more step, so it does not have to come from inside Destroy.
  world.Step(kFixedStep);
  EXPECT_TRUE(completed);
}

TEST(ContactStreamsTest, CollisionStreamsSeeTheCollisionFromTheObjectsSide) {
  World world;
  GameObject* floor = MakeBox(world, "Floor", {0, -0.5F, 0}, {10, 1, 10});
  GameObject* ball = MakeSphere(world, "Ball", {0, 1, 0}, 0.5F);
  AddBody(*ball, false);
  std::vector<std::string> heard;
  // The subscription is on the floor, so the collision names the other object, the ball, and the
  // normal points down, away from it.
  OnCollisionEnterAsObservable(*floor).Subscribe([&](const Collision& c) {
    heard.push_back(c.GetGameObject().Name());
    EXPECT_LT(c.GetContact(0).normal.y, -0.99F);  // from the ball down into the floor
  });
  // The ball's underside starts 0.5 above the floor's top at y = 0. The steps go on after it
  // lands, and the single entry shows that lasting contact is not reported as a new enter.
  for (int i = 0; i < 60; ++i) world.Step(kFixedStep);
  EXPECT_EQ(heard, std::vector<std::string>{"Ball"});
}

}  // namespace
}  // namespace Velmora::Tests
