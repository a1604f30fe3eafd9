// The kiss scene played headless through the real scene, physics and input:
// the order and timing of the clear and of the
// game over, the lips icon, the skip (rewarded, failed, during his talk),
// one ending per play, and what happens without a head or a row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "game/minigames/kiss/KissScene.h"
#include "game/save/SaveData.h"
#include "tests/common/LogCapture.h"
#include "tests/game/minigames/projectile/ProjectileTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Kiss;
using namespace ProjectileKit;

// A play of the kiss scene.
struct KissPlay : Play<KissScene> {
  // Picks the scene; a test then sets the steps, and the stage and ending where the defaults do
  // not fit. PlayIt() hands the world and the scene to look during the play. Since look runs again
  // and again, the lambdas below keep the first moment something is seen, or a flag that stays
  // set.
  KissPlay() { scene = "Kiss"; }
};

// A straight shot at her lips (stage 1) and into the block (stage 2).
Json StraightShot() { return Json::array({Wait(0.3F), Start(), Wait(9.0F)}); }

// --- the clear and the game over

TEST(KissSceneTest, BeforeTheTapTheKissIsInactiveAndNothingEnds) {
  bool everActive = false;
  KissPlay play;
  // Waits only, with no Start(), so whatever happens in these 4 s happens without the player.
  play.steps = Json::array({Wait(4.0F)});
  play.ending = StageEnding::None;
  // The flag stays true once set, so a kiss that was active for a moment and then hidden is still
  // caught.
  play.look = [&](World& world, KissScene&) { everActive = everActive || Active(world, "Kiss"); };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::None) << report.Describe();
  EXPECT_FALSE(everActive);
}

