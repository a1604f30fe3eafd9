// The bee scene played headless through the real scene, physics and input:
// the opening after the rating dialog, the fork taken at the pick and thrown
// at the release with the switch's speed as the bee sets off, the clear and
// the game over with their waits, faces and views, a miss sending the fork
// on, a bee waiting at its target, the skip (rewarded in flight, a bee flying
// into the frozen fork, a reward after the bee is gone), and stages without a
// bee or outside the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Prefab.h"
#include "game/minigames/can_bee/BeeScene.h"
#include "game/services/RatingDialogController.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"
#include "tests/game/minigames/can_bee/ThrowingPlay.h"

namespace Velmora::Tests {
namespace {

using namespace Throwing;
using Game::Bee::BeeScene;
using Ending = Game::ThrowingScene::Ending;

// Tests put a look callback on the returned play. It notes the moments of interest while the play
// runs, and the checks follow once PlayIt has returned.
Play<BeeScene> BeePlay(int stage, Json steps, StageEnding ending = StageEnding::Clear) {
  return PlayOf<BeeScene>("Bee", stage, std::move(steps), ending);
}

// Stage 1 thrown straight meets the bee; stage 3 thrown straight passes under it.
Json StraightThrow() { return Json::array({Wait(2.4F), Start(), Wait(9.0F)}); }

TEST(BeeSceneTest, WithoutARatingDialogThePromptComesAfterTwoPointTwoSecondsInTheAimView) {
  std::optional<float> prompt;
  int cameraAtPrompt = 0;
  // Three seconds outlast the opening, and nothing taps, so the play is expected to stop without
  // an ending.
  auto play = BeePlay(1, Json::array({Wait(3.0F)}), StageEnding::None);
  play.look = [&](World& world, BeeScene& scene) {
    // The optional is filled once, so it keeps the first frame with the prompt, and the camera is
    // read in that same frame.
    if (!prompt && Active(world, "Canvas/TapToStart")) {
      prompt = Engine::Time::GameTime();
      cameraAtPrompt = CameraInForce(scene);
    }
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::None) << report.Describe();
  ASSERT_TRUE(prompt);
  EXPECT_NEAR(*prompt, BeeScene::OpeningWait, 2 * kFrame);
  EXPECT_EQ(cameraAtPrompt, BeeScene::AimCamera);
}

TEST(BeeSceneTest, WhileTheRatingDialogShowsTheBeeHidesAndThePromptComesTwoPointTwoSecondsAfterItCloses) {
  SaveSandbox sandbox;
  TempAssets assets;
  assets.Use();
  World world;
  sandbox.PointWorld(world);
  Engine::GameObject* dialog = world.CreateGameObject("RatingDialog");
  dialog->AddComponent<RatingDialogController>();
  Engine::LoadReport report;
  ASSERT_TRUE(Engine::BuildSceneFile(world, "Bee", report)) << report.ToString();
  BeeScene* scene = world.FindObjectOfType<BeeScene>();
  ASSERT_NE(scene, nullptr);
  world.Step(kFrame);
  // The dialog is open before Init, so the opening finds it showing from its first moment. This
  // order is why the world is built by hand here instead of through BeePlay.
  RatingDialogController::Show();
  scene->Init(1);
  std::optional<float> prompt, beeShown;
  const float closes = 1.0F;
  for (int frame = 1; frame <= 240; ++frame) {
    // The cast truncates, so Hide can land a frame before the full second; the tolerances below
    // leave room for that.
    if (frame == static_cast<int>(closes / kFrame)) RatingDialogController::Hide();
    world.Step(kFrame);
    // Counted from Init and not from the world's clock, which has already taken a step. With the
    // dialog closing at 1.0 s and a wait of 2.2 s, the prompt is due at about 3.2 s.
    const float now = static_cast<float>(frame) * kFrame;
    if (!prompt && Active(world, "Canvas/TapToStart")) prompt = now;
    if (!beeShown && scene->Bee() != nullptr && scene->Bee()->GetGameObject().ActiveSelf()) beeShown = now;
  }
  ASSERT_TRUE(prompt && beeShown);
  EXPECT_NEAR(*prompt, closes + BeeScene::OpeningWait, 3 * kFrame);
  EXPECT_NEAR(*beeShown, closes, 2 * kFrame) << "hidden while the dialog shows";
}

TEST(BeeSceneTest, HeSitsTakesTheForkAtThePickAndAtTheReleaseItFliesAtTheSwitchsSpeedAsTheBeeSetsOff) {
  std::optional<float> tapped, picked, released;
  std::string idle, throwing;
  float speed = 0.0F;
  bool beeMoving = false, forkHidden = false;
  int camera = 0;
  auto play = BeePlay(1, StraightThrow());
  play.look = [&](World& world, BeeScene& scene) {
    const float now = Engine::Time::GameTime();
    const auto* animator = scene.boyCtrl.Get()->GetAnimator();
    const std::string state = animator != nullptr ? animator->GetCurrentStateInfo().name : "";
    // The prompt is also absent before it first appears, so its absence alone would count as a tap
    // from the first frame. The bound of 2.3 s lies between the prompt at 2.2 s and the tap at 2.4
    // s.
    if (!tapped && !Active(world, "Canvas/TapToStart") && now > 2.3F) {
      tapped = now;
      throwing = state;
    }
    // Overwritten until the tap, so it ends up holding the last state before it. The tap's own
    // frame is left out because tapped is set just above.
    if (!tapped && now > 1.0F) idle = state;
    if (!picked && UnderRightHand(scene.fork.Get())) picked = now;
    // Speed, bee, fork and camera are all read in the first frame with a projectile, which ties
    // them to the release itself and not to some later point of the flight.
    if (!released && Projectile(scene)) {
      released = now;
      speed = scene.bulletCtrl.Get()->Speed();
      beeMoving = scene.Bee() != nullptr && scene.Bee()->IsMoving();
      forkHidden = !scene.fork.Get()->GetGameObject().ActiveSelf();
      camera = CameraInForce(scene);
    }
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(idle, "SittingIdle");
  EXPECT_EQ(throwing, "ThrowingFork");
  ASSERT_TRUE(tapped && picked && released);
  EXPECT_LT(*picked, *released);
  EXPECT_NEAR(*picked - *tapped, 0.25F, 3 * kFrame) << "the clip's pick";
  EXPECT_NEAR(*released - *tapped, 0.8F, 3 * kFrame) << "the clip's release";
  EXPECT_FLOAT_EQ(speed, 0.7F);
  EXPECT_TRUE(beeMoving);
  EXPECT_TRUE(forkHidden);
  EXPECT_EQ(camera, BeeScene::FlightCamera);
}

TEST(BeeSceneTest, AHitWaitsOnePointEightSecondsThenTheCoupleViewAndTheResultAfterOnePointSevenWithHerSmiling) {
  std::optional<float> hit, couple, result, beeGone;
  int face = -1;
  bool hearts = false;
  auto play = BeePlay(1, StraightThrow());
  play.look = [&](World& world, BeeScene& scene) {
    const float now = Engine::Time::GameTime();
    if (!hit && scene.GetEnding() == Ending::Hit) hit = now;
    // The couple view and the bee's end count only after a hit, so the same view or a missing bee
    // earlier in the play cannot be taken for them.
    if (hit && !couple && CameraInForce(scene) == BeeScene::CoupleCamera) couple = now;
    if (hit && !beeGone && scene.Bee() == nullptr) beeGone = now;
    if (!result && Active(world, "Interface/Result")) {
      result = now;
      face = FaceShown(scene);
      hearts = scene.girlCtrl.Get()->heartEffect.Get()->ActiveSelf();
    }
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("touched", ""), "Bee");
  ASSERT_TRUE(hit && couple && result && beeGone);
  EXPECT_NEAR(*couple - *hit, BeeScene::ClearWait, 2 * kFrame);
  // The two waits add up: 1.8 s to the couple view and 1.7 s more to the result make 3.5 s after
  // the hit.
  EXPECT_NEAR(*result - *hit, BeeScene::ClearWait + BeeScene::ClearUIWait, 2 * kFrame);
  EXPECT_NEAR(*beeGone - *hit, 1.8F, 3 * kFrame) << "the bee flies off and is gone";
  EXPECT_EQ(face, static_cast<int>(Game::FaceType::Smile));
  EXPECT_TRUE(hearts);
}

TEST(BeeSceneTest, AMissAreaSendsTheForkOnAndTheGameOverFollowsHalfASecondLaterWithHerUpset) {
  std::optional<float> miss, panel, forkGone;
  Engine::Ref<Engine::Transform> fork;
  int camera = 0, face = -1;
  bool angry = false;
  auto play = BeePlay(3, StraightThrow(), StageEnding::GameOver);
  play.look = [&](World& world, BeeScene& scene) {
    const float now = Engine::Time::GameTime();
    // The reference is taken while the controller still exists and is kept by the test, so the
    // model can be followed until it is destroyed.
    if (!fork && scene.bulletCtrl.Get() != nullptr) fork = scene.bulletCtrl.Get()->model;
    if (!miss && scene.GetEnding() == Ending::Miss) miss = now;
    // The reference reads null both before it is filled and after the model is destroyed; asking
    // for the miss first rules out the early case.
    if (miss && !forkGone && fork.Get() == nullptr) forkGone = now;
    if (miss && !panel && Active(world, "Interface/GameOver")) {
      panel = now;
      camera = CameraInForce(scene);
    }
    // Read again in each frame from the panel on, so the checks see the last state of her face and
    // effect, not just that of the panel's first frame.
    if (panel) {
      face = FaceShown(scene);
      angry = scene.girlCtrl.Get()->angryEffect.Get()->ActiveSelf();
    }
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::GameOver) << report.Describe();
  EXPECT_EQ(report.facts.value("touched", ""), "MissBack");
  ASSERT_TRUE(miss && panel && forkGone);
  EXPECT_NEAR(*panel - *miss, BeeScene::GameOverWait, 2 * kFrame);
  EXPECT_NEAR(*forkGone - *miss, 1.0F, 3 * kFrame);
  EXPECT_EQ(camera, BeeScene::CoupleCamera);
  EXPECT_EQ(face, static_cast<int>(Game::FaceType::Upset));
  EXPECT_TRUE(angry);
}

TEST(BeeSceneTest, ABeeThatReachesItsTargetFirstWaitsThereAndIsHitAsItWaits) {
  std::optional<Engine::Vector3> atHit;
  Engine::Vector3 target{0.0F};
  // The drag comes about a second after the tap, when the fork, released after 0.8 s, is already
  // in flight.
  auto play = BeePlay(6, Json::array({Wait(2.4F), Start(), Wait(1.0F), Drag(200, 0, 70), Wait(10.0F)}));
  play.look = [&](World&, BeeScene& scene) {
    // Refreshed while the bee has a target, so the last known position remains for the check once
    // the bee is gone.
    if (scene.Bee() != nullptr && scene.Bee()->moveTarget.Get() != nullptr)
      target = scene.Bee()->moveTarget.Get()->Position();
    // Only the first frame of the hit is kept, because the bee flies off afterwards and a later
    // position would no longer be where it waited.
    if (!atHit && scene.GetEnding() == Ending::Hit && scene.Bee() != nullptr)
      atHit = scene.Bee()->GetTransform().Position();
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  ASSERT_TRUE(atHit);
  EXPECT_NEAR(glm::length(*atHit - target), 0.0F, 0.01F) << "hit where it waits";
}

// --- the skip

TEST(BeeSceneTest, ARewardedSkipInFlightHidesTheBeeAndClearsOnceInTheCoupleView) {
  bool beeHidden = false;
  int camera = 0;
  // The skip comes about 1.5 s after the tap, past the release at 0.8 s. Stage 3 thrown straight
  // is a miss, so a clear here can only come from the skip.
  auto play = BeePlay(3, Json::array({Wait(2.4F), Start(), Wait(1.5F), Skip(), Wait(4.0F)}));
  play.look = [&](World&, BeeScene& scene) {
    // A camera of 0 means not read yet, so the view and the bee are both taken as soon as the
    // ending becomes Skip.
    if (scene.GetEnding() == Ending::Skip && camera == 0) {
      camera = CameraInForce(scene);
      beeHidden = scene.Bee() != nullptr && !scene.Bee()->GetGameObject().ActiveSelf();
    }
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "skip");
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  EXPECT_EQ(camera, BeeScene::CoupleCamera);
  EXPECT_TRUE(beeHidden);
}

TEST(BeeSceneTest, ABeeFlyingIntoTheFrozenForkThenTheRewardGiveOneResult) {
  bool aimed = false, frozen = false, hungStill = true, rewardTried = false;
  std::optional<Engine::Vector3> frozenAt;
  Engine::Vector3 hitAt{0.0F};
  auto play = BeePlay(5, Json::array({Wait(2.4F), Start(), Wait(12.0F)}));
  play.look = [&](World&, BeeScene& scene) {
    Game::BulletController* bullet = scene.bulletCtrl.Get();
    if (!aimed && scene.Bee() != nullptr && bullet != nullptr && scene.Bee()->moveTarget.Get() != nullptr) {
      // The bee's flight ends where the fork will hang.
      scene.Bee()->moveTarget.Get()->SetPosition(bullet->GetTransform().Position());
      aimed = true;
    }
    // This block stands above the one that taps skip, so it first runs in the frame after the tap,
    // and the resting position is taken from the fork once it is frozen.
    if (frozen && bullet != nullptr && Projectile(scene)) {
      // From the frame after the tap on, the fork stays where it is.
      if (!frozenAt) frozenAt = bullet->GetTransform().Position();
      // The flag can only go from true to false, so a single frame in which the fork moved or its
      // controller was enabled fails the test.
      hungStill = hungStill && !bullet->Enabled() && glm::length(bullet->GetTransform().Position() - *frozenAt) < 1e-4F;
    }
    if (!frozen && bullet != nullptr && Projectile(scene)) {
      // The skip ad is pending from the first frame of the flight.
      scene.OnSkipTapped();
      frozen = true;
    }
    // The reward arrives in the first frame that shows the hit. The ending must stay "hit" and the
    // play must report no second result.
    if (frozen && !rewardTried && scene.GetEnding() == Ending::Hit) {
      rewardTried = true;
      if (scene.Bee() != nullptr) hitAt = scene.Bee()->GetTransform().Position();
      scene.OnResult(true);
    }
  };
  const auto report = PlayIt(play);
  ASSERT_TRUE(aimed && frozen && rewardTried && frozenAt);
  EXPECT_TRUE(hungStill) << "the fork hangs while the ad is pending";
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "hit");
  EXPECT_THAT(report.problems, ::testing::IsEmpty()) << "one result only";
  // Contact comes before the two centres coincide, so the distance is only bounded and not
  // expected to be zero.
  EXPECT_LT(glm::length(hitAt - *frozenAt), 0.3F) << "met where the fork hung";
}

TEST(BeeSceneTest, ARewardAfterTheHitBeeIsGoneIsIgnored) {
  bool tried = false;
  LogCapture log;
  auto play = BeePlay(1, StraightThrow());
  play.look = [&](World&, BeeScene& scene) {
    // The bee is gone about 1.8 s after the hit. Waiting for that makes the late reward arrive
    // when there is no bee left to hide.
    if (!tried && scene.GetEnding() == Ending::Hit && scene.Bee() == nullptr) {
      tried = true;
      scene.QuitGameWithReward();
    }
  };
  const auto report = PlayIt(play);
  ASSERT_TRUE(tried);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "hit");
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  EXPECT_TRUE(log.Contains("has ended already; 'skip' is ignored"));
}

// --- missing parts

TEST(BeeSceneTest, AStageWithoutABeeIsLoggedAndTheForkStillMeetsAWall) {
  TempAssets assets;
  // The stage prefab has no children, so there is no bee to find, and the table lists it as the
  // only stage.
  assets.Write("prefabs/BeeStageEmpty.json", {{"name", "BeeStageEmpty"}, {"children", Json::array()}});
  assets.Write("tables/BeeStageMaster.json",
               {{"type", "Velmora.Game.StageMaster"}, {"stages", Json::array({"BeeStageEmpty"})}});
  assets.Use();
  LogCapture log;
  StageSolution solution;
  // The stage exists only in this test, so its solution and line are filled in by hand and given
  // straight to the stage player.
  solution.scene = "Bee";
  solution.stage = 1;
  solution.settleSeconds = 1.0F;
  StageLine line;
  line.ending = StageEnding::GameOver;
  // The wait is longer than the 9 s of the straight throw, since the fork has to travel on until
  // it meets a wall.
  line.steps = Json::array({Wait(2.4F), Start(), Wait(16.0F)});
  const auto report = App::StagePlayer::Play(solution, line, {});
  EXPECT_TRUE(log.Contains("has no BeeController"));
  EXPECT_EQ(report.ending, StageEnding::GameOver) << report.Describe();
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
}

TEST(BeeSceneTest, AStageOutsideTheTableIsLoggedAndStageOneIsPlayed) {
  BuiltScene<BeeScene> built("Bee");
  ASSERT_TRUE(built.built) << built.report.ToString();
  BeeScene* scene = built.scene;
  ASSERT_NE(scene, nullptr);
  LogCapture log;
  // Stages count from 1, so 0 lies just below the table. Init must fall back to stage 1 with its
  // bee in place, instead of leaving the scene empty.
  scene->Init(0);
  EXPECT_EQ(scene->Stage(), 1);
  EXPECT_NE(scene->Bee(), nullptr);
  EXPECT_TRUE(log.Contains("has no stage 0"));
}

}  // namespace
}  // namespace Velmora::Tests
