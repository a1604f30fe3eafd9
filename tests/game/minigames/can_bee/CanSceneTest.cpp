// The can scene played headless through the real scene, physics and input:
// the opening's timing, the throw at the clip's release, the clear and the
// game over with their waits, faces and closing steps, the can dropping off
// the rim, the swipe hint of a first play, the skip (frozen, resumed,
// rewarded once, during the throw), and what happens without a hand, with a
// new skin in his hand's place or with a stage outside the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/can_bee/CanScene.h"
#include "game/save/SaveData.h"
#include "tests/common/LogCapture.h"
#include "tests/game/minigames/can_bee/ThrowingPlay.h"

namespace Velmora::Tests {
namespace {

using namespace Throwing;
using Game::Can::CanScene;
using Ending = Game::ThrowingScene::Ending;

// Runs scripted plays of the can scene and judges them by what a look callback notes on the way.
// CanPlay takes a stage, a list of timed steps and the expected ending; a test sets the callback,
// runs PlayIt and compares its notes with the report's ending, facts and problems. The callback
// writes into the test's locals by reference, so they must outlive PlayIt. Flags guarded by a
// condition keep the first sighting, while plain assignments keep the last one. Two tests skip the
// script and call Init on a built scene directly.
Play<CanScene> CanPlay(int stage, Json steps, StageEnding ending = StageEnding::Clear) {
  return PlayOf<CanScene>("Can", stage, std::move(steps), ending);
}

// Stage 1 thrown straight drops in; stage 3 thrown straight meets the crate.
Json StraightThrow() { return Json::array({Wait(1.1F), Start(), Wait(5.0F)}); }

TEST(CanSceneTest, TheAimViewComesAtHalfASecondAndThePromptAtOneSecond) {
  std::optional<float> aim, prompt;
  auto play = CanPlay(1, Json::array({Wait(2.0F)}), StageEnding::None);
  play.look = [&](World& world, CanScene& scene) {
    const float now = Engine::Time::GameTime();
    // Only the first sighting is stored, so a view that stays in force doesn't push the time
    // forward.
    if (!aim && CameraInForce(scene) == CanScene::AimCamera) aim = now;
    if (!prompt && Active(world, "Canvas/TapToStart")) prompt = now;
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::None) << report.Describe();
  // Both optionals are dereferenced below, which is undefined when one is empty, so the test stops
  // here if either moment never came.
  ASSERT_TRUE(aim && prompt);
  EXPECT_NEAR(*aim, 0.5F, 2 * kFrame);
  EXPECT_NEAR(*prompt, 1.0F, 2 * kFrame);
}

// The play stops at 0.8 s, before the prompt is due at 1 s and without a Start step, so he is
// still waiting when the last look is taken. Both notes are overwritten at each look, and it is
// that last one that counts.
TEST(CanSceneTest, HeWaitsWithTheCanInHisRightHand) {
  bool inHand = false;
  std::string state;
  auto play = CanPlay(1, Json::array({Wait(0.8F)}), StageEnding::None);
  play.look = [&](World&, CanScene& scene) {
    inHand = UnderRightHand(&scene.colaCan.Get()->GetTransform());
    if (const auto* a = scene.boyCtrl.Get()->GetAnimator()) state = a->GetCurrentStateInfo().name;
  };
  PlayIt(play);
  EXPECT_TRUE(inHand);
  EXPECT_EQ(state, "ThrowingIdle");
}

// Splits the play at the first look with an active projectile: the looks before it keep the boy's
// latest animation state and whether the slider ever showed, and that one look takes the can, the
// camera and the slider together. Stage 5 is played because it has a slider that waits for the
// throw.
TEST(CanSceneTest, AtTheReleaseTheCanInHandGoesTheFlightViewTakesOverAndTheStagesPartsShow) {
  bool checked = false, canHidden = false, sliderShown = false, sliderBefore = false;
  int camera = 0;
  std::string state;
  auto play = CanPlay(5, Json::array({Wait(1.1F), Start(), Wait(3.0F)}), StageEnding::GameOver);
  play.look = [&](World& world, CanScene& scene) {
    if (!Projectile(scene)) {
      // Looks after the projectile has gone come through here too; without the check on checked, a
      // slider shown rightly at the release would count as shown before it.
      if (!checked) sliderBefore = sliderBefore || Active(world, "CanStage05/Slider");
      // Written only while no projectile is active, so during the throw it ends up holding the
      // state of the last look before the release.
      if (const auto* a = scene.boyCtrl.Get()->GetAnimator()) state = a->GetCurrentStateInfo().name;
      return;
    }
    if (checked) return;
    checked = true;
    canHidden = !scene.colaCan.Get()->ActiveSelf();
    camera = CameraInForce(scene);
    sliderShown = Active(world, "CanStage05/Slider");
  };
  PlayIt(play);
  ASSERT_TRUE(checked);
  EXPECT_EQ(state, "ThrowingCan");
  EXPECT_TRUE(canHidden);
  EXPECT_EQ(camera, CanScene::FlightCamera);
  EXPECT_FALSE(sliderBefore) << "the sign waits hidden until the throw";
  EXPECT_TRUE(sliderShown);
}

TEST(CanSceneTest, AHitWaitsOneSecondThenTheStageGoesTheAimViewReturnsAndTheResultFollowsAfterOnePointSeven) {
  std::optional<float> hit, closed, result;
  // FaceShown also gives -1 when no face is shown, so a result that never came can't pass for a
  // smile.
  int camera = 0, face = -1;
  bool hearts = false;
  float heartRate = 0.0F, heartAuthored = 0.0F;
  auto play = CanPlay(1, StraightThrow());
  play.look = [&](World& world, CanScene& scene) {
    const float now = Engine::Time::GameTime();
    if (!hit && scene.GetEnding() == Ending::Hit) {
      hit = now;
      // The rate is noted at the hit, before the result appears, to have something to compare with
      // the rate her hearts have under the result.
      heartAuthored = scene.girlCtrl.Get()->heartEffect.Get()->GetComponent<Engine::ParticleSystem>()->RateOverTime();
    }
    // The stage object turning null marks the end of the first wait; asking for the hit first
    // keeps a stage not yet built from being taken for a closed one.
    if (hit && !closed && scene.StageObject() == nullptr) {
      closed = now;
      camera = CameraInForce(scene);
    }
    if (!result && Active(world, "Interface/Result")) {
      result = now;
      face = FaceShown(scene);
      const Engine::GameObject* h = scene.girlCtrl.Get()->heartEffect.Get();
      hearts = h->ActiveSelf();
      heartRate = h->GetComponent<Engine::ParticleSystem>()->RateOverTime();
    }
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("touched", ""), "Hole");
  ASSERT_TRUE(hit && closed && result);
  EXPECT_NEAR(*closed - *hit, CanScene::ClearWait, 2 * kFrame);
  // The second wait begins when the first is over, so measured from the hit the result comes after
  // the sum of both.
  EXPECT_NEAR(*result - *hit, CanScene::ClearWait + CanScene::ClearUIWait, 2 * kFrame);
  EXPECT_EQ(camera, CanScene::AimCamera);
  // FaceShown returns an index into the face's models, so this holds only while their order
  // follows the values of FaceType.
  EXPECT_EQ(face, static_cast<int>(Game::FaceType::Smile));
  EXPECT_TRUE(hearts);
  EXPECT_FLOAT_EQ(heartRate, heartAuthored) << "the hearts are not enhanced";
}

TEST(CanSceneTest, AMissShowsTheGameOverHalfASecondLaterWithHerUpsetAndAngry) {
  std::optional<float> miss, panel;
  int camera = 0, face = -1;
  bool angry = false, stageGone = false;
  auto play = CanPlay(3, StraightThrow(), StageEnding::GameOver);
  play.look = [&](World& world, CanScene& scene) {
    const float now = Engine::Time::GameTime();
    if (!miss && scene.GetEnding() == Ending::Miss) miss = now;
    if (miss && !panel && Active(world, "Interface/GameOver")) {
      panel = now;
      // The camera and the stage are read once, in the very look that first finds the panel, so
      // both must have changed by the time it shows.
      camera = CameraInForce(scene);
      stageGone = scene.StageObject() == nullptr;
    }
    if (panel) {
      // Her face and the angry effect are read again at each look from the panel on, so what she
      // shows when the play ends is what counts.
      face = FaceShown(scene);
      angry = scene.girlCtrl.Get()->angryEffect.Get()->ActiveSelf();
    }
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::GameOver) << report.Describe();
  EXPECT_EQ(report.facts.value("touched", ""), "Crate");
  ASSERT_TRUE(miss && panel);
  EXPECT_NEAR(*panel - *miss, CanScene::GameOverWait, 2 * kFrame);
  EXPECT_EQ(camera, CanScene::AimCamera);
  EXPECT_TRUE(stageGone);
  EXPECT_EQ(face, static_cast<int>(Game::FaceType::Upset));
  EXPECT_TRUE(angry);
}

// Follows the can's model past the life of the projectile: a reference is taken while the bullet
// exists, its body is examined at the miss and its lowest point is tracked from then on. The drag
// in mid-flight steers the can onto the front of the rim.
TEST(CanSceneTest, ACanThatTouchesTheRimDropsUnderGravityOntoTheFloorAndTheLevelIsLostHalfASecondLater) {
  std::optional<float> miss, panel;
  Engine::Ref<Engine::Transform> model;
  std::optional<float> heightAtMiss;
  // Starts far above the floor, so a model that was never followed fails the upper bound below
  // rather than passing it.
  float lowest = 10.0F;
  bool falling = false;
  auto play =
      CanPlay(2, Json::array({Wait(1.1F), Start(), Wait(0.7F), Drag(-200, 0, 56), Wait(4.0F)}), StageEnding::GameOver);
  play.look = [&](World& world, CanScene& scene) {
    const float now = Engine::Time::GameTime();
    // The model must be picked up while the bullet still leads to it; by the miss it has to have
    // no parent, and it could no longer be found that way.
    if (!model && scene.bulletCtrl.Get() != nullptr) model = scene.bulletCtrl.Get()->model;
    if (!miss && scene.GetEnding() == Ending::Miss) {
      miss = now;
      if (Engine::Transform* m = model.Get()) {
        heightAtMiss = m->Position().y;
        const auto* body = m->GetGameObject().GetComponent<Engine::Rigidbody>();
        // All three are needed for a free fall: a kinematic body ignores gravity, one without
        // gravity hangs, and one with a parent would still belong to the projectile.
        falling = body != nullptr && !body->IsKinematic() && body->UseGravity() && m->Parent() == nullptr;
      }
    }
    if (miss && !panel && Active(world, "Interface/GameOver")) panel = now;
    // Heights before the miss are left out, so the minimum describes the fall alone.
    if (Engine::Transform* m = model.Get(); m != nullptr && miss) lowest = std::min(lowest, m->Position().y);
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::GameOver) << report.Describe();
  EXPECT_EQ(report.facts.value("touched", ""), "RimFront");
  // The height is only asked whether it was set, which shows that the model still existed when the
  // miss was seen.
  ASSERT_TRUE(miss && panel && heightAtMiss);
  EXPECT_TRUE(falling) << "a solid body under gravity, out of the projectile";
  // The two bounds work together: below 0.2 the can has left the rim, and above -0.05 it has not
  // gone through the floor.
  EXPECT_LT(lowest, 0.2F) << "it fell to the floor, which outlives the stage";
  EXPECT_GT(lowest, -0.05F) << "and lies on it";
  EXPECT_NEAR(*panel - *miss, CanScene::GameOverWait, 2 * kFrame);
}

// --- the swipe hint

struct HintCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  int stage, startLevel, level;
  bool shown;
};

class CanSwipeHintTable : public ::testing::TestWithParam<HintCase> {};

// Asks the rule directly, without playing. Both levels are saved before Init, so Init and
// IsFirstPlay alike meet the case's values.
TEST_P(CanSwipeHintTable, OnlyStageOneOfALevelPlayedForTheFirstTimeCountsAsAFirstPlay) {
  const HintCase& c = GetParam();
  BuiltScene<CanScene> built("Can");
  ASSERT_TRUE(built.built) << built.report.ToString();
  CanScene* scene = built.scene;
  ASSERT_NE(scene, nullptr);
  SaveData::SetStartLevel(c.startLevel);
  SaveData::SetLevel(c.level);
  scene->Init(c.stage);
  EXPECT_EQ(scene->IsFirstPlay(), c.shown);
}

// Each refused case differs from the accepted one in a single value: start level 5 instead of 4
// with level 5, or stage 2 instead of 1. A failure therefore points to the condition that broke.
INSTANTIATE_TEST_SUITE_P(Plays, CanSwipeHintTable,
                         ::testing::Values(HintCase{"FirstPlayOfStageOne", 1, 4, 5, true},
                                           HintCase{"StageOnePlayedAgain", 1, 5, 5, false},
                                           HintCase{"StageTwo", 2, 4, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Plays the same steps on stages 1 and 2 and compares the first look with the hint to the first
// look with a projectile. Stage 2 is the counterpart: the save is just as fresh, yet the hint must
// not appear at all.
TEST(CanSceneTest, TheSwipeHintShowsFromTheReleaseOnAFirstPlayOfStageOneOnlyAndGoesAtTheEnding) {
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    std::optional<float> shown, released;
    // Starts false and is written only once there is an ending, so a play that never ends fails
    // too.
    bool hiddenAtTheEnd = false;
    auto play = CanPlay(stage, Json::array({Wait(1.1F), Start(), Wait(5.0F)}), StageEnding::NotClear);
    if (stage == 1) play.ending = StageEnding::Clear;
    play.look = [&](World& world, CanScene& scene) {
      const float now = Engine::Time::GameTime();
      if (!shown && Active(world, "Canvas/SwipeHint")) shown = now;
      if (!released && Projectile(scene)) released = now;
      if (scene.GetEnding() != Ending::None) hiddenAtTheEnd = !Active(world, "Canvas/SwipeHint");
    };
    PlayIt(play);  // a fresh save: level 1 played for the first time
    ASSERT_TRUE(released);
    EXPECT_EQ(shown.has_value(), stage == 1);
    if (shown) {
      // One frame is allowed, half of what the waits get, because the hint has to come with the
      // release and not after a wait of its own.
      EXPECT_NEAR(*shown, *released, kFrame);
    }
    EXPECT_TRUE(hiddenAtTheEnd);
  }
}

// --- the skip

TEST(CanSceneTest, ARewardedSkipInFlightClearsOnceWithoutTheWaitAndTheCanGoes) {
  std::optional<float> rewarded, result;
  bool projectileGone = false;
  auto play = CanPlay(3, Json::array({Wait(1.1F), Start(), Wait(1.0F), Skip(), Wait(4.0F)}));
  play.look = [&](World& world, CanScene& scene) {
    const float now = Engine::Time::GameTime();
    if (!rewarded && scene.GetEnding() == Ending::Skip) {
      rewarded = now;
      // Read in the same look that first sees the skip ending, so the projectile must be gone by
      // then and not some frames later.
      projectileGone = !Projectile(scene);
    }
    if (!result && Active(world, "Interface/Result")) result = now;
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "skip");
  EXPECT_THAT(report.problems, ::testing::IsEmpty()) << "one ending only";
  ASSERT_TRUE(rewarded && result);
  EXPECT_TRUE(projectileGone);
  // Only the second wait applies: after a hit the result takes ClearWait plus ClearUIWait, after a
  // skip ClearUIWait alone.
  EXPECT_NEAR(*result - *rewarded, CanScene::ClearUIWait, 2 * kFrame);
}

class CanUnrewardedSkipTest : public ::testing::TestWithParam<const char*> {};

// The parameter is the outcome the ad is told to have, set before the start so that it is in place
// when the skip is tapped. Stage 1 thrown straight drops in, so a clear by a hit shows that the
// interruption didn't spoil the flight.
TEST_P(CanUnrewardedSkipTest, TheCanHangsWhileTheAdIsOfferedAndFliesOnIntoTheBinAfterIt) {
  bool frozen = false;
  auto play = CanPlay(1, Json::array({Wait(1.1F), Sdk(GetParam()), Start(), Wait(0.9F), Skip(), Wait(5.0F)}));
  play.look = [&](World&, CanScene& scene) {
    // Looked at only while the reward tap is pending and a bullet exists; the last such look
    // decides.
    if (scene.IsRewardTap() && scene.bulletCtrl.Get() != nullptr) frozen = !scene.bulletCtrl.Get()->Enabled();
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "hit");
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  // Only the failed ad is held to a frozen can; for notReady it is enough that the flight still
  // ends as a hit.
  if (std::string(GetParam()) == "failure") {
    EXPECT_TRUE(frozen);
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CanUnrewardedSkipTest, ::testing::Values("failure", "notReady"));

// The skip comes 0.1 s after the start, while he is still throwing, so the release would fall due
// after the ending. Neither a projectile nor the slider, which an ordinary throw on this stage
// shows at the release, may appear at any look.
TEST(CanSceneTest, ASkipRewardedDuringTheThrowEndsThePlayAndNoCanIsThrownAfterIt) {
  bool everThrown = false, sliderEver = false;
  // Built before the play so that the whole run is captured; the check at the end needs every line
  // of it.
  LogCapture log;
  auto play = CanPlay(5, Json::array({Wait(1.1F), Start(), Wait(0.1F), Skip(), Wait(4.0F)}));
  play.look = [&](World& world, CanScene& scene) {
    everThrown = everThrown || Projectile(scene);
    sliderEver = sliderEver || Active(world, "CanStage05/Slider");
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "skip");
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  EXPECT_FALSE(everThrown);
  EXPECT_FALSE(sliderEver) << "the destroyed stage's parts are not shown";
  EXPECT_FALSE(log.Contains("null"));
}

TEST(CanSceneTest, ARewardOrASkipTapAfterTheHitChangesNothingAndTouchesNoProjectile) {
  bool tried = false;
  LogCapture log;
  auto play = CanPlay(1, StraightThrow());
  play.look = [&](World&, CanScene& scene) {
    // The calls wait until the bullet has gone as well, since this is about taps that find an
    // ending but no projectile.
    if (!tried && scene.GetEnding() == Ending::Hit && scene.bulletCtrl.Get() == nullptr) {
      // Set before the calls, so they are made in one look only.
      tried = true;
      // Three late arrivals in a row: another tap, an ad result without a reward, and the skip's
      // clear itself. The hit must remain the recorded ending and the clear must be logged as
      // ignored.
      scene.OnSkipTapped();  // the watcher of the pending ad finds no projectile
      scene.OnResult(false);
      scene.GameClearWithSkip();
    }
  };
  const auto report = PlayIt(play);
  EXPECT_TRUE(tried);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "hit");
  EXPECT_THAT(report.problems, ::testing::IsEmpty()) << "one ending only";
  EXPECT_TRUE(log.Contains("has ended already; 'skip' is ignored"));
}

// --- missing parts

TEST(CanSceneTest, WithoutARightHandTheCanStaysWhereItIsAndTheThrowStillGoes) {
  LogCapture log;
  bool renamed = false;
  const Engine::Transform* canParent = nullptr;
  auto play = CanPlay(1, StraightThrow());
  play.look = [&](World&, CanScene& scene) {
    Game::ShootingBoyController* boy = scene.boyCtrl.Get();
    // The model may not be there at the first looks, so the rename waits for it. It has to happen
    // before the can is put in his hand, or the hand would still be found.
    if (!renamed && boy->GetModel() != nullptr) {
      ProjectileKit::RenameParts(*boy->GetModel(), "RightHand", "Paw");
      renamed = true;
    }
    if (scene.colaCan.Get() != nullptr) canParent = scene.colaCan.Get()->GetTransform().Parent();
  };
  const auto report = PlayIt(play);
  ASSERT_TRUE(renamed);
  ASSERT_NE(canParent, nullptr);
  // With no hand to go to, the can keeps its place under the boy himself.
  EXPECT_EQ(canParent->Name(), "Boy");
  EXPECT_TRUE(log.Contains("no 'RightHand'"));
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
}

// Changes the skin once the can is seen in the hand. A can left under the old model would be
// destroyed with it, so the test watches both that it survives at each later look and that it ends
// up under a right hand again.
TEST(CanSceneTest, ANewSkinWhileHeHoldsTheCanKeepsTheCanAndPutsItInTheNewHand) {
  LogCapture log;
  bool changed = false;
  bool canLost = false, backInHand = false;
  auto play = CanPlay(1, Json::array({Wait(0.6F), Wait(0.6F)}), StageEnding::None);
  play.look = [&](World&, CanScene& scene) {
    const float now = Engine::Time::GameTime();
    if (!changed && now > 0.5F && UnderRightHand(&scene.colaCan.Get()->GetTransform())) {
      changed = true;
      scene.boyCtrl.Get()->SetSkin("boy_02");
    }
    if (changed) {
      // Once lost stays lost: a single look without the can fails the test, even if one turned up
      // later.
      canLost = canLost || scene.colaCan.Get() == nullptr;
      if (scene.colaCan.Get() != nullptr) backInHand = UnderRightHand(&scene.colaCan.Get()->GetTransform());
    }
  };
  PlayIt(play);
  ASSERT_TRUE(changed);
  EXPECT_FALSE(canLost) << "the can does not go with the old model";
  EXPECT_TRUE(backInHand) << "the new skin's hand takes it";
  EXPECT_TRUE(log.Contains("is kept out of the old one"));
}

TEST(CanSceneTest, AStageOutsideTheTableIsLoggedAndStageOneIsPlayed) {
  BuiltScene<CanScene> built("Can");
  ASSERT_TRUE(built.built) << built.report.ToString();
  CanScene* scene = built.scene;
  ASSERT_NE(scene, nullptr);
  LogCapture log;
  // An unknown stage must fall back to a complete stage 1: the number, the built object and the
  // log are all checked.
  scene->Init(99);
  EXPECT_EQ(scene->Stage(), 1);
  ASSERT_NE(scene->StageObject(), nullptr);
  // Finding the text at position 0 is a test for a prefix, so anything added to the prefab's name
  // on the object doesn't matter.
  EXPECT_EQ(scene->StageObject()->Name().rfind("CanStage01", 0), 0U) << scene->StageObject()->Name();
  EXPECT_TRUE(log.Contains("has no stage 99"));
}

}  // namespace
}  // namespace Velmora::Tests
