// The Find scene around the search: the variant's table and banners, the
// choice panel and its answers, the skip, the two endings step by step with
// the close-up cameras placed in the girl's frame, and what must not happen
// twice or crash.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/level/SkipButton.h"
#include "game/minigames/find/FindGirlController.h"
#include "game/minigames/find/NpcController.h"
#include "tests/common/LogCapture.h"
#include "tests/game/minigames/find/FindTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Find;
using Engine::Quaternion;
using Engine::Vector3;

// Compares two vectors axis by axis, so a failure names the component that is off. The tolerance
// applies to each axis by itself, not to the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3F) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// One find_test value with the stage table and banners it must lead to. At most one banner is
// expected; table 2 shows neither.
struct VariantCase {
  int findTest;
  const char* table;
  bool purpose;   // the frame's goal banner
  bool purpose2;  // the scene's own banner with her picture
};
// GoogleTest finds this overload by argument-dependent lookup and prints the setting for a failing
// case instead of the struct's raw bytes.
void PrintTo(const VariantCase& c, std::ostream* out) { *out << "find_test " << c.findTest; }

class FindVariantTable : public ::testing::TestWithParam<VariantCase> {};

// Out-of-range values take the nearest table, and the banners follow the table in use.
TEST_P(FindVariantTable, TakesTheStageFromTheVariantsTableAndShowsItsBanner) {
  const VariantCase& c = GetParam();
  // With bonus_in_find at 0, stage 1 opens without the choice panel. That matters here because an
  // open panel holds back the scene's own banner, and variant 1 would then seem to show none.
  FindArena arena(c.findTest, 0);
  arena.Init(1);
  EXPECT_EQ(arena.scene->StageTableUsed(), c.table);
  ASSERT_NE(arena.scene->StageRoot(), nullptr);
  EXPECT_EQ(arena.scene->StageRoot()->Name(), "FindStage01");
  EXPECT_EQ(arena.scene->purposeUI->ActiveSelf(), c.purpose);
  EXPECT_EQ(arena.scene->purposeUI2->ActiveSelf(), c.purpose2);
}

// The values -1 and 3 lie just outside the tables and must give the same results as 0 and 2. The
// name generator adds 1 because a test name cannot hold a minus sign: -1 becomes FindTest0 and 3
// becomes FindTest4.
INSTANTIATE_TEST_SUITE_P(Variants, FindVariantTable,
                         ::testing::Values(VariantCase{-1, "FindStageMaster0", true, false},
                                           VariantCase{0, "FindStageMaster0", true, false},
                                           VariantCase{1, "FindStageMaster1", false, true},
                                           VariantCase{2, "FindStageMaster2", false, false},
                                           VariantCase{3, "FindStageMaster2", false, false}),
                         [](const auto& info) { return "FindTest" + std::to_string(info.param.findTest + 1); });

// A stage and switch setting with the state expected right after Init, before the panel has had an
// answer. isVip is already true while the panel is still open.
struct PanelCase {
  int stage;
  int bonusInFind;
  bool panel;
  bool isVip;
  bool money;
};
void PrintTo(const PanelCase& c, std::ostream* out) {
  *out << "stage " << c.stage << ", bonus_in_find " << c.bonusInFind;
}

class FindPanelTable : public ::testing::TestWithParam<PanelCase> {};

TEST_P(FindPanelTable, OffersTheBonusExceptOnTheFirstStageWithoutTheSwitch) {
  const PanelCase& c = GetParam();
  // Variant 1 is the one that uses purposeUI2, so the banner check below can tell an open panel
  // from a closed one.
  FindArena arena(1, c.bonusInFind);
  arena.Init(c.stage);
  EXPECT_EQ(arena.scene->bonusRoot->ActiveSelf(), c.panel);
  EXPECT_EQ(arena.scene->IsVip(), c.isVip);
  EXPECT_EQ(arena.scene->bonusMoney->ActiveSelf(), c.money);
  EXPECT_FALSE(arena.scene->bonusBouquet->ActiveSelf());
  EXPECT_EQ(arena.scene->purposeUI2->ActiveSelf(), !c.panel);
  // While the panel shows she cannot be found yet.
  arena.ClickGirl();
  EXPECT_EQ(arena.scene->IsClearing(), !c.panel);
}

INSTANTIATE_TEST_SUITE_P(Panels, FindPanelTable,
                         ::testing::Values(PanelCase{1, 0, false, false, false}, PanelCase{1, 1, true, true, true},
                                           PanelCase{2, 0, true, true, true}, PanelCase{2, 1, true, true, true}),
                         [](const auto& info) {
                           return "Stage" + std::to_string(info.param.stage) + "Switch" +
                                  std::to_string(info.param.bonusInFind);
                         });