TEST(KissSceneTest, AHitPausesTwoSecondsThenSheKissesHimAndTheResultFollowsAfterOnePointSeven) {
  // Each stays empty until its event is first seen, which tells "never happened" from "happened at
  // time 0".
  std::optional<float> hit, cheer, result;
  std::string boyState, girlState;
  Engine::Color iconColor;
  float iconScale = 1.0F;
  KissPlay play;
  play.steps = StraightShot();
  play.look = [&](World& world, KissScene& scene) {
    const float now = Engine::Time::GameTime();
    // The icon's colour is read in the same frame as the hit, so it must have changed by then.
    if (!hit && scene.GetEnding() == KissScene::Ending::Hit) {
      hit = now;
      iconColor = scene.lipIcon.Get()->color;
    }
    // Keeps the largest scale seen inside the punch window. The start value of 1 means an icon
    // that never grows fails the check at the end.
    if (hit && now - *hit < KissScene::LipPunchSeconds)
      iconScale = std::max(iconScale, scene.lipIcon.Get()->GetTransform().LocalScale().x);
    // The boy becoming active marks the end of the pause. Were he already active at the hit, cheer
    // would equal hit and the EmoWait check would fail.
    if (hit && !cheer && Active(world, "Boy")) {
      cheer = now;
      boyState = StateOf(scene.boyCtrl.Get());
      girlState = StateOf(scene.girlCtrl.Get());
    }
    // Not tied to the hit or the cheer, so a result panel that opens too early is recorded and
    // fails the timing.
    if (!result && Active(world, "Interface/Result")) result = now;
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  // Must be an assertion that stops the test: reading an empty optional below is undefined.
  ASSERT_TRUE(hit && cheer && result);
  // Two frames of slack, because look sees a change only when it is next called.
  EXPECT_NEAR(*cheer - *hit, KissScene::EmoWait, 2 * kFrame);
  EXPECT_NEAR(*result - *cheer, KissScene::ClearWait, 2 * kFrame);
  EXPECT_EQ(boyState, "FistPump");
  EXPECT_EQ(girlState, "Kiss");
  // Channels run from 0 to 1, so they are scaled to 255 and may be off by half a step: 214 stands
  // for about 0.839.
  EXPECT_NEAR(iconColor.r * 255.0F, 214.0F, 0.5F);
  EXPECT_NEAR(iconColor.g * 255.0F, 0.0F, 0.5F);
  EXPECT_NEAR(iconColor.b * 255.0F, 44.0F, 0.5F);
  EXPECT_NEAR(iconColor.a * 255.0F, 200.0F, 0.5F);
  EXPECT_GT(iconScale, 1.01F) << "the icon is punched";
}

TEST(KissSceneTest, AMissPausesTwoSecondsThenShePunchesHimAndHeFallsHalfASecondLater) {
  std::optional<float> miss, panel, knocked;
  std::string girlState;
  KissPlay play;
  // On this stage the straight shot meets the block.
  play.stage = 2;
  play.steps = StraightShot();
  play.ending = StageEnding::GameOver;
  play.look = [&](World& world, KissScene& scene) {
    const float now = Engine::Time::GameTime();
    if (!miss && scene.GetEnding() == KissScene::Ending::Miss) miss = now;
    // Her state is read in the frame the panel appears, so the punch has to begin together with
    // the panel.
    if (miss && !panel && Active(world, "Interface/GameOver")) {
      panel = now;
      girlState = StateOf(scene.girlCtrl.Get());
    }
    // Looked for only once the panel is seen. If he were already down by then, knocked would equal
    // panel and the KnockDownDelay check would fail.
    if (panel && !knocked && StateOf(scene.boyCtrl.Get()) == "KnockedDown") knocked = now;
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::GameOver) << report.Describe();
  // The default makes a missing fact fail the comparison instead of throwing.
  EXPECT_EQ(report.facts.value("touched", ""), "Block");
  ASSERT_TRUE(miss && panel && knocked);
  EXPECT_NEAR(*panel - *miss, KissScene::EmoWait, 2 * kFrame);
  EXPECT_EQ(girlState, "CrossPunch");
  EXPECT_NEAR(*knocked - *panel, KissScene::KnockDownDelay, 2 * kFrame);
}

// --- the skip

TEST(KissSceneTest, ARewardedSkipInFlightClearsWithoutThePause) {
  std::optional<float> rewarded, result;
  KissPlay play;
  play.stage = 2;  // flown straight, it would hit the block
  // 1.3 s after the start the kiss is in the air; the test of the skip during his talk taps after
  // only 0.1 s.
  play.steps = Json::array({Wait(0.3F), Start(), Wait(1.3F), Tap("Interface/Skip"), Wait(5.0F)});
  play.look = [&](World& world, KissScene& scene) {
    const float now = Engine::Time::GameTime();
    // The time is taken when the scene accepts the skip, not at the tap, so time spent on the ad
    // does not count.
    if (!rewarded && scene.GetEnding() == KissScene::Ending::Skip) rewarded = now;
    if (!result && Active(world, "Interface/Result")) result = now;
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "skip");
  EXPECT_THAT(report.problems, ::testing::IsEmpty()) << "one ending only";
  ASSERT_TRUE(rewarded && result);
  // Only ClearWait may lie between reward and result. If the pause after a hit were kept, the gap
  // would be longer by EmoWait and fail.
  EXPECT_NEAR(*result - *rewarded, KissScene::ClearWait, 2 * kFrame);
}

// The parameter is the ad outcome handed to Sdk(), and it also becomes the test's name.
class KissFailedSkipTest : public ::testing::TestWithParam<const char*> {};

TEST_P(KissFailedSkipTest, TheKissHangsWhileTheAdIsOfferedAndFliesOnAfterIt) {
  bool frozen = false;
  KissPlay play;
  // The ad outcome is set before the start, so it is in force when Skip is tapped.
  play.steps = Json::array({Wait(0.3F), Sdk(GetParam()), Start(), Wait(1.3F), Tap("Interface/Skip"), Wait(6.0F)});
  play.look = [&](World&, KissScene& scene) {
    // Set if the scene reports the reward tap in at least one frame; by the end of the play that
    // state is over.
    if (scene.IsRewardTap()) frozen = true;
  };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  // "hit" and not "skip": the clear must come from the kiss flying on to her lips.
  EXPECT_EQ(report.facts.value("ending", ""), "hit");
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  // An ad that is not ready answers at once: there may be no frame to hang in.
  if (std::string(GetParam()) == "failure") {
    EXPECT_TRUE(frozen);
  }
}

// gtest allows only letters, digits and underscores in these names, so a new outcome has to keep
// to that.
INSTANTIATE_TEST_SUITE_P(Outcomes, KissFailedSkipTest, ::testing::Values("failure", "notReady"),
                         [](const auto& info) { return std::string(info.param); });

TEST(KissSceneTest, ASkipRewardedWhileHeTalksClearsAndTheKissIsNeverBlown) {
  bool everActive = false;
  KissPlay play;
  // The tap comes 0.1 s after the start, before the kiss is blown.
  play.steps = Json::array({Wait(0.3F), Start(), Wait(0.1F), Tap("Interface/Skip"), Wait(5.0F)});
  play.look = [&](World& world, KissScene&) { everActive = everActive || Active(world, "Kiss"); };
  const auto report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("ending", ""), "skip");
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  EXPECT_FALSE(everActive);
}

TEST(KissSceneTest, ARewardAfterTheHitIsIgnored) {
  bool tried = false;
  KissPlay play;
  play.steps = StraightShot();
  play.look = [&](World&, KissScene& scene) {
    // Calls the reward handler directly in the first frame that shows the hit. tried is set before
    // the call, so it is made once.
    if (!tried && scene.GetEnding() == KissScene::Ending::Hit) {
      tried = true;
      scene.GameClearWithRewardSkip();
    }
  };
  const auto report = PlayIt(play);
  EXPECT_TRUE(tried);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  // The first ending stands: a late reward must not turn "hit" into "skip".
  EXPECT_EQ(report.facts.value("ending", ""), "hit");
  EXPECT_THAT(report.problems, ::testing::IsEmpty()) << "one ending only";
}

// --- missing parts

