// The relation scene played from its shipped scene file through the real game
// manager: r - 1 -> r with r = max(relation, 2), row r's drama, the tap only
// after the drama and 1.5 s, once, to the fake reward or the level, the
// OPPO/non-OPPO plaque timing, and every wait standing still at time scale 0.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Waits.h"
#include "game/meta/RelationDramaController.h"
#include "game/meta/RelationDramaController_Engaged.h"
#include "game/meta/RelationScene.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;
using Relation::RelationDramaController;
using Relation::RelationScene;

// A drama that breaks halfway.
class ThrowingDrama final : public RelationDramaController {
 public:
  // Tells a drama that broke from one that was never started; the scene could open the tap in both
  // cases.
  bool played = false;
  Engine::Task Play(std::string) override {
    played = true;
    // Waits before it throws, so the exception leaves a suspended coroutine and reaches the scene
    // through the awaited task, not through the call to Play.
    co_await Engine::Delay(0.1F);
    throw std::runtime_error("the drama broke");
  }
  static void Describe(Engine::Fields<ThrowingDrama>& f) { f.Inherit<RelationDramaController>(); }
};

// Waits of the scene before the tap is taken: 1.5 + 2.2 + drama 0.3 + 1.5 s.
constexpr int kFramesToTap = static_cast<int>((1.5 + 2.2 + 0.3 + 1.5) * 60) + 3;

// Loads the relation scene directly and checks it against a timeline in frames of 1/60 s. The
// table has five rows on one drama template, so a test picks its row by the saved relation alone.
// Times are counted from the scene's start; the drama begins at 3.7 s, after waits of 1.5 s and
// 2.2 s, and therefore most checks read 3.7 plus an offset. Enter has already run one frame, so a
// test that uses RunTo first sets m_frames to 1.
class RelationSceneTest : public ::testing::Test, protected FlowHarness {
 protected:
  void SetUp() override {
    json relations = json::array();
    // The dots are there on purpose: row 2 has to play the state Relation02.
    for (const char* name : {"Re.la.tion1", "Rela.tion.02", "Relation3", "Relation4", "Relation5"})
      relations.push_back({{"name", name}, {"prefab", "RelationDrama01"}});
    assets.Write("tables/RelationMaster.json", {{"type", "RelationMaster"}, {"relations", relations}});
    UseAssets();
    Launch();
    SaveData::SetLevel(2);
  }
  void TearDown() override { Engine::Time::SetTimeScale(1.0F); }

  RelationScene& Enter(int relation) {
    // Set before the scene loads, because the scene picks its row from it when it starts.
    SaveData::SetRelation(relation);
    EXPECT_TRUE(world->LoadSceneNow("Relation"));
    Frames(1);
    auto* scene = world->FindObjectOfType<RelationScene>();
    if (scene == nullptr) throw std::runtime_error("no RelationScene");
    return *scene;
  }
  // The state a character plays or fades into.
  static std::string Pose(Game::ModelController& character) {
    Engine::Animator& a = *character.GetAnimator();
    return a.IsInTransition() ? a.GetNextStateInfo().name : a.GetCurrentStateInfo().name;
  }
  // The heading about the vertical axis, in -180..180 degrees.
  static float Yaw(Game::ModelController& character) {
    // EulerAngles may give 315 for a turn to the left; the remainder brings that to -45, so it can
    // be compared with a signed angle.
    return std::remainder(character.GetTransform().EulerAngles().y, 360.0F);
  }
  static bool Smiles(Game::GirlController& girl) {
    return girl.GetFaceController()->models.at(static_cast<int>(Game::FaceType::Smile)).Get()->ActiveSelf();
  }
  // Frames of 1/60 s until `seconds` after the scene started (Enter counts its frame).
  void RunTo(double seconds) {
    // Takes a time since the start, not a duration: RunTo(2.2) after Enter has 132 as its target
    // and runs the missing 131 frames. Times must not go backwards within a test.
    const int target = static_cast<int>(std::lround(seconds * 60.0));
    Frames(target - m_frames);
    m_frames = target;
  }
  int m_frames = 0;
  bool TouchShown(RelationScene& scene) { return scene.touchArea.Get()->GetGameObject().ActiveSelf(); }
  int Plaques() {
    int count = 0;
    for (const json& call : platform.sdk->CallsOf("ShowAd")) count += call["position"] == "activity_fail" ? 1 : 0;
    return count;
  }
};

