// The animator: states switched by parameters and triggers, cross-fades,
// the enabled flag, clip events, culling, restarting when shown again, root
// motion and the state's normalized time.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Visibility.h"
#include "tests/engine/anim/AnimTestRig.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Runs real animators in a world and checks what comes out: the state reported, the pose written
// to the "Arm" child and the events heard by the rig's logger. Setting up loads the fixture
// assets, which must happen before a Rig names its controller. A test then changes parameters or
// calls Play or CrossFade, steps the world, and reads the result, since parameters take effect on
// a step while Play shows in the state info at once. Tests that loop over several settings build a
// separate world for each, so that no time, pose or event carries over.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override { UseAnimFixtures(); }
  World world;
};

int Count(const std::vector<std::string>& heard, const std::string& name) {
  return static_cast<int>(std::count(heard.begin(), heard.end(), name));
}

TEST_F(AnimatorTest, AnIntegerParameterSwitchesStatesThroughTransitions) {
  Rig rig(world, "TestStates");
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
  struct Case {
    int state;
    const char* expected;
    float armX;
  };
  // 7 matches no transition: the animator stays where it is.
  const Case cases[] = {
      {1, "Move", 1.0F}, {2, "Attack", 2.0F}, {7, "Attack", 2.0F}, {1, "Move", 1.0F}, {0, "Idle", 0.0F}};
  for (const Case& c : cases) {
    rig.animator->SetInteger("state", c.state);
    world.Step(1.0F / 60.0F);  // the switch shows in the frame it was asked for
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, c.expected) << "state " << c.state;
    EXPECT_FLOAT_EQ(rig.ArmX(), c.armX) << "state " << c.state;
    EXPECT_EQ(rig.animator->GetInteger("state"), c.state);
  }
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndIsSpent) {
  Rig rig(world, "TestWaving");
  // Set before the first step, the trigger must survive until the animator first evaluates its
  // transitions.
  rig.animator->SetTrigger("wave");
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Wave");
  // GetBool reads triggers as well; taking the transition has cleared this one.
  EXPECT_FALSE(rig.animator->GetBool("wave"));
  // The wave plays its half second, leaves by its exit time and does not come back.
  StepSeconds(world, 2.0F);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
  EXPECT_EQ(Count(rig.log->heard, "WaveHand"), 1);
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatUsesItAndCanBeReset) {
  Rig rig(world, "TestWaving");
  rig.animator->Play("Wave");
  rig.animator->SetTrigger("wave");  // nothing leaves Wave on it: it stays set
  // Wave lasts half a second, so at 0.25 s it is still playing. At 0.75 s it has ended, passed
  // through Idle and been started again by the waiting trigger.
  StepSeconds(world, 0.25F);
  EXPECT_TRUE(rig.animator->GetBool("wave"));
  StepSeconds(world, 0.5F);  // back in Idle, the waiting trigger sends it straight back
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Wave");
  rig.animator->SetTrigger("wave");
  // Without the reset, the end of this second wave would start a third and WaveHand would be heard
  // again.
  rig.animator->ResetTrigger("wave");
  StepSeconds(world, 1.0F);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
  EXPECT_EQ(Count(rig.log->heard, "WaveHand"), 2);
}

TEST_F(AnimatorTest, ABoolParameterHoldsAStateWhileItIsSet) {
  Rig rig(world, "TestWaving");
  rig.animator->SetBool("IsIn", true);
  // Unlike a trigger, a bool is not used up by the transition it allows, so the state lasts until
  // the value is cleared.
  StepSeconds(world, 0.5F);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "In");
  rig.animator->SetBool("IsIn", false);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, ACrossFadeBlendsAndReachesItsTargetAfterItsDuration) {
  Rig rig(world, "TestPoses");
  world.Step(1.0F / 60.0F);
  rig.animator->CrossFade("Move", 0.5F);
  // Fifteen frames are 0.25 s, half of the fade. Idle holds the arm at 0 and Move at 1, so the
  // blend stands at 0.5.
  for (int i = 0; i < 15; ++i) world.Step(1.0F / 60.0F);
  EXPECT_TRUE(rig.animator->IsInTransition());
  // During a fade the current state is still the one being left and the target is the next state.
  // They change over only when the fade completes, after which the next state has an empty name.
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
  EXPECT_EQ(rig.animator->GetNextStateInfo().name, "Move");
  EXPECT_NEAR(rig.ArmX(), 0.5F, 1e-3F);
  for (int i = 0; i < 15; ++i) world.Step(1.0F / 60.0F);
  EXPECT_FALSE(rig.animator->IsInTransition());
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Move");
  EXPECT_EQ(rig.animator->GetNextStateInfo().name, "");
  EXPECT_FLOAT_EQ(rig.ArmX(), 1.0F);
}

