// The gift scene played from its shipped scene file through the real game
// manager: reached from a clear with a full gift gauge, the claim through the
// rewarded ad that grants, equips and goes on to the relation scene, the fake
// reward or the level; an unwatched video that keeps the claim page; the
// decline that lets the gift go and points at the next one; the plaque ads by
// device; and the girl holding her present.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/GiftManager.h"
#include "game/flow/RelationUtil.h"
#include "game/meta/FakeRewardScene.h"
#include "game/meta/GiftGirlController.h"
#include "game/meta/GiftScene.h"
#include "game/meta/RelationScene.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;
using Platform::AdCompletion;
using Platform::AdResult;

// Completing the pending "skin" ad with this is what lets a claim through.
constexpr AdCompletion kWatched{AdResult::Success, false};

// EnterGift plays a real level to its clear and returns the live scene, and the tests stop using
// that reference once the next scene has been reached.
class GiftSceneTest : public ::testing::Test, protected FlowHarness {
 protected:
  // The relation table and the ring are written before UseAssets and Launch, so the launched game
  // starts with them in place.
  void SetUp() override {
    assets.CopyShipped("tables/RelationMaster.json");
    // Odd relations have a fake reward before the test level.
    WriteFakeRewardRing(true);
    UseAssets();
    Launch();
  }
  // The time scale is global and one test stops it, so it is put back here even when a test ends
  // early; otherwise later tests would run with frozen time.
  void TearDown() override { Engine::Time::SetTimeScale(1.0F); }

  // A player who has received no gift yet.
  void FreshSave() {
    // The files go first and the reopen second, so that the save is read again from an empty
    // directory instead of keeping what an earlier round stored.
    std::filesystem::remove_all(sandbox.StoreDirectory());
    sandbox.Reopen();
  }

  // Clears level 4 with the gift gauge full, then sets what else is due
  // after the booking: the relation scene (gauge just emptied) and the fake
  // reward (odd relation), and lets the level finish.
  void ClearWithFullGiftGauge(const std::string& giftSkin, bool relationDue, bool fakeRewardDue) {
    SaveData::SetLevel(4);
    GameManager::StartLevel();
    Frames(2);
    Level().Clear();
    Frames(2);
    // These values are written between Clear and Finish: the clear is already booked and can no
    // longer change them, while the choice of the next scene is still to come.
    SaveData::SetGiftSkin(giftSkin);
    SaveData::SetGiftGauge(1.0F);
    // SetUp gives odd relations a fake reward, so 3 makes one due and 4 does not.
    SaveData::SetRelation(fakeRewardDue ? 3 : 4);
    SaveData::SetRelationGauge(relationDue ? 0.0F : 0.5F);
    Level().Finish(true);
  }
  // ASSERT macros need a function that returns void, so failures here are thrown, and gtest
  // reports the exception as a failure of the running test.
  GiftScene& EnterGift(const std::string& giftSkin, bool relationDue = false, bool fakeRewardDue = false) {
    ClearWithFullGiftGauge(giftSkin, relationDue, fakeRewardDue);
    if (!RunUntilScene("Gift", 5)) throw std::runtime_error("the clear did not lead to the gift scene");
    Frames(2);
    auto* scene = world->FindObjectOfType<GiftScene>();
    if (scene == nullptr) throw std::runtime_error("no GiftScene");
    return *scene;
  }
  // Reads the object's own flag only, so an object that is switched on under a hidden parent still
  // counts as shown.
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object.Get()->ActiveSelf(); }
  static bool HerShown(GiftScene& scene) { return scene.giftHerObject.Get()->GetGameObject().ActiveSelf(); }
  // Counts the ads asked for since the last ClearCalls, so where a test clears the calls decides
  // which ads it sees.
  int AdsAt(const std::string& position) {
    int count = 0;
    for (const json& call : platform.sdk->CallsOf("ShowAd")) count += call["position"] == position ? 1 : 0;
    return count;
  }
  // Looks at the save as well as the page, so a grant or a spent gauge shows up even if the page
  // did not change. The count of 0 holds only for a player without gifts, which is why repeated
  // rounds start from FreshSave.
  bool ClaimPageAsItWas(GiftScene& scene) {
    return Shown(scene.giftClaimObject) && HerShown(scene) && !Shown(scene.receiveGiftObject) &&
           !Shown(scene.receivedSkinObject) && SaveData::GiftGauge() >= 1.0F && SaveData::GiftGetCount() == 0;
  }
};