TEST_F(RelationSceneTest, ItShowsTheStepUpToMaxOfRelationAndTwo) {
  struct Case {
    int relation;
    std::string before, prevTitle, nextTitle;
  };
  // The scene shows the step from r - 1 to r with r at least 2. Relations 0, 1 and 2 therefore all
  // start at 1, and 5 starts at 4.
  const Case cases[] = {{0, "1", "初次相识", "朋友"},
                        {1, "1", "初次相识", "朋友"},
                        {2, "1", "初次相识", "朋友"},
                        {5, "4", "约会中", "恋人"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation);
    RelationScene& scene = Enter(c.relation);
    EXPECT_EQ(scene.relationLevelLabel.Get()->GetText(), c.before);
    EXPECT_EQ(scene.prevRelationLabel.Get()->GetText(), c.prevTitle);
    EXPECT_EQ(scene.nextRelationLabel.Get()->GetText(), c.nextTitle);
    EXPECT_NE(world->FindObjectOfType<RelationDramaController>(), nullptr);
    EXPECT_EQ(scene.boyIcon.Get()->PictureName(), "TestButton.png") << "the worn skins' icons";
    EXPECT_EQ(scene.girlIcon.Get()->PictureName(), "TestButton.png");
  }
}

TEST_F(RelationSceneTest, TheNumberTicksUpWhenTheGaugeAnimationSaysSo) {
  RelationScene& scene = Enter(5);
  m_frames = 1;
  // The gauge animation starts after 1.5 s and changes the number between 0.7 s and 0.9 s into it.
  // Checking on both sides shows that the number waits for the animation.
  RunTo(1.5 + 0.7);
  EXPECT_EQ(scene.relationLevelLabel.Get()->GetText(), "4");
  EXPECT_TRUE(scene.gaugeAnimator.Get()->GetCurrentStateInfo().IsName("LevelUp"));
  RunTo(1.5 + 0.9);
  EXPECT_EQ(scene.relationLevelLabel.Get()->GetText(), "5");
}

TEST_F(RelationSceneTest, TheDramaTurnsBothToTheFrontAndPlaysTheStateWithoutDotsAndSheSmiles) {
  Enter(2);
  m_frames = 1;
  auto* drama = world->FindObjectOfType<RelationDramaController>();
  ASSERT_NE(drama, nullptr);
  Game::BoyController& boy = *drama->boyCtrl.Get();
  Game::GirlController& girl = *drama->girlCtrl.Get();
  RunTo(3.7 + 0.2);
  EXPECT_EQ(Pose(boy), "Idle");
  EXPECT_FALSE(Smiles(girl));
  EXPECT_NE(drama->GetTransform().Find("Confetti"), nullptr);
  RunTo(3.7 + 0.6);
  // The casts give both pointers one type, which the braced list needs.
  for (Game::ModelController* character :
       {static_cast<Game::ModelController*>(&boy), static_cast<Game::ModelController*>(&girl)}) {
    EXPECT_NEAR(Yaw(*character), 0.0F, 0.5F);
    EXPECT_EQ(Pose(*character), "Relation02");
  }
  EXPECT_TRUE(Smiles(girl));
}