TEST(FindBonusTest, AWatchedVideoPlaysTheBonusVersionAndAnUnwatchedOneLeavesThePanel) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    FindArena arena;
    arena.Init(2);
    // The outcome has to be queued before the click, since the click is what shows the ad. The
    // watched pass queues nothing and runs on the arena's default outcome.
    if (!watched) arena.platform.sdk->Script().QueueOutcome("level_fail_mfzs", {Platform::AdResult::Failed, false});
    arena.scene->bonusRewardButton->Click();
    EXPECT_EQ(arena.platform.sdk->CallsOf("ShowAd").size(), 1U);
    EXPECT_EQ(arena.scene->bonusRoot->ActiveSelf(), !watched);
    EXPECT_EQ(arena.scene->bonusBouquet->ActiveSelf(), watched);
    // The money and the VIP flag do not depend on the video: both are set when the panel opens,
    // and a failed ad leaves them as they were. The bouquet is what the video adds.
    EXPECT_EQ(arena.scene->bonusMoney->ActiveSelf(), true);
    EXPECT_EQ(arena.scene->purposeUI2->ActiveSelf(), watched);
    EXPECT_TRUE(arena.scene->IsVip());
    arena.ClickGirl();
    EXPECT_EQ(arena.scene->IsClearing(), watched);
  }
}

TEST(FindBonusTest, NoThanksPlaysTheNormalVersionOnTheFirstClickOnly) {
  FindArena arena;
  arena.Init(2);
  Engine::GameObject& noThanks = *arena.scene->bonusNoThanksButton.Get();
  arena.Click(noThanks);
  EXPECT_FALSE(arena.scene->IsVip());
  EXPECT_FALSE(arena.scene->bonusRoot->ActiveSelf());
  EXPECT_FALSE(arena.scene->bonusBouquet->ActiveSelf());
  EXPECT_FALSE(arena.scene->bonusMoney->ActiveSelf());
  EXPECT_TRUE(arena.scene->purposeUI2->ActiveSelf());
  // The first click closed the panel, so it is reopened by hand. If the button still answered, the
  // second click would close it again and the next check would fail.
  arena.scene->bonusRoot->SetActive(true);
  arena.Click(noThanks);
  EXPECT_TRUE(arena.scene->bonusRoot->ActiveSelf()) << "a second click changes nothing";
}

// Both passes show one video, so it is the reward, not the showing of the ad, that decides whether
// the ending starts and the close-up goes live.
TEST(FindSkipTest, ARewardedSkipStartsTheEndingAndAnUnrewardedOneChangesNothing) {
  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded" : "not rewarded");
    FindArena arena;
    arena.Init(1);
    if (!rewarded) arena.platform.sdk->Script().QueueOutcome("pass_mfzs", {Platform::AdResult::Failed, false});
    arena.scene->skipButton->button->Click();
    arena.Frames(2);
    ASSERT_EQ(arena.platform.sdk->CallsOf("ShowAd").size(), 1U) << "the skip's video";
    EXPECT_EQ(arena.scene->IsClearing(), rewarded);
    EXPECT_EQ(arena.LiveCamera(), rewarded ? FindScene::CloseUpCamera : FindScene::OverviewCamera);
  }
}

TEST(FindEndingTest, TheNormalEndingShowsTheCloseUpAtOnceAndAsksForTheClearAfterASecond) {
  FindArena arena;
  arena.Init(1);
  bool cleared = false;
  arena.scene->OnGameClearAsObservable().Subscribe([&] { cleared = true; });
  arena.ClickGirl();
  EXPECT_EQ(arena.LiveCamera(), FindScene::CloseUpCamera);
  // Comparing the whole list proves that finding her plays one medium impact and nothing else.
  EXPECT_EQ(arena.platform.bridge->Script().Played(),
            std::vector<Platform::HapticKind>{Platform::HapticKind::MediumImpact});
  EXPECT_FALSE(arena.scene->purposeUI2->ActiveSelf());
  EXPECT_FALSE(arena.scene->skipButton->GetGameObject().ActiveSelf());
  for (const auto& npc : arena.scene->Npcs()) EXPECT_TRUE(npc->IsStopped());
  arena.Seconds(0.95F);
  EXPECT_FALSE(arena.scene->HasEnded());
  arena.Seconds(0.1F);
  EXPECT_TRUE(arena.scene->HasEnded()) << "the clear is asked for at 1 s";
  EXPECT_TRUE(arena.scene->Girl()->heartEffect->ActiveSelf());
  arena.Seconds(1.6F);
  EXPECT_FALSE(cleared);
  arena.Seconds(0.2F);
  EXPECT_TRUE(cleared) << "the result 1.7 s later";
  EXPECT_FALSE(arena.scene->IsVip());
}