TEST_F(GiftSceneTest, AClearThatFillsTheGiftGaugeGoesToTheGiftEvenWhenTheRelationIsDue) {
  ClearWithFullGiftGauge("girl_02", true, true);
  // Proves that the gift goes ahead of a relation scene that really is due; without it the test
  // could pass because nothing competed.
  ASSERT_TRUE(RelationUtil::IsRelationSceneEnable());
  EXPECT_TRUE(RunUntilScene("Gift", 5));
}

TEST_F(GiftSceneTest, AClaimedGiftIsGrantedAndEquippedThenTheChainGoesOnOnce) {
  struct Case {
    std::string gift;
    bool relationDue, fakeRewardDue;
    std::string next;
  };
  // The rows walk down the order of what follows a gift: with both due the relation comes first,
  // with only the fake reward due that comes next, and with neither the level starts.
  const Case cases[] = {
      {"girl_02", true, true, "Relation"},
      {"boy_02", false, true, "FakeReward"},
      {"girl_02", false, false, "TestLevel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gift + " then " + c.next);
    // A claimed gift stays unlocked and counted, so without this the second round would begin with
    // a count of 1 and fail ClaimPageAsItWas.
    FreshSave();
    GiftScene& scene = EnterGift(c.gift, c.relationDue, c.fakeRewardDue);
    // Drops the calls made by the level just cleared, so the ReportLevelStart count below covers
    // only what follows the gift.
    platform.sdk->ClearCalls();
    const bool girlGift = c.gift.starts_with("girl");
    ASSERT_TRUE(ClaimPageAsItWas(scene));

    scene.claimButton.Get()->Click();
    // The click leaves the ad pending and the grant comes with its completion. The checks up to
    // the received skin run without a frame in between, so they see what the completion itself
    // did.
    ASSERT_TRUE(platform.sdk->Complete("skin", kWatched));
    EXPECT_FALSE(Shown(scene.giftClaimObject));
    EXPECT_FALSE(HerShown(scene));
    EXPECT_TRUE(Shown(scene.receiveGiftObject));
    EXPECT_EQ(Shown(scene.giftFemaleObject), girlGift) << "decided before the gift moved on";
    EXPECT_EQ(Shown(scene.giftMaleObject), !girlGift);
    EXPECT_TRUE(SaveData::IsUnlockedSkin(c.gift));
    EXPECT_EQ(girlGift ? SaveData::GirlSkin() : SaveData::BoySkin(), c.gift);
    EXPECT_EQ(SaveData::GiftGetCount(), 1);
    EXPECT_FLOAT_EQ(SaveData::GiftGauge(), 0.0F);
    EXPECT_NE(SaveData::GiftSkin(), c.gift);
    EXPECT_FALSE(Shown(scene.receivedSkinObject)) << "a frame later";
    Frames(2);
    EXPECT_TRUE(Shown(scene.receivedSkinObject));
    EXPECT_NE(scene.GetTransform().Find("Confetti"), nullptr);

    Engine::Button* tap = scene.tapToNextText.Get();
    tap->Click();
    // The second tap falls in the same frame as the first. If it also moved the game on, the level
    // row would report two starts instead of one, or the extra frames below would end in another
    // scene.
    tap->Click();
    ASSERT_TRUE(RunUntilScene(c.next, 5));
    Frames(3);
    EXPECT_EQ(Scene(), c.next);
    EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), c.next == "TestLevel" ? 1U : 0U);
    // What the gift rules saved is on disk.
    sandbox.Reopen();
    EXPECT_TRUE(SaveData::IsUnlockedSkin(c.gift));
  }
}