TEST_F(RelationSceneTest, TheEngagementDramaPutsTheRingInHisHandAndPlaysItsStepsInOrder) {
  // Replaces the five-row table, which has no sixth relation. UseAssets has to follow for the new
  // table to count.
  assets.CopyShipped("tables/RelationMaster.json");
  UseAssets();
  RelationScene& scene = Enter(6);
  m_frames = 1;
  auto* drama = world->FindObjectOfType<Relation::RelationDramaController_Engaged>();
  ASSERT_NE(drama, nullptr);
  Game::BoyController& boy = *drama->boyCtrl.Get();
  Game::GirlController& girl = *drama->girlCtrl.Get();
  Engine::Animator& ringBox = *drama->ringBoxAnimator.Get();

  RunTo(0.2);
  ASSERT_NE(ringBox.GetTransform().Parent(), nullptr);
  EXPECT_EQ(ringBox.GetTransform().Parent()->Name(), "RightHand");
  EXPECT_TRUE(ringBox.GetTransform().IsChildOf(boy.GetModel()->GetTransform()));
  EXPECT_EQ(Pose(boy), "Idle");

  RunTo(3.7 + 0.55);  // turned towards her
  EXPECT_NEAR(Yaw(boy), -45.0F, 0.5F);
  EXPECT_NEAR(Yaw(girl), 45.0F, 0.5F);
  EXPECT_EQ(Pose(boy), "Relation06");
  EXPECT_EQ(Pose(girl), "Idle");
  // Under the exit panel (time scale 0) the walk and the steps stand still.
  const Engine::Vector3 walking = boy.GetTransform().Position();
  Engine::Time::SetTimeScale(0.0F);
  // Run with Frames and not RunTo, so these 3 s stay out of m_frames and the times below still fit
  // the scaled clock. They are longer than the 1.2 s until her answer, which would have come if
  // her wait ignored the time scale.
  Frames(180);
  EXPECT_EQ(boy.GetTransform().Position(), walking);
  EXPECT_EQ(Pose(girl), "Idle");
  Engine::Time::SetTimeScale(1.0F);
  RunTo(3.7 + 1.4);
  EXPECT_EQ(Pose(girl), "Idle") << "she answers 1.2 s after he sets off";
  EXPECT_TRUE(ringBox.GetCurrentStateInfo().IsName("Closed"));
  RunTo(3.7 + 1.6);
  EXPECT_EQ(Pose(girl), "Relation06");
  EXPECT_TRUE(Smiles(girl));
  EXPECT_TRUE(ringBox.GetCurrentStateInfo().IsName("Open"));
  RunTo(3.7 + 2.35);  // he has walked 2 s, linearly
  const Engine::Vector3 spot = boy.GetTransform().Position();
  EXPECT_NEAR(spot.x, 1.0F, 0.01F);
  EXPECT_NEAR(spot.z, -0.5F, 0.01F);
  EXPECT_FALSE(girl.heartEffect.Get()->ActiveSelf());
  RunTo(3.7 + 3.6);
  // The last steps come apart: at 3.6 s her arm is up and the heart shows, but the confetti is
  // still missing; by 4.6 s it is there.
  EXPECT_EQ(Pose(girl), "LeftArmUp");
  EXPECT_TRUE(girl.heartEffect.Get()->ActiveSelf());
  EXPECT_EQ(drama->GetTransform().Find("Confetti"), nullptr);
  RunTo(3.7 + 4.6);
  EXPECT_NE(drama->GetTransform().Find("Confetti"), nullptr);
  EXPECT_TRUE(ringBox.GetTransform().IsChildOf(boy.GetModel()->GetTransform())) << "the box went along";
  EXPECT_FALSE(TouchShown(scene));
  // The last step falls at 4.5 s; the tap follows 1.5 s later, and 0.1 s is left for rounding.
  RunTo(3.7 + 4.5 + 1.6);
  EXPECT_TRUE(TouchShown(scene)) << "1.5 s after the last step";
}

TEST_F(RelationSceneTest, DotsAreRemovedFromTheStateName) {
  EXPECT_EQ(RelationDramaController::StateName("Re.la.tion1"), "Relation1");
  EXPECT_EQ(RelationDramaController::StateName("..."), "");
  EXPECT_EQ(RelationDramaController::StateName("Kiss"), "Kiss");
}