TEST_F(AnimatorTest, ACrossFadeThatInterruptsAnotherBlendsOnFromWhatShows) {
  Rig rig(world, "TestPoses");
  world.Step(1.0F / 60.0F);
  rig.animator->CrossFade("Move", 0.5F);
  for (int i = 0; i < 15; ++i) world.Step(1.0F / 60.0F);  // half-way: x = 0.5
  rig.animator->CrossFade("Attack", 0.5F);
  for (int i = 0; i < 15; ++i) world.Step(1.0F / 60.0F);
  // The second fade starts from the blended pose: 0.5 + (2 - 0.5) * 0.5 = 1.25. Starting from
  // Idle's pose would give 1.0 here, and from Move's 1.5.
  EXPECT_NEAR(rig.ArmX(), 1.25F, 1e-3F);  // half-way from 0.5 to 2, no jump
  for (int i = 0; i < 15; ++i) world.Step(1.0F / 60.0F);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Attack");
  EXPECT_FLOAT_EQ(rig.ArmX(), 2.0F);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndRaisesNoEvents) {
  Rig rig(world, "TestSwinging");
  StepSeconds(world, 0.25F);
  // The swing turns a full 360 degrees in its one-second loop, so a quarter of a second gives 90.
  EXPECT_NEAR(rig.arm->LocalEulerAngles().z, 90.0F, 0.5F);
  rig.animator->SetEnabled(false);
  // Two seconds would carry a running animator past the event twice, so the empty log shows that
  // time itself stopped, not just the pose.
  StepSeconds(world, 2.0F);
  EXPECT_NEAR(rig.arm->LocalEulerAngles().z, 90.0F, 0.5F);
  EXPECT_TRUE(rig.log->heard.empty());
  // Enabled again, it goes on from where it stood.
  rig.animator->SetEnabled(true);
  // 0.25 s played before the stop plus 0.5 s now makes 0.75 s, or 270 degrees. The event at 0.5 s
  // lies in this stretch and is heard once; the disabled time is not caught up.
  StepSeconds(world, 0.5F);
  EXPECT_NEAR(rig.arm->LocalEulerAngles().z, 270.0F, 0.5F);
  EXPECT_EQ(rig.log->heard, std::vector<std::string>{"Swing"});
}

TEST_F(AnimatorTest, AnEventAtHalfASecondReachesItsListenerOncePerLoop) {
  // Whatever the frame length, three seconds of a one-second loop pass the event three times.
  for (float frame : {1.0F / 60.0F, 1.0F / 30.0F, 0.25F, 0.3F}) {
    World w;
    Rig rig(w, "TestSwinging");
    StepSeconds(w, 3.0F, frame);
    EXPECT_EQ(Count(rig.log->heard, "Swing"), 3) << "frames of " << frame << " s";
    ASSERT_FALSE(rig.log->data.empty());
    EXPECT_EQ(rig.log->data.front()["side"], "left");  // the event's data, read while it is raised
  }
}

TEST_F(AnimatorTest, EventsGoToTheEnabledBehavioursOfTheAnimatorsOwnObjectOnly) {
  Rig rig(world, "TestSwinging");
  // Two listeners that must stay silent: one on the right object but disabled, one enabled but on
  // the child. The rig's own logger shows that the event was in fact raised.
  auto* quiet = rig.model->AddComponent<EventLogger>();
  quiet->SetEnabled(false);
  auto* child = rig.arm->GetGameObject().AddComponent<EventLogger>();
  StepSeconds(world, 1.0F);
  EXPECT_EQ(rig.log->heard.size(), 1U);
  EXPECT_TRUE(quiet->heard.empty());
  EXPECT_TRUE(child->heard.empty());
}

// Says an object is on screen when its name is in the list.
class StubVisibility final : public IVisibilitySource {
 public:
  std::set<std::string> seen;
  bool IsVisible(const GameObject& object) const override { return seen.contains(object.Name()); }
};