TEST_F(GiftSceneTest, TheWholeChainAfterAClearGiftRelationFakeRewardThenTheNextLevel) {
  // The total must go from 10 to 110 over the whole chain, so a reward that is missed or paid
  // twice shows in the final count.
  SaveData::SetCoin(10);
  GiftScene& gift = EnterGift("girl_02", true, true);
  gift.claimButton.Get()->Click();
  ASSERT_TRUE(platform.sdk->Complete("skin", kWatched));
  Frames(2);
  gift.tapToNextText.Get()->Click();
  ASSERT_TRUE(RunUntilScene("Relation", 5));
  Frames(1);
  auto* relation = world->FindObjectOfType<Relation::RelationScene>();
  ASSERT_NE(relation, nullptr);
  Engine::Button* touch = relation->touchArea.Get();
  // The touch area appears only after a while, so this waits up to 600 frames, ten seconds at 60 a
  // second; the assertion after it turns a longer wait into a failure instead of an endless loop.
  for (int i = 0; i < 600 && !touch->GetGameObject().ActiveSelf(); ++i) Frames(1);
  ASSERT_TRUE(touch->GetGameObject().ActiveSelf());
  touch->Click();
  ASSERT_TRUE(RunUntilScene("FakeReward", 5));
  Frames(2);
  auto* fake = world->FindObjectOfType<FakeRewardScene>();
  ASSERT_NE(fake, nullptr);
  fake->claimButton.Get()->Click();
  ASSERT_TRUE(platform.sdk->Complete("skin", kWatched));
  ASSERT_TRUE(RunUntilScene("TestLevel", 5));
  Frames(1);
  EXPECT_EQ(Level().initStages, std::vector<int>{5}) << "the level after the cleared one";
  EXPECT_EQ(SaveData::Coin(), 110);
  EXPECT_EQ(SaveData::GirlSkin(), "girl_02");
}

TEST_F(GiftSceneTest, AVideoWithoutRewardKeepsTheClaimPageAndTheClaimCanBeTriedAgain) {
  GiftScene& scene = EnterGift("girl_02");
  // Both failures and the final success happen in one visit, so each later click also shows that
  // the failed claim before it left the scene ready for another.
  for (AdResult failed : {AdResult::Failed, AdResult::NotReady}) {
    scene.claimButton.Get()->Click();
    ASSERT_TRUE(platform.sdk->Complete("skin", AdCompletion{failed, false}));
    Frames(3);
    EXPECT_EQ(Scene(), "Gift");
    EXPECT_TRUE(ClaimPageAsItWas(scene));
    EXPECT_FALSE(SaveData::IsUnlockedSkin("girl_02"));
    EXPECT_TRUE(scene.noThanksText.Get()->IsInteractable()) << "the decline is usable again";
  }
  scene.claimButton.Get()->Click();
  ASSERT_TRUE(platform.sdk->Complete("skin", kWatched));
  EXPECT_TRUE(SaveData::IsUnlockedSkin("girl_02"));
  EXPECT_TRUE(Shown(scene.receiveGiftObject));
}

TEST_F(GiftSceneTest, DecliningLetsTheGiftGoOffersTheNextOneAndOpensThePlaqueAdByDevice) {
  for (bool oppo : {false, true}) {
    SCOPED_TRACE(oppo ? "OPPO" : "not OPPO");
    // Set before the scene is entered, because the entry asks about the device too.
    platform.sdk->Script().SetActivityAnswer("ISOPPO", oppo);
    FreshSave();
    GiftScene& scene = EnterGift("girl_02");
    // On OPPO the entry has already opened a "game_win" ad. Clearing the calls after the entry
    // leaves only the decline's ads to count; otherwise the OPPO round would find 1 instead of 0.
    platform.sdk->ClearCalls();
    ASSERT_TRUE(scene.noThanksText.Get()->GetGameObject().ActiveInHierarchy()) << "no delay: usable at once";
    scene.noThanksText.Get()->Click();
    scene.noThanksText.Get()->Click();
    EXPECT_EQ(AdsAt("game_win"), oppo ? 0 : 1) << "the decline's plaque ad only when not OPPO, once";
    EXPECT_FLOAT_EQ(SaveData::GiftGauge(), 0.0F);
    EXPECT_EQ(SaveData::GiftSkin(), "boy_02") << "the next locked gift";
    EXPECT_FALSE(SaveData::IsUnlockedSkin("girl_02"));
    EXPECT_EQ(SaveData::GiftGetCount(), 0);
    ASSERT_TRUE(RunUntilScene("TestLevel", 5));
    EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), 1U);
  }
}

TEST_F(GiftSceneTest, TheEntryPlaqueAdOpensOnlyOnOppo) {
  for (bool oppo : {false, true}) {
    SCOPED_TRACE(oppo ? "OPPO" : "not OPPO");
    platform.sdk->Script().SetActivityAnswer("ISOPPO", oppo);
    FreshSave();
    // Cleared before the entry here, unlike in the decline test. Together the two tests show one
    // "game_win" ad per declined visit on either device: at the entry on OPPO, at the decline
    // elsewhere.
    platform.sdk->ClearCalls();
    EnterGift("girl_02");
    EXPECT_EQ(AdsAt("game_win"), oppo ? 1 : 0);
  }
}

