// Single tweens: exact end values, the default ease, loops, rotations,
// killing, clocks, delays, links and failing callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/LogCapture.h"

namespace Velmora::Tests {
namespace {

using namespace Engine;  // NOLINT: tween code reads best with the library's names bare

// A quaternion and its negation describe the same turn, so either sign counts as a match.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return a == b || a == -b; }

// Every check compares with EXPECT_EQ or an exact quaternion match, not EXPECT_NEAR. An ease that
// stops a rounding error short of its end therefore fails, so the last step of a tween has to land
// on the end value itself.
TEST(TweenTest, EndValuesAreExactOnCompletion) {
  struct Case {
    const char* name;
    // Each starter gets the transform, the float and the colour, and tweens just the one its case
    // is about. The checker then reads the same three.
    std::function<Tween(Transform&, float& value, Color& colour)> start;
    std::function<void(const Transform&, float value, const Color& colour)> check;
  };
  // The checks that compare with this start capture it by value. Its components have no exact
  // binary form, which makes rounding errors show.
  const Vector3 from{0.7F, -1.3F, 2.9F};
  const std::vector<Case> cases = {
      {"Move",
       [](Transform& t, float&, Color&) {
         return Tweens::Move(t, {0.1F, 0.2F, 0.3F}, 0.5F);
       },
       [](const Transform& t, float, const Color&) { EXPECT_EQ(t.Position(), Vector3(0.1F, 0.2F, 0.3F)); }},
      {"LocalMove",
       [](Transform& t, float&, Color&) {
         return Tweens::LocalMove(t, {0.1F, 0.2F, 0.3F}, 0.5F);
       },
       [](const Transform& t, float, const Color&) { EXPECT_EQ(t.LocalPosition(), Vector3(0.1F, 0.2F, 0.3F)); }},
      {"LocalMoveByAddsToTheStart",
       [](Transform& t, float&, Color&) {
         return Tweens::LocalMoveBy(t, {0.1F, 0.2F, 0.3F}, 0.5F);
       },
       [from](const Transform& t, float, const Color&) {
         // The expected value is the same float addition of start and offset, so the tween has to
         // end on that sum bit for bit.
         EXPECT_EQ(t.LocalPosition(), from + Vector3(0.1F, 0.2F, 0.3F));
       }},
      {"LocalMoveYLeavesTheOtherAxes", [](Transform& t, float&, Color&) { return Tweens::LocalMoveY(t, 0.3F, 0.5F); },
       [from](const Transform& t, float, const Color&) {
         // Only y is tweened. The x and z of the start have to come through unchanged.
         EXPECT_EQ(t.LocalPosition(), Vector3(from.x, 0.3F, from.z));
       }},
      {"Scale",
       [](Transform& t, float&, Color&) {
         return Tweens::Scale(t, {-1.0F, 1.0F, 1.0F}, 0.5F);
       },
       [](const Transform& t, float, const Color&) { EXPECT_EQ(t.LocalScale(), Vector3(-1.0F, 1.0F, 1.0F)); }},
      {"FloatValue",
       [](Transform&, float& v, Color&) {
         // A plain value is tweened through a getter and a setter. Both capture by reference, so
         // the variable must live as long as the tween runs.
         return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 0.3F, 0.5F);
       },
       [](const Transform&, float v, const Color&) { EXPECT_EQ(v, 0.3F); }},
      {"Colour",
       [](Transform&, float&, Color& c) {
         return Tweens::To([&c] { return c; }, [&c](const Color& x) { c = x; },
                           Color(0.8392157F, 0.0F, 0.17254902F, 0.78431374F), 0.5F);
       },
       [](const Transform&, float, const Color& c) {
         EXPECT_EQ(c, Color(0.8392157F, 0.0F, 0.17254902F, 0.78431374F));
       }},
      {"RotateBeyond360",
       [](Transform& t, float&, Color&) {
         return Tweens::LocalRotate(t, {0.0F, 0.0F, -360.0F}, 0.5F, RotateMode::Beyond360);
       },
       [](const Transform& t, float, const Color&) {
         // Plain equality is asked here, so the sign of the quaternion must match as well, unlike
         // in the shortest-way case below.
         EXPECT_EQ(t.LocalRotation(), EulerToQuaternion({0.0F, 0.0F, -360.0F}));
       }},
      {"RotateShortest",
       [](Transform& t, float&, Color&) {
         return Tweens::LocalRotate(t, {-11.0F, 86.0F, 60.0F}, 0.5F);
       },
       [](const Transform& t, float, const Color&) {
         // A shortest-way turn may arrive at the negated quaternion, which is the same
         // orientation, so both signs pass.
         EXPECT_TRUE(SameRotation(t.LocalRotation(), EulerToQuaternion({-11.0F, 86.0F, 60.0F})));
       }},
      {"PunchComesBackToTheStart",
       [](Transform& t, float&, Color&) {
         // A punch has no end value of its own: after 0.4 s the scale must be back at the one set
         // before the start, (0.3, 0.6, 0.9).
         return Tweens::PunchScale(t, {0.1F, 0.1F, 0.0F}, 0.4F, 10, 1.0F);
       },
       [](const Transform& t, float, const Color&) { EXPECT_EQ(t.LocalScale(), Vector3(0.3F, 0.6F, 0.9F)); }},
      {"YoyoOfTwoLoopsEndsAtTheStart",
       [](Transform& t, float&, Color&) {
         // Two loops of 0.25 s fill the usual 0.5 s. The second runs backwards, so the final value
         // is the start and not (5, 5, 5).
         return Tweens::LocalMove(t, {5.0F, 5.0F, 5.0F}, 0.25F).SetLoops(2, LoopType::Yoyo);
       },
       [from](const Transform& t, float, const Color&) { EXPECT_EQ(t.LocalPosition(), from); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps tweens and objects of one case out of the next.
    World world;
    GameObject* parent = world.CreateGameObject("Parent");
    // The parent's scale of 2 makes world and local positions differ. To reach world x 0.1, Move
    // has to write local x 0.05, while LocalMove writes 0.1 directly. Doubling and halving are
    // exact in floats, so the strict comparison still holds.
    parent->GetTransform().SetLocalScale({2.0F, 2.0F, 2.0F});
    GameObject* object = world.CreateGameObject("Object", &parent->GetTransform());
    Transform& t = object->GetTransform();
    t.SetLocalPosition(from);
    t.SetLocalScale({0.3F, 0.6F, 0.9F});
    t.SetLocalEulerAngles({10.0F, 20.0F, 30.0F});
    float value = 0.1F;
    Color colour = Color::White();
    bool completed = false;
    Tween tween = c.start(t, value, colour).OnComplete([&] { completed = true; });
    // 40 frames are about 0.67 s, which leaves ten frames to spare after the longest case of 0.5
    // s.
    world.Run(40);
    EXPECT_TRUE(completed);
    // The handle may still be asked after its tween has ended; it then reports inactive.
    EXPECT_FALSE(tween.IsActive());
    c.check(t, value, colour);
  }
}

// Plays up to the given frame and reads the local x there.
float XAt(Transform& t, World& world, int frame) {
  while (world.GetTime().frameCount < frame) world.Step(FrameDriver::kFrame);
  // The frame is an absolute count for the world, not a number of steps to add. Calls must
  // therefore go in rising order: for a frame already passed, the loop does nothing and the
  // current x is returned.
  return t.LocalPosition().x;
}

TEST(TweenTest, TheDefaultEaseIsOutQuad) {
  World world;
  Transform& t = world.CreateGameObject("Arrow")->GetTransform();
  // No ease is set, so the values below can only come from the default.
  Tween tween = Tweens::LocalMoveX(t, 1.0F, 1.0F);
  EXPECT_NEAR(XAt(t, world, 30), 0.75F, 1e-4F);  // half the time, three quarters of the way
  // Out-quad is 1 - (1 - t)². At frame 45 t is 0.75, the rest is a quarter, and the result is 1 -
  // 0.0625 = 0.9375.
  EXPECT_NEAR(XAt(t, world, 45), 1.0F - 0.25F * 0.25F, 1e-4F);
}

// The frames are sampled inside the loops and at their borders, since an error in direction or
// offset shows in the middle of a loop and an error in the final value at its end.
TEST(TweenTest, LoopsRestartYoyoOrAddUp) {
  struct Case {
    const char* name;
    int loops;
    // Restart plays each loop from the start value: frame 84 is 24 frames into the third loop, so
    // 24 / 30 = 0.8. Incremental adds the loops already done: frame 75 is 15 frames into the
    // third, so 2 + 0.5 = 2.5.
    LoopType type;
    // On the way back the yoyo runs the eased curve in reverse. Frame 36 is 6 frames into the
    // second loop, so t is 1 - 0.2 = 0.8 and out-quad gives 1 - 0.04 = 0.96. Easing the return
    // afresh would give 0.64.
    Ease ease;
    // Pairs must be listed in rising frame order, because XAt only steps forward.
    std::vector<std::pair<int, float>> xAtFrame;  // 0.5 s per loop: 30 frames
    // Only the case with -1 loops is still active. Its frame 600 closes the twentieth loop, an
    // even number, so x is back at 0.
    bool activeAtTheEnd;
  };
  const std::vector<Case> cases = {
      {"RestartThreeTimes",
       3,
       LoopType::Restart,
       Ease::Linear,
       {{15, 0.5F}, {45, 0.5F}, {84, 0.8F}, {90, 1.0F}},
       false},
      {"YoyoGoesBackOnEveryOtherLoop",
       2,
       LoopType::Yoyo,
       Ease::Linear,
       {{15, 0.5F}, {45, 0.5F}, {54, 0.2F}, {60, 0.0F}},
       false},
      {"YoyoMirrorsTheEaseInTime", 2, LoopType::Yoyo, Ease::OutQuad, {{36, 0.96F}, {60, 0.0F}}, false},
      {"IncrementalGoesOnFromTheLastEnd",
       3,
       LoopType::Incremental,
       Ease::Linear,
       {{30, 1.0F}, {45, 1.5F}, {75, 2.5F}, {90, 3.0F}},
       false},
      {"EndlessNeverCompletes", -1, LoopType::Yoyo, Ease::Linear, {{45, 0.5F}, {600, 0.0F}, {615, 0.5F}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Transform& t = world.CreateGameObject("Mover")->GetTransform();
    Tween tween = Tweens::LocalMoveX(t, 1.0F, 0.5F).SetEase(c.ease).SetLoops(c.loops, c.type);
    for (const auto& [frame, x] : c.xAtFrame) EXPECT_NEAR(XAt(t, world, frame), x, 1e-4F) << "frame " << frame;
    // The finite cases have played all their loops by their last sampled frame. The extra 120
    // frames would expose an endless tween that stops after a while.
    world.Run(120);
    EXPECT_EQ(tween.IsActive(), c.activeAtTheEnd);
  }
}

// Each case samples one frame and compares orientations, so the route taken shows only where that
// frame lies partway through the turn.
TEST(TweenTest, RotationsTurnAsTheirModeSays) {
  struct Case {
    const char* name;
    Vector3 startEuler;
    std::function<Tween(Transform&)> start;
    int frame;
    Vector3 expectedEuler;
  };
  const std::vector<Case> cases = {
      {"BeyondMinus360SpinsAFullTurn",
       {0.0F, 0.0F, 0.0F},
       [](Transform& t) {
         // 30 frames are a quarter of the 2 s, so the turn stands at -90 degrees, which is the
         // same orientation as 270.
         return Tweens::LocalRotate(t, {0.0F, 0.0F, -360.0F}, 2.0F, RotateMode::Beyond360).SetEase(Ease::Linear);
       },
       30,
       {0.0F, 0.0F, 270.0F}},
      {"ShortestToMinus360StaysPut",
       {0.0F, 0.0F, 0.0F},
       [](Transform& t) {
         // -360 degrees is the orientation it starts from. The shortest way there has no length,
         // so nothing moves.
         return Tweens::LocalRotate(t, {0.0F, 0.0F, -360.0F}, 2.0F).SetEase(Ease::Linear);
       },
       30,
       {0.0F, 0.0F, 0.0F}},
      {"ShortestTakesTheShortWayRound",
       {0.0F, 350.0F, 0.0F},
       [](Transform& t) {
         // From 350 to 10 the short way is 20 degrees through 0, and half the time stands exactly
         // at 0. The long way would stand at 180.
         return Tweens::LocalRotate(t, {0.0F, 10.0F, 0.0F}, 1.0F).SetEase(Ease::Linear);
       },
       30,
       {0.0F, 0.0F, 0.0F}},
      {"RotateByAddsToTheCurrentYaw",
       {0.0F, 30.0F, 0.0F},
       [](Transform& t) {
         // 360 degrees in 30 s are 12 degrees a second. After 60 frames the yaw is 30 + 12 = 42.
         return Tweens::LocalRotateBy(t, {0.0F, 360.0F, 0.0F}, 30.0F).SetEase(Ease::Linear).SetLoops(-1);
       },
       60,
       {0.0F, 42.0F, 0.0F}},
      {"IncrementalRotateByKeepsTurning",
       {0.0F, 0.0F, 0.0F},
       [](Transform& t) {
         // Three loops of 30 frames add 100 degrees each. The sample is taken at the end of the
         // last loop, where the default ease has no influence.
         return Tweens::LocalRotateBy(t, {0.0F, 0.0F, 100.0F}, 0.5F).SetLoops(3, LoopType::Incremental);
       },
       90,
       {0.0F, 0.0F, 300.0F}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Transform& t = world.CreateGameObject("Spinner")->GetTransform();
    // The start orientation has to be set before the tween is made, since RotateBy adds to it.
    t.SetLocalEulerAngles(c.startEuler);
    Tween tween = c.start(t);
    world.Run(c.frame);
    // The angle between the two orientations is compared, so -90 against 270 degrees or a negated
    // quaternion makes no difference.
    EXPECT_LT(AngleBetween(t.LocalRotation(), EulerToQuaternion(c.expectedEuler)), 0.01F);
  }
}

TEST(TweenTest, LookAtTurnsTheForwardAxisToThePoint) {
  World world;
  Transform& t = world.CreateGameObject("Head")->GetTransform();
  t.SetPosition({1.0F, 0.0F, 0.0F});
  // The returned handle is dropped; the tween runs on without it. It takes 18 of the 20 frames
  // below.
  Tweens::LookAt(t, {1.0F, 0.0F, -5.0F}, 0.3F);
  world.Run(20);
  // The point lies 5 units down the z axis from the head at (1, 0, 0), so the unit direction to it
  // is (0, 0, -1).
  EXPECT_NEAR(glm::length(t.Forward() - Vector3(0.0F, 0.0F, -1.0F)), 0.0F, 1e-5F);
}

TEST(TweenTest, KillingStopsWhereItStandsOrJumpsToTheEnd) {
  World world;
  Transform& a = world.CreateGameObject("A")->GetTransform();
  Transform& b = world.CreateGameObject("B")->GetTransform();
  Transform& c = world.CreateGameObject("C")->GetTransform();
  int completions = 0;
  Tween stop = Tweens::LocalMoveX(a, 1.0F, 1.0F).OnComplete([&] { ++completions; });
  Tween finish =
      Tweens::LocalMoveX(b, 1.0F, 1.0F).SetLoops(3, LoopType::Incremental).OnComplete([&] { ++completions; });
  Tween byTarget = Tweens::LocalMoveX(c, 1.0F, 1.0F);
  world.Run(30);
  // Read before the kill, so that a plain Kill which itself moved the object would fail too.
  const float stoodAt = a.LocalPosition().x;
  stop.Kill();
  // Passing true jumps to the end of all the loops, not of the current one: three increments of 1
  // give x = 3. It also runs the completion callback, the single completion counted below.
  finish.Kill(true);
  EXPECT_EQ(Tweens::Kill(c.GetGameObject()), 1);  // an object finds its transform's tweens
  EXPECT_EQ(b.LocalPosition().x, 3.0F);
  const float cStoodAt = c.LocalPosition().x;
  // The tweens had half a second left, so 60 frames would carry a and c on if they were still
  // running.
  world.Run(60);
  EXPECT_EQ(a.LocalPosition().x, stoodAt);
  EXPECT_EQ(c.LocalPosition().x, cStoodAt);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(stop.IsActive());
  EXPECT_FALSE(byTarget.IsActive());
  stop.Kill(true);  // killing again does nothing
  EXPECT_EQ(completions, 1);
}

TEST(TweenTest, KillAllStopsEveryTweenAndDelayedCall) {
  World world;
  Transform& arrow = world.CreateGameObject("Arrow")->GetTransform();
  bool called = false;
  // An endless yoyo never ends by itself, so only KillAll can stop it.
  Tween yoyo = Tweens::LocalMoveX(arrow, 1.0F, 1.5F).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Tweens::DelayedCall(0.25F, [&] { called = true; });
  world.Run(10);  // the call is due at frame 15
  // A delayed call counts as an active tween, both here and in the number KillAll returns.
  EXPECT_EQ(Tweens::ActiveCount(), 2);
  const float frozenAt = arrow.LocalPosition().x;
  EXPECT_EQ(Tweens::KillAll(), 2);
  world.Run(60);
  EXPECT_EQ(arrow.LocalPosition().x, frozenAt);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenTest, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesRun) {
  World world;
  // Set before the first step, so the scaled tween gets no time at all and its x can be compared
  // with exactly 0.
  world.GetTime().timeScale = 0.0F;
  Transform& scaled = world.CreateGameObject("Scaled")->GetTransform();
  Transform& unscaled = world.CreateGameObject("Unscaled")->GetTransform();
  Tweens::LocalMoveX(scaled, 1.0F, 0.5F);
  Tween free = Tweens::LocalMoveX(unscaled, 1.0F, 0.5F).SetUpdate(TimeMode::Unscaled);
  // 30 frames are exactly the 0.5 s of the unscaled tween, which has to complete on the last of
  // them.
  world.Run(30);
  EXPECT_EQ(scaled.LocalPosition().x, 0.0F);
  EXPECT_EQ(unscaled.LocalPosition().x, 1.0F);
  EXPECT_FALSE(free.IsActive());
}

TEST(TweenTest, DelayedCallsFireOnceIgnoringTheTimeScale) {
  World world;
  FrameDriver driver(world);
  std::vector<int> unscaledFrames;
  std::vector<int> scaledFrames;
  world.GetTime().timeScale = 0.5F;
  // No time mode is passed: the default ignores the scale, so 0.25 s are 15 frames.
  Tweens::DelayedCall(0.25F, [&] { unscaledFrames.push_back(Time::FrameCount()); });
  Tweens::DelayedCall(
      0.25F, [&] { scaledFrames.push_back(Time::FrameCount()); }, TimeMode::Scaled);
  driver.Steps(100);
  // Comparing the whole list also proves that the call fired once in 100 frames.
  EXPECT_EQ(unscaledFrames, std::vector<int>{15});
  EXPECT_EQ(scaledFrames, std::vector<int>{30});
}

TEST(TweenTest, ADelayPostponesTheStartAndItsStartValue) {
  World world;
  Transform& balloon = world.CreateGameObject("Balloon")->GetTransform();
  balloon.SetLocalScale({0.0F, 0.0F, 0.0F});
  // The delay of 0.2 s lasts 12 frames, the two runs of 6 below.
  Tween grow = Tweens::Scale(balloon, {-1.0F, 1.0F, 1.0F}, 0.5F).SetDelay(0.2F);
  world.Run(6);
  balloon.SetLocalScale({0.5F, 0.5F, 0.5F});  // moved during the delay: the tween starts from here
  world.Run(6);
  EXPECT_EQ(balloon.LocalScale(), Vector3(0.5F, 0.5F, 0.5F));
  // A tween waiting for its delay already counts as playing.
  EXPECT_TRUE(grow.IsPlaying());
  world.Run(15);  // 0.25 s into the move, out-quad: three quarters of the way
  // This gives 0.5 - 1.125 = -0.625. A start value taken when the tween was made would be 0 and
  // give -0.75.
  EXPECT_NEAR(balloon.LocalScale().x, 0.5F + (-1.5F) * 0.75F, 1e-4F);
  world.Run(20);
  EXPECT_EQ(balloon.LocalScale(), Vector3(-1.0F, 1.0F, 1.0F));
}

TEST(TweenTest, PausingFreezesAndPlayingGoesOn) {
  World world;
  Transform& t = world.CreateGameObject("T")->GetTransform();
  Tween tween = Tweens::LocalMoveX(t, 1.0F, 1.0F).SetEase(Ease::Linear);
  world.Run(30);
  tween.Pause();
  // A paused tween remains active; only IsPlaying turns false.
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  world.Run(30);
  EXPECT_NEAR(t.LocalPosition().x, 0.5F, 1e-4F);
  tween.Play();
  // 90 frames have passed but only 60 were played, and those make up the full second.
  world.Run(30);
  EXPECT_EQ(t.LocalPosition().x, 1.0F);
}

TEST(TweenTest, LinkedOrTargetedTweensEndWithTheirObjects) {
  World world;
  GameObject* screen = world.CreateGameObject("ResultScreen");
  GameObject* lid = world.CreateGameObject("Lid");
  float gauge = 0.0F;
  bool completed = false;
  // A getter and a setter name no object, so the link is what ties this tween to the screen's
  // life.
  Tween linked =
      Tweens::To([&] { return gauge; }, [&](float v) { gauge = v; }, 1.0F, 1.0F).SetLink(*screen).OnComplete([&] {
        completed = true;
      });
  // Needs no link: the transform it moves belongs to the lid, and that is enough to end it.
  Tween targeted = Tweens::LocalMoveY(lid->GetTransform(), 1.0F, 1.0F);
  world.Run(10);
  Destroy(screen);
  Destroy(lid);
  // One step lets the destruction take effect before the gauge is read, so a last change during
  // that step would not count.
  world.Run(1);
  const float stoppedAt = gauge;
  world.Run(80);
  EXPECT_EQ(gauge, stoppedAt);
  // Ending with its object is not completing, so the callback must stay silent.
  EXPECT_FALSE(completed);
  EXPECT_FALSE(linked.IsActive());
  EXPECT_FALSE(targeted.IsActive());
}

TEST(TweenTest, AFailingCallbackIsLoggedAndTheTweensGoOn) {
  // Declared before the world, so it is listening before anything in the world can log and
  // outlives it.
  LogCapture log;
  World world;
  Transform& t = world.CreateGameObject("T")->GetTransform();
  // Throws at about frame 6, while the mover still has most of its way to go. The exception must
  // not leave Run.
  Tweens::DelayedCall(0.1F, [] { throw std::runtime_error("callback broke"); });
  Tween mover = Tweens::LocalMoveX(t, 1.0F, 0.5F);
  world.Run(40);
  EXPECT_TRUE(log.Contains("callback broke"));
  EXPECT_EQ(t.LocalPosition().x, 1.0F);
  EXPECT_FALSE(mover.IsActive());
}

}  // namespace
}  // namespace Velmora::Tests