TEST_F(AnimatorTest, CullingWhenNotVisibleSuppressesEventsOffScreenAndAlwaysAnimateDoesNot) {
  struct Case {
    AnimatorCullingMode mode;
    bool onScreen;
    int events;
  };
  const Case cases[] = {{AnimatorCullingMode::AlwaysAnimate, false, 2},
                        {AnimatorCullingMode::CullCompletely, false, 0},
                        {AnimatorCullingMode::CullCompletely, true, 2},
                        {AnimatorCullingMode::AlwaysAnimate, true, 2}};
  for (const Case& c : cases) {
    World w;
    auto source = std::make_shared<StubVisibility>();
    // An empty set means nothing is on screen, so the off-screen rows need no further setup.
    if (c.onScreen) source->seen.insert("Model");
    w.GetSystem<Visibility>().SetSource(source);
    Rig rig(w, "TestSwinging");
    rig.animator->SetCullingMode(c.mode);
    StepSeconds(w, 2.0F);
    EXPECT_EQ(Count(rig.log->heard, "Swing"), c.events)
        << "mode " << static_cast<int>(c.mode) << ", on screen " << c.onScreen;
    // A culled animator's time stands still too.
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().normalizedTime > 1.0F, c.events > 0);
  }
}

TEST_F(AnimatorTest, AnObjectShownAgainRestartsItsEntryStateWhileADisabledAnimatorResumes) {
  Rig rig(world, "TestStates");
  rig.animator->SetInteger("state", 1);
  StepSeconds(world, 0.5F);
  ASSERT_EQ(rig.animator->GetCurrentStateInfo().name, "Move");

  // Switching the component off and on must add no time: the next step moves it on by one frame
  // and no more. Adding 1/60 directly works because Move's clip is one second long, which makes
  // normalized time equal to seconds.
  const float before = rig.animator->GetCurrentStateInfo().normalizedTime;
  rig.animator->SetEnabled(false);
  rig.animator->SetEnabled(true);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Move");
  EXPECT_NEAR(rig.animator->GetCurrentStateInfo().normalizedTime, before + 1.0F / 60.0F, 1e-4F);

  rig.model->SetActive(false);
  rig.model->SetActive(true);
  // Read before any step, so the restart happens when the object is activated and not on the next
  // frame.
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().normalizedTime, 0.0F);
  // Parameters go back to their defaults too. If `state` were still 1, the step below would switch
  // to Move again and put the arm at 1.
  EXPECT_EQ(rig.animator->GetInteger("state"), 0);
  world.Step(1.0F / 60.0F);
  EXPECT_FLOAT_EQ(rig.ArmX(), 0.0F);
}

TEST_F(AnimatorTest, WithoutRootMotionTheModelStaysWhileItsChildrenMove) {
  for (bool rootMotion : {true, false}) {
    World w;
    Rig rig(w, "TestSwinging");
    rig.animator->SetApplyRootMotion(rootMotion);
    rig.animator->Play("Stride");
    // Half a second past the end of Stride, so both curves rest on their last values: 2 for the
    // model's z and 3 for the arm's scale. Root motion decides only whether the model's own
    // movement is applied; the child's curve plays either way.
    StepSeconds(w, 1.5F);
    EXPECT_FLOAT_EQ(rig.model->GetTransform().LocalPosition().z, rootMotion ? 2.0F : 0.0F) << rootMotion;
    EXPECT_FLOAT_EQ(rig.arm->LocalScale().x, 3.0F) << rootMotion;
  }
}

TEST_F(AnimatorTest, NormalizedTimeCountsPlaysOfTheCurrentState) {
  Rig rig(world, "TestSwinging");
  rig.animator->Play("Stride");  // one second, does not loop
  StepSeconds(world, 0.5F);
  EXPECT_NEAR(rig.animator->GetCurrentStateInfo().normalizedTime, 0.5F, 1e-3F);
  EXPECT_FALSE(rig.animator->GetCurrentStateInfo().loop);
  StepSeconds(world, 1.0F);
  // It keeps counting past its end while the pose holds the last frame.
  EXPECT_NEAR(rig.animator->GetCurrentStateInfo().normalizedTime, 1.5F, 1e-3F);
  EXPECT_FLOAT_EQ(rig.arm->LocalScale().x, 3.0F);
  rig.animator->Play("Stride", 0.25F);
  // The second argument of Play is a normalized start time, visible without a step.
  EXPECT_NEAR(rig.animator->GetCurrentStateInfo().normalizedTime, 0.25F, 1e-6F);
  // A state without a clip is over as soon as it begins.
  rig.animator->Play("Still");
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().normalizedTime, 1.0F);
}