// Returns the state being blended into, if there is one, and otherwise the current state. A kiss
// therefore counts from the start of its transition; without an animator the result is empty and
// matches no state name.
std::string AnimatorState(FindGirlController& girl) {
  Engine::Animator* animator = girl.GetAnimator();
  if (animator == nullptr) return "";
  const auto next = animator->GetNextStateInfo();
  return next.name.empty() ? animator->GetCurrentStateInfo().name : next.name;
}

TEST(FindEndingTest, TheBonusEndingTurnsTheBouquetKissesDropsTheBouquetThenShowsTheCloseUp) {
  FindArena arena;
  arena.Init(2);
  arena.scene->bonusRewardButton->Click();
  FindGirlController& girl = *arena.scene->Girl();
  Engine::Transform& bouquet = arena.scene->bonusBouquet->GetTransform();
  const Quaternion turned = bouquet.LocalRotation();
  // Guards the turning checks below: if the bouquet started at or under the limit, it would count
  // as turned before the ending had moved it. These x values are quaternion components, not
  // degrees.
  ASSERT_GT(turned.x, FindScene::BouquetTurnedX);
  bool cleared = false;
  arena.scene->OnGameClearAsObservable().Subscribe([&] { cleared = true; });

  arena.ClickGirl();
  EXPECT_EQ(arena.LiveCamera(), FindScene::BouquetCamera);
  arena.Seconds(0.95F);
  EXPECT_FLOAT_EQ(bouquet.LocalRotation().x, turned.x) << "the bouquet waits for 1 s";
  arena.Seconds(0.15F);
  EXPECT_LT(bouquet.LocalRotation().x, turned.x);
  arena.Seconds(0.4F);  // 1.5 s
  EXPECT_NE(AnimatorState(girl), "Kiss");
  EXPECT_FALSE(girl.heartEffect->ActiveSelf());
  // Taken before the fall so that the check at 2.5 s can show the bouquet turning in place,
  // without drifting.
  const Vector3 held = bouquet.Position();
  arena.Seconds(0.15F);  // 1.65 s
  EXPECT_EQ(AnimatorState(girl), "Kiss");
  EXPECT_TRUE(girl.heartEffect->ActiveSelf());
  arena.Seconds(0.85F);  // 2.5 s
  ExpectNear(bouquet.Position(), held, 1e-4F);
  EXPECT_LE(bouquet.LocalRotation().x, FindScene::BouquetTurnedX) << "turned down by then";
  // The turn goes in steps and may pass the limit slightly, so the stop is checked as a band 0.01
  // wide below it.
  EXPECT_GT(bouquet.LocalRotation().x, FindScene::BouquetTurnedX - 0.01F) << "and stopped there";
  arena.Seconds(0.2F);  // 2.7 s
  // Sampled once the fall is under way, so the next six frames are all falling frames. They count
  // as 0.1 s in this timeline, which gives 0.05 units down and 0.015 toward -z.
  const Vector3 falling = bouquet.Position();
  EXPECT_LT(falling.y, held.y);
  arena.Frames(6);
  // 0.5 units a second down, 0.15 toward -z.
  EXPECT_NEAR(falling.y - bouquet.Position().y, 0.5F * 6.0F * FindArena::kFrame, 1e-3F);
  EXPECT_NEAR(falling.z - bouquet.Position().z, 0.15F * 6.0F * FindArena::kFrame, 1e-3F);
  arena.Seconds(0.7F);  // 3.5 s
  EXPECT_EQ(arena.LiveCamera(), FindScene::BouquetCamera);
  arena.Seconds(0.15F);
  EXPECT_EQ(arena.LiveCamera(), FindScene::CloseUpCamera) << "camera 2 at 3.6 s";
  arena.Seconds(0.9F);  // 4.55 s
  EXPECT_FALSE(arena.scene->HasEnded());
  arena.Seconds(0.1F);
  EXPECT_TRUE(arena.scene->HasEnded()) << "the clear is asked for at 4.6 s";
  // The result follows the request by 1.7 s, at about 6.3 s; this wait ends near 6.45 s.
  arena.Seconds(1.8F);
  EXPECT_TRUE(cleared);
  EXPECT_TRUE(arena.scene->IsVip());
  EXPECT_LE(bouquet.Position().y, 0.0F) << "the bouquet has landed";
  // The last falling step may carry the bouquet below zero, but by no more than one frame's fall
  // at 0.5 units a second. A bouquet that kept falling would be far lower by now.
  EXPECT_GT(bouquet.Position().y, -0.5F * FindArena::kFrame - 1e-4F) << "and stopped on the ground";
}

