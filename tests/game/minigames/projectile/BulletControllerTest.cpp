// The steerable projectile: its flight, its steering by swipes, the outcome
// of its first contact (and of nothing after it), and freezing it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/minigames/projectile/BulletController.h"
#include "game/minigames/projectile/IBulletTarget.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Sixty of these steps make one second, so a speed can be read directly as the distance flown in
// 60 frames.
constexpr float kFrame = 1.0F / 60.0F;

// Each axis is compared on its own. The default tolerance of a thousandth absorbs the rounding
// that adding up dozens of frame steps leaves behind.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A projectile as the scenes build it: the flying object, its model a small kinematic trigger.
struct Projectile {
  // These are plain pointers into the world and own nothing. The object is gone once the
  // projectile has resolved, so tests that look at it afterwards take an Engine::Ref before
  // stepping.
  GameObject* object = nullptr;
  GameObject* model = nullptr;
  BulletController* bullet = nullptr;
};

// Everything is set before the caller's first Step, so the controller's first frame already sees
// its speed, its sensibility and its model. The controller sits on the outer object while collider
// and body sit on the model, which is how the model can be let go on its own later.
Projectile MakeProjectile(Engine::World& world, float speed, float sensibility, Vector3 at = {0, 0, 0},
                          Vector3 euler = {0, 0, 0}) {
  Projectile p;
  p.object = world.CreateGameObject("Bullet");
  p.object->GetTransform().SetPosition(at);
  p.object->GetTransform().SetEulerAngles(euler);
  p.model = MakeSphere(world, "Model", at, 0.05F, true);
  p.model->GetTransform().SetParent(&p.object->GetTransform(), true);
  AddBody(*p.model, true);
  p.bullet = p.object->AddComponent<BulletController>();
  p.bullet->speed = speed;
  p.bullet->swipeSensibility = sensibility;
  p.bullet->model = &p.model->GetTransform();
  return p;
}

// --- flight

struct FlightCase {
  const char* name;
  float speed;
  Vector3 euler;
  // Flight time is frames times frameSeconds: 60 frames of 1/60 s and 30 frames of 1/30 s are both
  // one second, so both must cover the same distance.
  int frames;
  float frameSeconds;
  Vector3 expected;
};

class BulletFlightTest : public ::testing::TestWithParam<FlightCase> {};

TEST_P(BulletFlightTest, FliesAlongItsForwardAtItsSpeedInWorldUnitsASecond) {
  const FlightCase& c = GetParam();
  Engine::World world;
  Projectile p = MakeProjectile(world, c.speed, 0.1F, {0, 0, 0}, c.euler);
  for (int i = 0; i < c.frames; ++i) world.Step(c.frameSeconds);
  ExpectNear(p.object->GetTransform().Position(), c.expected);
}