TEST_F(AnimatorTest, StatesTheControllerDoesNotAnimateShowTheirRestPose) {
  Rig rig(world, "TestSwinging");
  // The rest pose is taken no earlier than the first step, so a change made after adding the
  // animator still counts.
  rig.arm->SetLocalScale({5.0F, 5.0F, 5.0F});  // before the first frame: its rest value
  rig.animator->Play("Stride");
  StepSeconds(world, 0.5F);
  EXPECT_FLOAT_EQ(rig.arm->LocalScale().x, 2.0F);  // Stride's own curve: 1 to 3 over a second
  // The model moves although the rig never asks for root motion, so it is on by default.
  EXPECT_FLOAT_EQ(rig.model->GetTransform().LocalPosition().z, 1.0F);
  rig.animator->Play("Still");
  world.Step(1.0F / 60.0F);
  // "Still" has no clip. What Stride wrote must not linger, so the arm's scale goes back to 5 and
  // the model's z to 0.
  EXPECT_FLOAT_EQ(rig.arm->LocalScale().x, 5.0F);
  EXPECT_FLOAT_EQ(rig.model->GetTransform().LocalPosition().z, 0.0F);
  // Rebinding takes what shows now as the new rest.
  rig.arm->SetLocalScale({4.0F, 4.0F, 4.0F});
  // Without this call the next step would write the old rest value of 5 over the 4 just set.
  rig.animator->Rebind();
  world.Step(1.0F / 60.0F);
  EXPECT_FLOAT_EQ(rig.arm->LocalScale().x, 4.0F);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreWarnedAboutAndChangeNothing) {
  Rig rig(world, "TestStates");
  std::vector<std::string> warnings;
  // The sink writes to a local vector through a reference, so it must be removed before that
  // vector goes out of scope. It is taken out ahead of the ASSERT, which could leave the test
  // early.
  const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  rig.animator->Play("Dance");
  rig.animator->SetBool("state", true);  // an Int, not a Bool
  rig.animator->SetFloat("speed", 2.0F);
  rig.animator->SetFloat("speed", 3.0F);  // warned once
  Log::RemoveSink(sink);
  EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
  EXPECT_EQ(rig.animator->GetInteger("state"), 0);
  // Four calls give three warnings, because the second SetFloat on the unknown "speed" is not
  // reported again. The count is asserted first since the lines below index the vector.
  ASSERT_EQ(warnings.size(), 3U);
  EXPECT_NE(warnings[0].find("Dance"), std::string::npos);
  EXPECT_NE(warnings[1].find("of kind Int"), std::string::npos);
  EXPECT_NE(warnings[2].find("speed"), std::string::npos);
}

TEST_F(AnimatorTest, AnAnimatorFromAPrefabPlaysItsControllerAndACopyPlaysOnItsOwn) {
  GameObject* model = Instantiate(*Prefab::Load("TestAnimatedModel"));
  ASSERT_NE(model, nullptr);
  auto* animator = model->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->ControllerName(), "TestStates");
  EXPECT_FALSE(animator->ApplyRootMotion());
  GameObject* copy = Instantiate(*model);
  // Set on the copy alone: the original staying in Idle shows that the two share a controller but
  // not their parameters.
  copy->GetComponent<Animator>()->SetInteger("state", 1);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
  EXPECT_EQ(copy->GetComponent<Animator>()->GetCurrentStateInfo().name, "Move");
  EXPECT_FLOAT_EQ(copy->GetTransform().Find("Arm")->LocalPosition().x, 1.0F);
}

TEST_F(AnimatorTest, ACopyOfAStoppedAnimatorStaysStoppedInItsPose) {
  Rig rig(world, "TestSwinging");
  StepSeconds(world, 0.25F);
  rig.animator->SetEnabled(false);
  GameObject* copy = Instantiate(*rig.model);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->GetComponent<Animator>()->Enabled());
  // A copy that ran on would reach 270 degrees by now, and one that restarted its pose would show
  // 0, so 90 rules out both.
  StepSeconds(world, 0.5F);
  EXPECT_NEAR(copy->GetTransform().Find("Arm")->LocalEulerAngles().z, 90.0F, 0.5F);
}

}  // namespace
}  // namespace Velmora::Tests