// A girl turned 90 degrees: the camera stands at its offset turned with her and faces her.
TEST(FindCameraTest, ACloseUpStandsInTheGirlsFrameAndFacesHer) {
  Engine::World world;
  Engine::Transform& girl = world.CreateGameObject("Girl")->GetTransform();
  girl.SetPosition({2.0F, 0.0F, 1.0F});
  girl.SetEulerAngles({0.0F, 90.0F, 0.0F});
  Engine::Transform& camera = world.CreateGameObject("CloseUp")->GetTransform();
  // Her 90 degree turn maps the offset's 2.5 along z onto world +x, so x is 2 + 2.5 = 4.5, while z
  // stays 1. The rotation passed in holds just the tilt; the half turn that makes the camera face
  // her comes from PlaceInFrameOf.
  FindScene::PlaceInFrameOf(camera, girl, {0.0F, 1.3F, 2.5F}, Engine::EulerToQuaternion({8.0F, 0.0F, 0.0F}));
  ExpectNear(camera.Position(), {4.5F, 1.3F, 1.0F});
  // Facing back along -x at her, tilted 8 degrees down.
  const Vector3 forward = camera.Forward();
  EXPECT_NEAR(forward.x, -std::cos(8.0F * 0.017453292F), 1e-3F);
  EXPECT_NEAR(forward.y, -std::sin(8.0F * 0.017453292F), 1e-3F);
  EXPECT_NEAR(forward.z, 0.0F, 1e-3F);
}

// A rewarded skip and a tap on her, or two watched videos: one ending, with the cameras placed
// from their authored poses once.
TEST(FindDoubleEndingTest, TheEndingRunsOnceWhateverAsksForItAgain) {
  // The switch is on so that stage 1 opens with the panel, which gives this test the reward button
  // as well as the skip and the tap.
  FindArena arena(1, 1);
  arena.Init(1);
  const Engine::Transform& girl = arena.scene->Girl()->GetTransform();
  // The authored pose must be read before the ending starts, because the ending overwrites this
  // camera's transform.
  const Vector3 offset = arena.Camera(2).GetTransform().LocalPosition();
  const Quaternion r = arena.Camera(2).GetTransform().LocalRotation();
  Engine::World& world = *arena.world;
  Engine::Transform& expected = world.CreateGameObject("Expected")->GetTransform();
  // Sharing the camera's parent puts the reference object in the same space, so the same local
  // offset and rotation lead to a comparable world pose.
  expected.SetParent(arena.Camera(2).GetTransform().Parent(), false);
  LogCapture log;

  arena.scene->bonusRewardButton->Click();
  arena.scene->OnCloseBonusReward(true);  // a second reward callback
  arena.scene->skipButton->button->Click();
  arena.Frames(2);
  FindScene::PlaceInFrameOf(expected, girl, offset, r);
  arena.ClickGirl();
  arena.ClickGirl();
  // Long enough for the whole bonus ending and its result, about 6.3 s, so a late second request
  // would still be counted.
  arena.Seconds(8.0F);
  EXPECT_EQ(arena.scene->ClearCount(), 1);
  EXPECT_FALSE(log.Contains("ShowGameClearUI after the level had ended"));
  // A second placement would start from the already moved pose instead of the authored one and
  // land somewhere else, so a match shows that the camera was placed once.
  ExpectNear(arena.Camera(2).GetTransform().Position(), expected.Position());
  ExpectNear(arena.Camera(2).GetTransform().Forward(), expected.Forward());
}

TEST(FindStartTest, AStageBeyondTheTableIsReportedAndTheSceneGoesOn) {
  LogCapture log;
  FindArena arena;
  arena.Init(99);
  EXPECT_TRUE(log.Contains("has no stage 99")) << "the stage is named";
  EXPECT_EQ(arena.scene->StageRoot(), nullptr);
  arena.scene->skipButton->button->Click();
  // Five seconds outlasts even the bonus ending's request at 4.6 s, so the check does not depend
  // on which ending the skip starts.
  arena.Seconds(5.0F);
  EXPECT_TRUE(arena.scene->HasEnded()) << "a skip still ends the level";
}

TEST(FindStartTest, WithoutTheCloseUpCamerasTheEndingSkipsThem) {
  FindArena arena;
  // Cut down before Init so the scene starts with just the overview camera. The ending must then
  // keep that camera live and still deliver the result at 2.7 s, within the 3 s waited below.
  arena.scene->cameraManager->cameras.resize(1);
  arena.Init(1);
  bool cleared = false;
  arena.scene->OnGameClearAsObservable().Subscribe([&] { cleared = true; });
  arena.ClickGirl();
  arena.Seconds(3.0F);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(arena.LiveCamera(), FindScene::OverviewCamera);
}

}  // namespace
}  // namespace Velmora::Tests
