// The relation scene played from its shipped scene file through the real game
// manager: r - 1 -> r with r = max(relation, 2), row r's drama, the tap only
// after the drama and 1.5 s, once, to the fake reward or the level, the
// OPPO/non-OPPO plaque timing, and every wait standing still at time scale 0.
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/task/Waits.h"
#include "game/meta/RelationDramaController.h"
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
  bool played = false;
  Engine::Task Play(std::string) override {
    played = true;
    co_await Engine::Delay(0.1F);
    throw std::runtime_error("the drama broke");
  }
  static void Describe(Engine::Fields<ThrowingDrama>& f) { f.Inherit<RelationDramaController>(); }
};

// Waits of the scene before the tap is taken: 1.5 + 2.2 + drama 0.3 + 1.5 s.
constexpr int kFramesToTap = static_cast<int>((1.5 + 2.2 + 0.3 + 1.5) * 60) + 3;

class RelationSceneTest : public ::testing::Test, protected FlowHarness {
 protected:
  void SetUp() override {
    json relations = json::array();
    for (const char* name : {"Re.la.tion1", "Relation2", "Relation3", "Relation4", "Relation5"})
      relations.push_back({{"name", name}, {"prefab", "RelationDrama01"}});
    assets.Write("tables/RelationMaster.json", {{"type", "RelationMaster"}, {"relations", relations}});
    UseAssets();
    Launch();
    SaveData::SetLevel(2);
  }
  void TearDown() override { Engine::Time::SetTimeScale(1.0F); }

  RelationScene& Enter(int relation) {
    SaveData::SetRelation(relation);
    EXPECT_TRUE(world->LoadSceneNow("Relation"));
    Frames(1);
    auto* scene = world->FindObjectOfType<RelationScene>();
    if (scene == nullptr) throw std::runtime_error("no RelationScene");
    return *scene;
  }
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
  }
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
    Frames(kFramesToTap - 12);
    EXPECT_FALSE(TouchShown(scene)) << "too early";
    Frames(12);
    ASSERT_TRUE(TouchShown(scene));
    EXPECT_EQ(Plaques(), oppo ? 1 : 0) << "when the tap opens";
    scene.touchArea.Get()->Click();
    scene.touchArea.Get()->Click();
    EXPECT_EQ(Plaques(), 1) << "after the tap";
    ASSERT_TRUE(RunUntilScene("TestLevel", 5));
    EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), 1U);
  }
}

TEST_F(RelationSceneTest, TheTapGoesToTheFakeRewardWhenARowIsDue) {
  assets.Write("tables/FakeRewardMasterPack.json",
               {{"type", "FakeRewardMasterPack"},
                {"masters", json::array({{{"data", json::array({{{"scene", "TestLevel"},
                                                                 {"prefab", "FakeRewardRing"},
                                                                 {"localizeKey", "FAKE_REWARD_RING"},
                                                                 {"oddRound", false}}})}}})}});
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
  Frames(kFramesToTap - 60);
  ASSERT_NE(world->FindObjectOfType<ThrowingDrama>(), nullptr);
  EXPECT_TRUE(world->FindObjectOfType<ThrowingDrama>()->played);
  EXPECT_TRUE(TouchShown(scene)) << "the failed routine gave the tap back";
  scene.touchArea.Get()->Click();
  EXPECT_TRUE(RunUntilScene("TestLevel", 5));
}

}  // namespace
}  // namespace Velmora::Tests

VELMORA_REGISTER_COMPONENT(Velmora::Tests::ThrowingDrama, "Test.ThrowingDrama")