TEST(KissSceneTest, WithoutAHeadHerLipsGoAtHerRootAndTheKissStillFindsThem) {
  LogCapture log;
  bool renamed = false;
  const Engine::Transform* lipsParent = nullptr;
  KissPlay play;
  play.steps = StraightShot();
  play.look = [&](World&, KissScene& scene) {
    Game::GirlController* girl = scene.girlCtrl.Get();
    // Her model may not exist in the first frames, so this waits for it and renames once. It has
    // to happen before her lips are placed, or they would still find the head.
    if (!renamed && girl != nullptr && girl->GetModel() != nullptr) {
      RenameParts(*girl->GetModel(), "Head", "Noggin");
      renamed = true;
    }
    // Updated on each call, so the parent last seen is the one compared.
    if (scene.Lips() != nullptr) lipsParent = scene.Lips()->GetTransform().Parent();
  };
  const auto report = PlayIt(play);
  ASSERT_TRUE(renamed);
  ASSERT_NE(lipsParent, nullptr);
  EXPECT_EQ(lipsParent->Name(), "Girl");
  EXPECT_TRUE(log.Contains("has no 'Head'"));
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
}

TEST(KissSceneTest, AStageOutsideTheTableIsLoggedAndStageOneIsPlayed) {
  BuiltScene<KissScene> kiss("Kiss");
  ASSERT_TRUE(kiss.built) << kiss.report.ToString();
  KissScene* scene = kiss.scene;
  ASSERT_NE(scene, nullptr);
  // Created after the scene is built, so the message searched for comes from Init() and not from
  // loading.
  LogCapture log;
  scene->Init(99);
  // An unknown stage falls back to 1, and the missing obstacles show that stage 1's row was really
  // used.
  EXPECT_EQ(scene->Stage(), 1);
  EXPECT_EQ(scene->Obstacles(), nullptr) << "stage 1 is an open shot";
  EXPECT_TRUE(log.Contains("has no stage 99"));
}

TEST(KissSceneTest, TheSwipeHintIsForStageOnesFirstPlayOnly) {
  struct Case {
    int stage;
    int startLevel;
    int level;
    bool shown;
  };
  // The second and third cases each change one number of the first: the start level from 4 to 5,
  // then the stage from 1 to 2. Either change alone must turn the hint off.
  for (const Case& c : {Case{1, 4, 5, true}, Case{1, 5, 5, false}, Case{2, 4, 5, false}}) {
    BuiltScene<KissScene> kiss("Kiss");
    ASSERT_TRUE(kiss.built) << kiss.report.ToString();
    KissScene* scene = kiss.scene;
    ASSERT_NE(scene, nullptr);
    // Both levels are saved before Init(), so the stage is set up with them in place. Each case
    // also builds a new scene, so nothing carries over.
    SaveData::SetStartLevel(c.startLevel);
    SaveData::SetLevel(c.level);
    scene->Init(c.stage);
    EXPECT_EQ(scene->IsFirstPlay(), c.shown)
        << "stage " << c.stage << ", start level " << c.startLevel << ", level " << c.level;
  }
}

// --- haptics: one on a hit, one on a miss, none on a skip; and nothing after a skip, however her
// lips move through the kiss left hanging (stage 6: her big move)

struct HapticCase {
  const char* name;
  int stage;
  bool skip;
  // Compared with the play's "ending" fact, so it must be spelt as the scene reports it.
  const char* ending;
  // An exact count, so a second impact fails as surely as a missing one.
  int impacts;
};

class KissHapticTest : public ::testing::TestWithParam<HapticCase> {};

TEST_P(KissHapticTest, OneImpactForAnOutcomeOfTheFlightAndNoneForASkip) {
  const HapticCase& c = GetParam();
  LogCapture log;
  KissPlay play;
  play.stage = c.stage;
  // The 9 s after the skip give a kiss left hanging time to meet something and wrongly add an
  // ending or an impact.
  play.steps =
      c.skip ? Json::array({Wait(0.3F), Start(), Wait(1.3F), Tap("Interface/Skip"), Wait(9.0F)}) : StraightShot();
  // The same for every row, although the rows end differently; the outcome is checked through the
  // "ending" fact below.
  play.ending = StageEnding::None;
  const auto report = PlayIt(play);
  EXPECT_EQ(report.facts.value("ending", ""), c.ending) << report.Describe();
  EXPECT_THAT(report.problems, ::testing::IsEmpty()) << "one ending only";
  // Impacts are counted from the log, so the capture has to exist before the play starts.
  EXPECT_EQ(log.Count("haptic 'medium_impact'"), c.impacts);
}

// The Miss row shows that a straight shot on stage 2 gives one impact, so the 0 of SkipInFlight on
// the same stage is due to the skip.
INSTANTIATE_TEST_SUITE_P(Outcomes, KissHapticTest,
                         ::testing::Values(HapticCase{"Hit", 1, false, "hit", 1},
                                           HapticCase{"Miss", 2, false, "miss", 1},
                                           HapticCase{"SkipInFlight", 2, true, "skip", 0},
                                           HapticCase{"SkipWhileHerLipsMove", 6, true, "skip", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