TEST_F(GiftSceneTest, NoDeclineWhileTheClaimsVideoRunsAndNoGrantAfterADecline) {
  GiftScene& scene = EnterGift("girl_02");
  Engine::Button* noThanks = scene.noThanksText.Get();
  scene.claimButton.Get()->Click();
  noThanks->Click();  // the same frame as the claim
  Frames(1);
  EXPECT_FALSE(noThanks->IsInteractable());
  noThanks->Click();
  // Calls the handler directly, past the disabled button, so the scene's own guard is tested and
  // not just the button's state.
  scene.OnNoThanksDown();
  EXPECT_EQ(Scene(), "Gift");
  EXPECT_FLOAT_EQ(SaveData::GiftGauge(), 1.0F) << "not declined";
  ASSERT_TRUE(platform.sdk->Complete("skin", kWatched));
  EXPECT_TRUE(SaveData::IsUnlockedSkin("girl_02"));
  EXPECT_TRUE(Shown(scene.receiveGiftObject));
  scene.OnNoThanksDown();
  EXPECT_EQ(SaveData::GiftGetCount(), 1) << "no decline after the claim either";

  // A second visit: declined first, then a reward that comes late changes nothing.
  FreshSave();
  GiftScene& again = EnterGift("girl_02");
  again.noThanksText.Get()->Click();
  // A declined visit has no ad to complete, so the late reward is handed straight to the scene.
  again.ReceiveGift(true);
  EXPECT_FALSE(SaveData::IsUnlockedSkin("girl_02"));
  EXPECT_EQ(SaveData::GiftGetCount(), 0);
  EXPECT_FALSE(Shown(again.receiveGiftObject));
  ASSERT_TRUE(RunUntilScene("TestLevel", 5));
}

TEST_F(GiftSceneTest, SheHoldsThePresentAndHerPoseAndBalloonWaitInScaledTime) {
  GiftScene& scene = EnterGift("girl_02");
  auto* her = dynamic_cast<GiftGirlController*>(scene.giftHerObject.Get());
  ASSERT_NE(her, nullptr);
  Frames(2);
  Engine::Transform* box = her->giftBox.Get();
  ASSERT_NE(box->Parent(), nullptr);
  EXPECT_EQ(box->Parent()->Name(), "Hand_L");
  // A hand of the same name could belong to something else, so the parent must also sit under her
  // own model.
  EXPECT_TRUE(box->Parent()->IsChildOf(her->GetModel()->GetTransform()));
  EXPECT_FALSE(her->GetAnimator()->ApplyRootMotion());
  EXPECT_EQ(SaveData::GirlSkin(), "girl_01") << "she wears the saved skin, not the gift";
  EXPECT_EQ(scene.giftSkinImage.Get()->PictureName(), "TestButton.png") << "the gift's portrait";

  Engine::Animator& balloon = *scene.giftBalloonAnimator.Get();
  auto pose = [&] {
    Engine::Animator& a = *her->GetAnimator();
    // During a blend the current state is still the one being left, so the state being entered is
    // taken instead.
    return a.IsInTransition() ? a.GetNextStateInfo().name : a.GetCurrentStateInfo().name;
  };
  Engine::Time::SetTimeScale(0.0F);
  // 240 frames are four seconds, longer than both waits together, so a wait that ignored the time
  // scale would have run out here.
  Frames(240);
  EXPECT_EQ(pose(), "Idle");
  EXPECT_EQ(balloon.GetCurrentStateInfo().name, "Hidden");
  Engine::Time::SetTimeScale(1.0F);
  Frames(30);  // 0.5 s after the start
  EXPECT_EQ(pose(), "GiftPose");
  EXPECT_EQ(balloon.GetCurrentStateInfo().name, "Hidden");
  // 76 frames are about 1.27 s, just past the 1.2 s wait.
  Frames(76);  // 1.2 s later
  EXPECT_EQ(balloon.GetCurrentStateInfo().name, "Pop");
}

}  // namespace
}  // namespace Velmora::Tests