TEST_F(RelationSceneTest, TheTapComesOnlyAfterTheDramaActsOnceAndRoutesOn) {
  for (bool oppo : {false, true}) {
    SCOPED_TRACE(oppo ? "OPPO" : "not OPPO");
    platform.sdk->Script().SetActivityAnswer("ISOPPO", oppo);
    platform.sdk->ClearCalls();
    RelationScene& scene = Enter(2);
    // kFramesToTap is 5.5 s times 60 plus 3, so 333. This stops at 321, about 5.35 s and just
    // short of the tap; the next 12 frames pass it.
    Frames(kFramesToTap - 12);
    EXPECT_FALSE(TouchShown(scene)) << "too early";
    Frames(12);
    ASSERT_TRUE(TouchShown(scene));
    EXPECT_EQ(Plaques(), oppo ? 1 : 0) << "when the tap opens";
    scene.touchArea.Get()->Click();
    scene.touchArea.Get()->Click();
    // Both devices end with one plaque ad. On OPPO it came when the tap opened and neither click
    // adds one; elsewhere the first click opens it and the second must not repeat it.
    EXPECT_EQ(Plaques(), 1) << "after the tap";
    ASSERT_TRUE(RunUntilScene("TestLevel", 5));
    EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), 1U);
  }
}

TEST_F(RelationSceneTest, TheTapGoesToTheFakeRewardWhenARowIsDue) {
  // SetUp writes no such table. With false, an even relation such as 2 has a reward due as well.
  WriteFakeRewardRing(false);
  UseAssets();
  RelationScene& scene = Enter(2);
  Frames(kFramesToTap);
  scene.touchArea.Get()->Click();
  EXPECT_TRUE(RunUntilScene("FakeReward", 5));
}

TEST_F(RelationSceneTest, EveryWaitStandsStillAtTimeScaleZero) {
  RelationScene& scene = Enter(3);
  Frames(60);
  Engine::Time::SetTimeScale(0.0F);
  // Twice the whole wait passes at scale 0. Afterwards only the rest is run, 333 - 60 = 273
  // frames, so the frozen time must neither count nor be lost.
  Frames(kFramesToTap * 2);
  EXPECT_FALSE(TouchShown(scene));
  Engine::Time::SetTimeScale(1.0F);
  Frames(kFramesToTap - 60);
  EXPECT_TRUE(TouchShown(scene));
}

TEST_F(RelationSceneTest, ADramaThatFailsStillGivesTheTouchAreaBack) {
  assets.Write("prefabs/BrokenDrama.json",
               {{"name", "BrokenDrama"}, {"components", json::array({{{"type", "Test.ThrowingDrama"}}})}});
  assets.Write("tables/RelationMaster.json",
               {{"type", "RelationMaster"},
                {"relations", json::array({{{"name", "A"}, {"prefab", "BrokenDrama"}},
                                           {{"name", "B"}, {"prefab", "BrokenDrama"}}})}});
  UseAssets();
  RelationScene& scene = Enter(2);
  // 273 frames are 4.55 s. The drama breaks at about 3.8 s, and a finished one would open the tap
  // only 1.5 s later, at 5.3 s. A tap already shown here therefore comes from handling the
  // failure.
  Frames(kFramesToTap - 60);
  ASSERT_NE(world->FindObjectOfType<ThrowingDrama>(), nullptr);
  EXPECT_TRUE(world->FindObjectOfType<ThrowingDrama>()->played);
  EXPECT_TRUE(TouchShown(scene)) << "the failed routine gave the tap back";
  scene.touchArea.Get()->Click();
  EXPECT_TRUE(RunUntilScene("TestLevel", 5));
}

}  // namespace
}  // namespace Velmora::Tests

// Makes the class known under the type name used in BrokenDrama.json, so the prefab loader can
// create it. It stands outside the namespaces and so needs the full class name.
VELMORA_REGISTER_COMPONENT(Velmora::Tests::ThrowingDrama, "Test.ThrowingDrama")