// The forward at rest is +z. A yaw of 90 degrees turns it to +x, so speed 2 ends at x = 2 after a
// second; a pitch of -90 degrees turns it upwards, so speed 1 ends at y = 1.
INSTANTIATE_TEST_SUITE_P(Cases, BulletFlightTest,
                         ::testing::Values(FlightCase{"Straight", 2.0F, {0, 0, 0}, 60, kFrame, {0, 0, 2}},
                                           FlightCase{"Yawed", 2.0F, {0, 90, 0}, 60, kFrame, {2, 0, 0}},
                                           FlightCase{"Pitched", 1.0F, {-90, 0, 0}, 60, kFrame, {0, 1, 0}},
                                           FlightCase{"HalfTheFrames", 2.0F, {0, 0, 0}, 30, 1.0F / 30.0F, {0, 0, 2}},
                                           FlightCase{"StandingStill", 0.0F, {0, 0, 0}, 60, kFrame, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- steering: one frame's pointer input per entry

struct PointerFrame {
  enum Kind { Press, Move, Release, MoveAndRelease, Nothing } kind;
  // Screen position in pixels. It has no effect for Nothing, where no event is pushed at all.
  Vector2 at;
};

struct SteerCase {
  const char* name;
  std::vector<PointerFrame> frames;
  Vector3 euler;
  float frameSeconds;
  Vector3 expectedSteps;  // world offset in steps of the sensibility
};

class BulletSteeringTest : public ::testing::TestWithParam<SteerCase> {};

TEST_P(BulletSteeringTest, EveryFrameOfAMovingSwipeSteersOneStepInItsDirection) {
  const SteerCase& c = GetParam();
  Engine::World world;
  constexpr float step = 0.1F;
  // Speed 0 takes the flight out, so whatever offset is left at the end comes from steering alone.
  Projectile p = MakeProjectile(world, 0.0F, step, {0, 0, 0}, c.euler);
  // One frame without input comes first, so the controller has started before the first pointer
  // event arrives.
  world.Step(c.frameSeconds);  // started
  auto& input = world.GetSystem<Engine::Input>();
  for (const PointerFrame& f : c.frames) {
    switch (f.kind) {
      case PointerFrame::Press:
        input.PushPointerDown(f.at);
        break;
      case PointerFrame::Move:
        input.PushPointerMove(f.at);
        break;
      case PointerFrame::Release:
        input.PushPointerUp(f.at);
        break;
      // Both events go in before the single Step below, the move first, so the controller gets the
      // movement and the release within one frame.
      case PointerFrame::MoveAndRelease:
        input.PushPointerMove(f.at);
        input.PushPointerUp(f.at);
        break;
      case PointerFrame::Nothing:
        break;
    }
    world.Step(c.frameSeconds);
  }
  // The expectation is given in steps and scaled here: five steps of 0.1 to the right are an
  // offset of 0.5 on x.
  ExpectNear(p.object->GetTransform().Position(), c.expectedSteps * step);
}

using K = PointerFrame;
// Gives frames + 2 entries: the press, the still frames and the release, all at one point, so the
// pointer has no movement to steer by.
std::vector<PointerFrame> Hold(Vector2 at, int frames) {
  std::vector<PointerFrame> out{{K::Press, at}};
  for (int i = 0; i < frames; ++i) out.push_back({K::Nothing, at});
  out.push_back({K::Release, at});
  return out;
}
// The release repeats the position of the last move, so it adds no movement of its own: a swipe of
// 5 frames has 7 entries but is expected to steer exactly 5 steps.
std::vector<PointerFrame> Swipe(Vector2 from, Vector2 perFrame, int frames) {
  std::vector<PointerFrame> out{{K::Press, from}};
  for (int i = 1; i <= frames; ++i) out.push_back({K::Move, from + perFrame * static_cast<float>(i)});
  out.push_back({K::Release, from + perFrame * static_cast<float>(frames)});
  return out;
}

// A step has a fixed length whatever the pixels moved: (3, 4) has length 5 and so steers (0.6,
// 0.8), and 300 pixels a frame steer no further than 1. It does not grow with the frame time
// either: four moves at 1/30 s give four steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, BulletSteeringTest,
    ::testing::Values(
        SteerCase{"AStillHoldSteersNothing", Hold({100, 100}, 20), {0, 0, 0}, kFrame, {0, 0, 0}},
        SteerCase{"OnePixelAFrame", Swipe({100, 100}, {1, 0}, 5), {0, 0, 0}, kFrame, {5, 0, 0}},
        SteerCase{"ThreeHundredPixelsAFrameIsNoFaster", Swipe({100, 100}, {300, 0}, 5), {0, 0, 0}, kFrame, {5, 0, 0}},
        SteerCase{"OnlyTheDirectionCounts", Swipe({100, 100}, {3, 4}, 1), {0, 0, 0}, kFrame, {0.6F, 0.8F, 0}},
        SteerCase{"ThePressFrameSteersNothing", {{K::Press, {100, 100}}}, {0, 0, 0}, kFrame, {0, 0, 0}},
        SteerCase{"TheReleaseFrameStillSteersOnce",
                  {{K::Press, {100, 100}}, {K::MoveAndRelease, {100, 140}}, {K::Nothing, {100, 140}}},
                  {0, 0, 0},
                  kFrame,
                  {0, 1, 0}},
        SteerCase{"AMoveWithoutAPressSteersNothing",
                  {{K::Move, {100, 100}}, {K::Move, {200, 100}}},
                  {0, 0, 0},
                  kFrame,
                  {0, 0, 0}},
        SteerCase{"LongerFramesSteerTheSameStep", Swipe({100, 100}, {-2, 0}, 4), {0, 0, 0}, 1.0F / 30.0F, {-4, 0, 0}},
        // Yawed a quarter turn to the right, its own right is the world's back.
        SteerCase{"ScreenRightIsItsOwnRight", Swipe({100, 100}, {5, 0}, 3), {0, 90, 0}, kFrame, {0, 0, -3}}),
    [](const auto& info) { return std::string(info.param.name); });

// GoogleTest registers the parameterised suite with the prefix "Cases/", so this plain test can
// share its name without a clash.
TEST(BulletSteeringTest, AtTimeScaleZeroNeitherFlightNorSteeringMoveIt) {
  Engine::World world;
  Projectile p = MakeProjectile(world, 2.0F, 0.1F);
  world.Step(kFrame);
  auto& input = world.GetSystem<Engine::Input>();
  input.PushPointerDown({100, 100});
  world.Step(kFrame);
  // Taken after the press but before the pause, so it already includes the distance flown so far,
  // and everything below is measured from here.
  const Vector3 before = p.object->GetTransform().Position();
  // The exit panel stops the game while the finger is down and moving.
  Engine::Time::SetTimeScale(0.0F);
  // The finger travels from x = 100 to x = 200 during the pause. If that movement were stored up,
  // it would show as a sideways offset in the first frame after it.
  for (int i = 1; i <= 10; ++i) {
    input.PushPointerMove({100.0F + 10.0F * static_cast<float>(i), 100});
    world.Step(kFrame);
  }
  ExpectNear(p.object->GetTransform().Position(), before);
  // Going on from where the finger is now: the paused swipe leaves no step behind.
  Engine::Time::SetTimeScale(1.0F);
  world.Step(kFrame);
  // One frame at speed 2 covers 2/60, about 0.033 units. The first frame after the pause may show
  // this much on z and nothing on x.
  const float flown = 2.0F * kFrame;
  ExpectNear(p.object->GetTransform().Position(), before + Vector3(0, 0, flown));
  // From 200 to 300 is new movement, so this frame steers one step of 0.1 on x while the flight
  // adds its second frame on z.
  input.PushPointerMove({300, 100});
  world.Step(kFrame);
  ExpectNear(p.object->GetTransform().Position(), before + Vector3(0.1F, 0, 2 * flown));
}

TEST(BulletFreezeTest, ADisabledProjectileHangsStillAndFliesOnFromThereWhenEnabled) {
  Engine::World world;
  Projectile p = MakeProjectile(world, 3.0F, 0.1F);
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  // Only the component is disabled, not its object, so the object stays in the world and its
  // position can still be read.
  p.bullet->SetEnabled(false);
  const Vector3 frozen = p.object->GetTransform().Position();
  auto& input = world.GetSystem<Engine::Input>();
  input.PushPointerDown({10, 10});
  for (int i = 0; i < 30; ++i) {
    input.PushPointerMove({10.0F + static_cast<float>(i), 10});
    world.Step(kFrame);
  }
  // The finger is lifted while the controller is still disabled, so no held pointer is left to
  // steer with once it is enabled again.
  input.PushPointerUp({40, 10});
  world.Step(kFrame);
  ExpectNear(p.object->GetTransform().Position(), frozen);
  p.bullet->SetEnabled(true);
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  // 30 frames at speed 3 are half a second, or 1.5 units from the frozen position. A jump to make
  // up for the frozen time would add another 1.5 or so, and leftover steering would show on x.
  ExpectNear(p.object->GetTransform().Position(), frozen + Vector3(0, 0, 1.5F));
}

// --- outcome

// A wall that is also a reachable target, counting what reached it.
class CountingTarget final : public Engine::Behaviour, public IBulletTarget {
 public:
  // Holds one entry per call of Hit, so its size shows repeated calls and its content shows which
  // transform was handed over. Names are copied because the model itself may be destroyed
  // afterwards.
  std::vector<std::string> reached;
  void Hit(Engine::Transform& model) override { reached.push_back(model.Name()); }
};

// Collects the names of the colliders reported on each stream, in order of arrival. Comparing the
// whole lists catches a second report as well as a wrong one.
struct Outcome {
  std::vector<std::string> hits;
  std::vector<std::string> misses;
};

// Subscribes both outcome streams as the scenes do, on a projectile not yet flying.
Outcome& Watch(const BulletController& bullet, Outcome& outcome) {
  // The lambdas keep a reference to the outcome, so it has to stay in place for as long as the
  // projectile can still report.
  bullet.OnHitAsObservable().Subscribe([&outcome](Engine::Collider* c) { outcome.hits.push_back(c->Name()); });
  bullet.OnMissAsObservable().Subscribe([&outcome](Engine::Collider* c) { outcome.misses.push_back(c->Name()); });
  return outcome;
}

// The "ShootTarget" tag sets these boxes apart: the tests expect contact with one on the hit
// stream and contact with an untagged box on the miss stream.
GameObject* Lips(Engine::World& world, float z) {
  GameObject* lips = MakeBox(world, "Lips", {0, 0, z}, {1, 1, 0.05F}, true);
  lips->SetTag("ShootTarget");
  return lips;
}

struct OutcomeCase {
  const char* name;
  float speed;
  // Runs before the projectile is made, so the obstacles are in the world when it starts to fly.
  std::function<void(Engine::World&)> build;
  std::vector<std::string> hits;
  std::vector<std::string> misses;
};

class BulletOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(BulletOutcomeTest, TheFirstThingMetDecidesAndNothingAfterItCounts) {
  const OutcomeCase& c = GetParam();
  Engine::World world;
  c.build(world);
  Projectile p = MakeProjectile(world, c.speed, 0.1F);
  Outcome outcome;
  Watch(*p.bullet, outcome);
  // Four seconds at speed 2 would reach z = 8, well past the second obstacle at z = 2, so a
  // projectile that went on after its first contact would report that one too.
  for (int i = 0; i < 240; ++i) world.Step(kFrame);
  EXPECT_EQ(outcome.hits, c.hits);
  EXPECT_EQ(outcome.misses, c.misses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BulletOutcomeTest,
    ::testing::Values(OutcomeCase{"AWallBeforeTheLipsIsAMiss",
                                  2.0F,
                                  [](Engine::World& w) {
                                    MakeBox(w, "Wall", {0, 0, 1}, {2, 2, 0.1F});
                                    Lips(w, 2);
                                  },
                                  {},
                                  {"Wall"}},
                      OutcomeCase{"TheLipsBeforeAWallAreAHit",
                                  2.0F,
                                  [](Engine::World& w) {
                                    Lips(w, 1);
                                    MakeBox(w, "Wall", {0, 0, 2}, {2, 2, 0.1F});
                                  },
                                  {"Lips"},
                                  {}},
                      // 1.5 units a frame: one step passes the lips and the wall; the nearer counts.
                      OutcomeCase{"BothInOneStepTheNearerCounts",
                                  90.0F,
                                  [](Engine::World& w) {
                                    // At 1.5 units a frame the third step runs from z = 3 to 4.5
                                    // and so crosses 3.6 and 4.4 together. The farther box is made
                                    // first here and in the next case, so taking the first one
                                    // created would give the wrong answer in both.
                                    MakeBox(w, "Wall", {0, 0, 4.4F}, {2, 2, 0.05F});
                                    Lips(w, 3.6F);
                                  },
                                  {"Lips"},
                                  {}},
                      OutcomeCase{"BothInOneStepAWallNearerIsAMiss",
                                  90.0F,
                                  [](Engine::World& w) {
                                    Lips(w, 4.4F);
                                    MakeBox(w, "Wall", {0, 0, 3.6F}, {2, 2, 0.05F});
                                  },
                                  {},
                                  {"Wall"}},
                      OutcomeCase{"NothingOnThePathNothingHappens", 2.0F, [](Engine::World&) {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BulletOutcomeTest, AMissOnAReachableTargetTellsItAndDropsNothing) {
  Engine::World world;
  GameObject* area = MakeBox(world, "MissArea", {0, 0, 1}, {2, 2, 0.1F});
  auto* target = area->AddComponent<CountingTarget>();
  Projectile p = MakeProjectile(world, 2.0F, 0.1F);
  Outcome outcome;
  Watch(*p.bullet, outcome);
  // A Ref turns false once its object has been destroyed, while the raw pointers in p would
  // dangle; hence both are taken before the first Step.
  Engine::Ref<GameObject> model(p.model);
  Engine::Ref<GameObject> projectile(p.object);
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_EQ(outcome.misses, std::vector<std::string>{"MissArea"});
  EXPECT_EQ(target->reached, std::vector<std::string>{"Model"});
  EXPECT_FALSE(projectile) << "the projectile goes once it has resolved";
  EXPECT_FALSE(model) << "a model the target took goes with the projectile";
}

TEST(BulletOutcomeTest, OnTheLipsTheModelDropsAsASolidUnderGravityAndTheProjectileGoes) {
  Engine::World world;
  Lips(world, 1);
  GameObject* floor = MakeBox(world, "Floor", {0, -1, 0}, {10, 0.2F, 10});
  Projectile p = MakeProjectile(world, 2.0F, 0.1F);
  Engine::Ref<GameObject> model(p.model);
  Engine::Ref<GameObject> projectile(p.object);
  int frames = 0;
  // Stops on the very frame the projectile goes, so the checks below see the model just as it was
  // dropped. The cap of 120 frames ends the loop if the projectile never resolves; the lips at z =
  // 1 are due after about half a second.
  while (projectile && frames < 120) {
    world.Step(kFrame);
    ++frames;
  }
  ASSERT_FALSE(projectile);
  ASSERT_TRUE(model);
  // The model must have left its parent: as a child it would have been destroyed together with the
  // projectile.
  EXPECT_EQ(model->GetTransform().Parent(), nullptr);
  EXPECT_FALSE(model->GetComponent<Engine::Collider>()->IsTrigger());
  auto* body = model->GetComponent<Engine::Rigidbody>();
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_TRUE(body->UseGravity());
  const float at = model->GetTransform().Position().y;
  for (int i = 0; i < 120; ++i) world.Step(kFrame);
  EXPECT_LT(model->GetTransform().Position().y, at - 0.5F);
  // The floor is what tells a solid from a trigger: a model that was still a trigger would fall
  // through it and end up below its centre at y = -1.
  EXPECT_GT(model->GetTransform().Position().y, floor->GetTransform().Position().y);
}

TEST(BulletOutcomeTest, ItResolvesOnceAndTheDroppedModelLandingInATriggerCountsForNothing) {
  Engine::World world;
  // The wall catches the kiss; the dropped model then falls through a tagged trigger and a miss area.
  MakeBox(world, "Wall", {0, 0, 1}, {2, 2, 0.1F});
  // Made at the origin and then moved under the place where the projectile stops. The wall's near
  // face is at z = 0.95, so the model drops at about z = 0.9, into this box and then into the area
  // below it.
  GameObject* below = Lips(world, 0);
  below->GetTransform().SetPosition({0, -1, 0.9F});
  below->GetTransform().SetLocalScale({1, 1, 1});
  GameObject* area = MakeBox(world, "MissArea", {0, -1.6F, 0.9F}, {2, 0.1F, 2}, true);
  auto* target = area->AddComponent<CountingTarget>();
  Projectile p = MakeProjectile(world, 2.0F, 0.1F);
  Outcome outcome;
  Watch(*p.bullet, outcome);
  Engine::Ref<GameObject> model(p.model);
  for (int i = 0; i < 180; ++i) world.Step(kFrame);
  ASSERT_TRUE(model);
  // The area is 0.1 thick around y = -1.6, so its underside is at -1.65. Being below -1.7 proves
  // that the model passed both triggers, without which the empty lists below would say nothing.
  EXPECT_LT(model->GetTransform().Position().y, -1.7F) << "it fell through both";
  EXPECT_EQ(outcome.misses, std::vector<std::string>{"Wall"});
  EXPECT_TRUE(outcome.hits.empty());
  EXPECT_TRUE(target->reached.empty());
}

TEST(BulletOutcomeTest, TwoEntriesInTheSameStepResolveOnce) {
  Engine::World world;
  // Two reachable walls side by side at the same depth: the kiss enters both in one step.
  GameObject* left = MakeBox(world, "Left", {-0.5F, 0, 1}, {1, 2, 0.1F});
  // The two boxes meet at x = 0, one covering -1 to 0 and the other 0 to 1, and the projectile
  // flies exactly along that seam.
  GameObject* right = MakeBox(world, "Right", {0.5F, 0, 1}, {1, 2, 0.1F});
  auto* a = left->AddComponent<CountingTarget>();
  auto* b = right->AddComponent<CountingTarget>();
  Projectile p = MakeProjectile(world, 2.0F, 0.1F);
  Outcome outcome;
  Watch(*p.bullet, outcome);
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  // Which wall wins is left open: the test asks for one report and one target told, whichever of
  // the two it is.
  EXPECT_EQ(outcome.misses.size(), 1U);
  EXPECT_EQ(a->reached.size() + b->reached.size(), 1U);
}

TEST(BulletOutcomeTest, BeforeItIsActiveItMeetsNothing) {
  Engine::World world;
  // The lips are placed where the projectile starts, so they overlap from the outset and any
  // contact counted while it is inactive would show at once.
  Lips(world, 0);
  Projectile p = MakeProjectile(world, 2.0F, 0.1F);
  p.object->SetActive(false);
  Outcome outcome;
  Watch(*p.bullet, outcome);
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_TRUE(outcome.hits.empty());
  p.object->SetActive(true);
  // Five frames move it only about 0.17 units: contact with something it already overlaps must be
  // noticed right after activation, without first leaving and entering again.
  for (int i = 0; i < 5; ++i) world.Step(kFrame);
  EXPECT_EQ(outcome.hits, std::vector<std::string>{"Lips"});
}

}  // namespace
}  // namespace Velmora::Tests
