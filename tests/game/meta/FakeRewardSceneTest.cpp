// The fake-reward scene played from its shipped scene file through the real
// game manager: the row by the coming level's scene and the relation's
// parity, the 100-coin claim through the rewarded ad, the decline, the
// OPPO/non-OPPO plaque timing, and the spin standing still at time scale 0.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/FakeRewardScene.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;
using Platform::AdCompletion;
using Platform::AdResult;

class FakeRewardSceneTest : public ::testing::Test, protected FlowHarness {
 protected:
  void SetUp() override {
    // Both rows are for the scene "TestLevel" and differ in parity, so the relation alone decides
    // between ring and bouquet. The table is written before the assets are put to use.
    assets.Write("tables/FakeRewardMasterPack.json",
                 {{"type", "FakeRewardMasterPack"},
                  {"masters",
                   json::array({{{"data", json::array({Row("FakeRewardRing", "FAKE_REWARD_RING", true),
                                                       Row("FakeRewardBouquet", "FAKE_REWARD_BOUQUET", false)})}}})}});
    UseAssets();
    Launch();
    // The row is looked up by the scene of the coming level, here level 2. Relation 3 is odd, so
    // tests that change nothing get the ring.
    SaveData::SetLevel(2);
    SaveData::SetRelation(3);
  }
  static json Row(const char* prefab, const char* key, bool odd) {
    return {{"scene", "TestLevel"}, {"prefab", prefab}, {"localizeKey", key}, {"oddRound", odd}};
  }

  // Loads the scene and runs two frames before handing it out. It throws when the scene object is
  // absent, because the ASSERT macros only work in functions returning void.
  FakeRewardScene& Enter() {
    EXPECT_TRUE(world->LoadSceneNow("FakeReward"));
    Frames(2);
    auto* scene = world->FindObjectOfType<FakeRewardScene>();
    if (scene == nullptr) throw std::runtime_error("no FakeRewardScene");
    return *scene;
  }
  std::string Title(FakeRewardScene& scene) { return scene.titleLabel.Get()->GetText(); }
  // The item is built as a child of the turntable, so the number of children tells whether a row
  // was found.
  int ItemCount(FakeRewardScene& scene) { return scene.receivedRewardObject.Get()->ChildCount(); }
  // Counts the ads requested at one position since the calls were last cleared, whether or not
  // they were completed.
  int AdsAt(const std::string& position) {
    int count = 0;
    for (const json& call : platform.sdk->CallsOf("ShowAd")) count += call["position"] == position ? 1 : 0;
    return count;
  }
  void Claim(FakeRewardScene& scene) { scene.claimButton.Get()->Click(); }
};

TEST_F(FakeRewardSceneTest, TheRowFollowsTheRelationsParityAndNoRowLeavesTheTitleAndBuildsNothing) {
  struct Case {
    int relation;
    std::string levelScene;
    std::string title;  // empty: the scene's own text stays
  };
  // Relations 3 and 1 are odd, 4 and 0 even. The last row keeps relation 3 but changes the level's
  // scene, so no reward row fits.
  const Case cases[] = {
      {3, "TestLevel", "戒指 已解锁！"},
      {1, "TestLevel", "戒指 已解锁！"},
      {4, "TestLevel", "花束 已解锁！"},
      {0, "TestLevel", "花束 已解锁！"},
      {3, "Elsewhere", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "relation " << c.relation << " before " << c.levelScene);
    // The level table is rewritten for each case and the assets are put to use again before the
    // scene is entered, so that the lookup sees the new scene name.
    assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack({3, 5, 4}, c.levelScene));
    UseAssets();
    SaveData::SetRelation(c.relation);
    FakeRewardScene& scene = Enter();
    if (c.title.empty()) {
      EXPECT_EQ(Title(scene), "给你的惊喜");
      EXPECT_EQ(ItemCount(scene), 0);
    } else {
      EXPECT_EQ(Title(scene), c.title);
      EXPECT_EQ(ItemCount(scene), 1);
    }
  }
}

TEST_F(FakeRewardSceneTest, AClaimPaysExactlyOneHundredCoinsOnDiskOnceAndStartsTheLevel) {
  // Starting from 35 shows that the claim adds to the balance: 35 + 100 = 135. A claim that merely
  // set the balance to 100 would fail.
  SaveData::SetCoin(35);
  FakeRewardScene& scene = Enter();
  Claim(scene);
  Claim(scene);  // the video is still running: no second ad
  EXPECT_EQ(AdsAt("skin"), 1);
  // The ad stays open until the test completes it by hand, so the reward is paid inside this call.
  ASSERT_TRUE(platform.sdk->Complete("skin", AdCompletion{AdResult::Success, false}));
  EXPECT_FALSE(scene.claimButton.Get()->GetGameObject().ActiveSelf());
  sandbox.Reopen();  // what is on disk, not in the cache
  EXPECT_EQ(SaveData::Coin(), 135);
  ASSERT_TRUE(RunUntilScene("TestLevel", 5));
  EXPECT_EQ(Level().initStages, std::vector<int>{2});
  // The balance is read again once the level runs, to catch a second payment on the way there.
  EXPECT_EQ(SaveData::Coin(), 135);
}

