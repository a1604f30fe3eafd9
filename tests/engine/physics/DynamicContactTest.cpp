// Collision contacts of dynamic bodies: when they begin and end against the
// poses a step ended with, also when the game moves a side or a body changes
// kind between steps.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/PhysicsWorld.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

struct DynamicContactCase {
  const char* name;
  // Builds the scene and plays it, noting what the test should see between the steps.
  std::function<void(World&, Journal&)> play;
  std::vector<std::string> expected;
};

// A unit box resting on the floor (its top at y = 0), in contact from the first step.
GameObject* RestingBox(World& world, Journal& journal, const std::string& name, Vector3 position) {
  GameObject* box = MakeBox(world, name, position, {1, 1, 1});
  AddBody(*box, false);
  Record(*box, journal);
  return box;
}

GameObject* Floor(World& world) { return MakeBox(world, "Floor", {0, -0.5F, 0}, {20, 1, 20}); }

// A box at rest on the floor for ten steps, then the box or the floor put far off by the game.
void RestThenMoveAway(World& world, Journal& journal, bool moveTheFloor) {
  GameObject* floor = Floor(world);
  GameObject* box = RestingBox(world, journal, "Box", {0, 0.5F, 0});
  StepFrames(world, 10);
  journal.Add("--");
  if (moveTheFloor)
    floor->GetTransform().SetPosition({50, -0.5F, 0});
  else
    box->GetTransform().SetPosition({0, 5, 0});
  world.Step(kFixedStep);
  journal.Add("--");
}

const std::vector<DynamicContactCase>& Cases() {
  static const std::vector<DynamicContactCase> cases = {
      {"BoxesStackedOnTheFloorTouchFromTheFirstStep",
       [](World& world, Journal& journal) {
         Floor(world);
         RestingBox(world, journal, "Lower", {0, 0.5F, 0});
         RestingBox(world, journal, "Upper", {0, 1.5F, 0});
         StepFrames(world, 30);
       },
       {"Lower hit Floor", "Lower hit Upper", "Upper hit Lower"}},
      {"ABoxLiftedByTheGameLeavesTheFloorAtTheNextStep",
       [](World& world, Journal& journal) { RestThenMoveAway(world, journal, false); },
       {"Box hit Floor", "--", "Box left Floor", "--"}},
      {"AFloorMovedAwayByTheGameEndsTheContactAtTheNextStep",
       [](World& world, Journal& journal) { RestThenMoveAway(world, journal, true); },
       {"Box hit Floor", "--", "Box left Floor", "--"}},
      {"ABoxTurnedKinematicOnTheFloorKeepsItsContact",
       [](World& world, Journal& journal) {
         Floor(world);
         GameObject* box = RestingBox(world, journal, "Box", {0, 0.5F, 0});
         StepFrames(world, 10);
         journal.Add("--");
         box->GetComponent<Rigidbody>()->SetIsKinematic(true);
         StepFrames(world, 5);
         journal.Add("--");
         box->GetComponent<Rigidbody>()->SetIsKinematic(false);
         StepFrames(world, 5);
       },
       {"Box hit Floor", "--", "--"}},
      {"TheCollidersOfABodyOfTwoPartsEachTouchTheFloor",
       [](World& world, Journal& journal) {
         Floor(world);
         GameObject* cart = world.CreateGameObject("Cart");
         cart->GetTransform().SetPosition({0, 0.5F, 0});
         AddBody(*cart, false);
         for (float x : {-1.0F, 1.0F}) {
           GameObject* wheel = MakeBox(world, x < 0 ? "Left" : "Right", {x, 0.5F, 0}, {1, 1, 1});
           wheel->GetTransform().SetParent(&cart->GetTransform());
           Record(*wheel, journal);
         }
         StepFrames(world, 20);
       },
       {"Left hit Floor", "Right hit Floor"}},
  };
  return cases;
}

class DynamicContactTest : public ::testing::TestWithParam<DynamicContactCase> {};

TEST_P(DynamicContactTest, ReportsExactlyTheseEvents) {
  World world;
  Journal journal;
  GetParam().play(world, journal);
  EXPECT_EQ(journal.lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DynamicContactTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A falling ball is heard hitting the floor in the step whose end pose first brings it within
// the contact offset, not a step later: the gap at the end of each step decides.
TEST(DynamicContactTest, AFallingBallHitsTheFloorInTheStepThatBringsItThere) {
  World world;
  Journal journal;
  Floor(world);
  GameObject* ball = MakeSphere(world, "Ball", {0, 2, 0}, 0.5F);
  AddBody(*ball, false);
  Record(*ball, journal);
  std::vector<float> gaps;  // bottom of the ball over the floor's top, after each step
  int hitStep = -1;
  for (int step = 0; step < 60 && hitStep < 0; ++step) {
    world.Step(kFixedStep);
    gaps.push_back(ball->GetTransform().Position().y - 0.5F);
    if (!journal.lines.empty()) hitStep = step;
  }
  ASSERT_GT(hitStep, 0) << "the ball never hit the floor";
  EXPECT_EQ(journal.lines, std::vector<std::string>{"Ball hit Floor"});
  EXPECT_LE(gaps[static_cast<size_t>(hitStep)], PhysicsWorld::ContactOffset + 1e-4F);
  EXPECT_GT(gaps[static_cast<size_t>(hitStep - 1)], PhysicsWorld::ContactOffset - 1e-4F);
}

}  // namespace
}  // namespace Velmora::Tests