TEST_F(FakeRewardSceneTest, AnAdWithoutRewardLeavesTheScreenAndTheClaimCanBeTriedAgain) {
  SaveData::SetCoin(0);
  FakeRewardScene& scene = Enter();
  // Both failures run on the same scene object, so each pass also proves that the one before left
  // the claim usable.
  for (AdResult failed : {AdResult::Failed, AdResult::NotReady}) {
    Claim(scene);
    ASSERT_TRUE(platform.sdk->Complete("skin", AdCompletion{failed, false}));
    Frames(3);
    EXPECT_EQ(Scene(), "FakeReward");
    EXPECT_EQ(SaveData::Coin(), 0);
    EXPECT_TRUE(scene.claimButton.Get()->GetGameObject().ActiveInHierarchy());
  }
  Claim(scene);
  ASSERT_TRUE(platform.sdk->Complete("skin", AdCompletion{AdResult::Success, false}));
  EXPECT_EQ(SaveData::Coin(), 100);
  EXPECT_TRUE(RunUntilScene("TestLevel", 5));
}

TEST_F(FakeRewardSceneTest, DecliningStartsTheLevelWithThePlaqueAdAtTheRightMomentForTheDevice) {
  for (bool oppo : {false, true}) {
    SCOPED_TRACE(oppo ? "OPPO" : "not OPPO");
    // The answer has to be in place before the scene is entered, because on OPPO the plaque ad is
    // already requested on entering.
    platform.sdk->Script().SetActivityAnswer("ISOPPO", oppo);
    // Both passes share one SDK object, so without this the second pass would count the first
    // one's ads and level starts.
    platform.sdk->ClearCalls();
    SaveData::SetCoin(7);
    FakeRewardScene& scene = Enter();
    EXPECT_EQ(AdsAt("game_fail"), oppo ? 1 : 0) << "on entering";
    Engine::Button* noThanks = scene.noThanksText.Get();
    ASSERT_TRUE(noThanks->GetGameObject().ActiveInHierarchy()) << "no delay: usable at once";
    noThanks->Click();
    // The second click must add neither another plaque ad nor another level start. Both counts
    // below stay at 1.
    noThanks->Click();
    EXPECT_EQ(AdsAt("game_fail"), 1) << "after the decline";
    ASSERT_TRUE(RunUntilScene("TestLevel", 5));
    EXPECT_EQ(SaveData::Coin(), 7);
    EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), 1U);
  }
}

TEST_F(FakeRewardSceneTest, ALateRewardAfterTheDeclineIsIgnored) {
  SaveData::SetCoin(0);
  FakeRewardScene& scene = Enter();
  Claim(scene);
  // The decline comes while the video is still open, so its result arrives after the level has
  // replaced this scene.
  scene.noThanksText.Get()->Click();
  Frames(2);
  ASSERT_EQ(Scene(), "TestLevel");
  // The ad was still pending, so completing it succeeds. What must not happen is the payment or a
  // second level start.
  EXPECT_TRUE(platform.sdk->Complete("skin", AdCompletion{AdResult::Success, false}));
  Frames(2);
  EXPECT_EQ(SaveData::Coin(), 0);
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), 1U);
}

TEST_F(FakeRewardSceneTest, TheItemSpinsTwelveDegreesASecondAndStandsStillAtTimeScaleZero) {
  FakeRewardScene& scene = Enter();
  Engine::Transform& turntable = *scene.receivedRewardObject.Get();
  const float before = turntable.LocalEulerAngles().y;
  // Sixty frames make one second, so each frame turns the item by 0.2 degrees, and the tolerance
  // of 0.5 allows about two frames of difference.
  Frames(60);
  const float turned = turntable.LocalEulerAngles().y - before;
  EXPECT_NEAR(turned, 12.0F, 0.5F);
  Engine::Time::SetTimeScale(0.0F);
  const float held = turntable.LocalEulerAngles().y;
  // At normal speed these two seconds would turn the item by another 24 degrees.
  Frames(120);
  EXPECT_FLOAT_EQ(turntable.LocalEulerAngles().y, held);
  // The time scale is global, so it is put back for the tests that follow.
  Engine::Time::SetTimeScale(1.0F);
}

}  // namespace
}  // namespace Velmora::Tests
