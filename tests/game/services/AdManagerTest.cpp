#include "game/services/AdManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/assets/Prefab.h"
#include "game/flow/SoundsManager.h"
#include "game/save/SaveData.h"
#include "game/services/TipsPanel.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

using Platform::AdCompletion;
using Platform::AdResult;

using Variant = void (*)(AdManager::OnClose);

// What sets one rewarded call apart from the others. Several variants share a position, so a
// position alone does not tell which of them was called.
struct VariantCase {
  const char* name;
  Variant show;
  const char* position;
  // True when the variant asks the SDK for readiness first and shows a toast instead of a video if
  // the answer is no.
  bool readyGated;
  // True when an ending without a reward calls onClose(false); for the other variants onClose is
  // then not called at all.
  bool reportsFalse;
};

// Tests that loop over this table also cover a newly added row. The list is built on the first
// call and then shared, so the tests read it and do not change it.
const std::vector<VariantCase>& Variants() {
  static const std::vector<VariantCase> variants = {
      {"AdditionalReward", AdManager::ShowRewardedAd_AdditionalReward, "double_mfzs", false, false},
      {"GameClearReward", AdManager::ShowRewardedAd_GameClearReward, "pass_mfzs", false, true},
      {"BonusLevelReward", AdManager::ShowRewardedAd_BonusLevelReward, "level_fail_mfzs", false, false},
      {"RelationReward", AdManager::ShowRewardedAd_RelationReward, "level_win_mfzs", false, false},
      {"GiftFromHer", AdManager::ShowRewardedAd_GiftFromHer, "skin", false, false},
      {"FakeReward", AdManager::ShowRewardedAd_FakeReward, "skin", false, false},
      {"PickFlower", AdManager::ShowRewardedAd_PickFlower, "skin", false, false},
      {"Shopping", AdManager::ShowRewardedAd_Shopping, "skin_mfzs", false, false},
      {"FurnitureInShop", AdManager::ShowRewardedAd_FurnitureInShop, "gift_mfzs", true, false},
      {"MaleSkinInSkinScreen", AdManager::ShowRewardedAd_MaleSkinInSkinScreen, "box_mfzs", true, false},
      {"FemaleSkinInSkinScreen", AdManager::ShowRewardedAd_FemaleSkinInSkinScreen, "box_mfzs", true, false},
  };
  return variants;
}

class AdManagerTest : public ServicesTest {
 protected:
  // Every value onClose was called with.
  std::vector<bool> closes;
  // The callback writes into this fixture, so it must not be called after the test has ended.
  AdManager::OnClose Recorder() {
    return [this](bool rewarded) { closes.push_back(rewarded); };
  }

  // A toast panel of its own, as the services prefab has.
  TipsPanel& MakeTipsPanel() {
    // The toast needs a panel in the world: tests that expect one, or expect none to appear, call
    // this before they ask for a video.
    auto* panel = Engine::Instantiate(*Engine::Prefab::Load("Services"));
    TipsPanel* tips = panel->GetComponentInChildren<TipsPanel>(true);
    EXPECT_NE(tips, nullptr);
    return *tips;
  }
};

TEST_F(AdManagerTest, EachVariantPlaysItsPositionAndOnlyTheShopOffersAskWhetherItIsReady) {
  for (const auto& v : Variants()) {
    // Cleared for each variant so that the lists below hold one variant's calls, compared as a
    // whole: a second ShowAd would fail too.
    Sdk().ClearCalls();
    v.show(Recorder());
    EXPECT_EQ(PositionsOf("ShowAd"), std::vector<std::string>{v.position}) << v.name;
    const std::vector<std::string> asked = PositionsOf("IsAdReady");
    EXPECT_EQ(asked, v.readyGated ? std::vector<std::string>{v.position} : std::vector<std::string>{}) << v.name;
    // Needed for the next round as well: three variants in a row use "skin", and one left open
    // would make the following request be ignored.
    EXPECT_TRUE(Sdk().Complete(v.position, AdCompletion{AdResult::Success, false})) << v.name;
  }
  // Parentheses matter here: this is one true for each variant, where braces would give a list of
  // two values.
  EXPECT_EQ(closes, std::vector<bool>(Variants().size(), true));
}

TEST_F(AdManagerTest, HowAVideoEndsDecidesTheCallbackAndThePlayAgainCoins) {
  struct Case {
    const char* name;
    Variant show;
    const char* position;
    AdCompletion outcome;
    // An empty list means that onClose was never called, which is not the same as a call with
    // false.
    std::vector<bool> closes;
    int coinsGained;
  };
  const std::vector<Case> cases = {
      {"watched", AdManager::ShowRewardedAd_AdditionalReward, "double_mfzs", {AdResult::Success, false}, {true}, 0},
      {"watched, play again",
       AdManager::ShowRewardedAd_AdditionalReward,
       "double_mfzs",
       {AdResult::Success, true},
       {true},
       200},
      // The 200 coins are for a watched video only.
      {"failed, play again",
       AdManager::ShowRewardedAd_AdditionalReward,
       "double_mfzs",
       {AdResult::Failed, true},
       {},
       0},
      {"not ready", AdManager::ShowRewardedAd_Shopping, "skin_mfzs", {AdResult::NotReady, false}, {}, 0},
      {"skip watched", AdManager::ShowRewardedAd_GameClearReward, "pass_mfzs", {AdResult::Success, false}, {true}, 0},
      // The skip reports a video without reward, so that the frozen level goes on.
      {"skip failed", AdManager::ShowRewardedAd_GameClearReward, "pass_mfzs", {AdResult::Failed, false}, {false}, 0},
      {"skip not ready",
       AdManager::ShowRewardedAd_GameClearReward,
       "pass_mfzs",
       {AdResult::NotReady, true},
       {false},
       0},
  };
  for (const Case& c : cases) {
    // Each case starts from a reopened store with 1000 coins already saved, so coins from an
    // earlier case cannot leak in. The watched video with play again must then read 1200, both in
    // memory and after the reopening below.
    sandbox.Reopen();
    SaveData::SetCoin(1000);
    SaveData::Apply();
    closes.clear();
    c.show(Recorder());
    ASSERT_TRUE(Sdk().Complete(c.position, c.outcome)) << c.name;
    EXPECT_EQ(closes, c.closes) << c.name;
    EXPECT_EQ(SaveData::Coin(), 1000 + c.coinsGained) << c.name;
    // Paid coins are on disk at once: a new launch reads them.
    sandbox.Reopen();
    EXPECT_EQ(SaveData::Coin(), 1000 + c.coinsGained) << c.name;
  }
}

TEST_F(AdManagerTest, AReviewBuildOrFootageModeRewardsEveryVariantAtOnceWithoutAVideo) {
  Script().SetAllReady(false);  // nothing would be ready: the short cut must not even ask
  MakeTipsPanel();
  // One switch at a time: the first pass is a review build without footage mode, the second the
  // reverse, so each is shown to be enough by itself.
  for (bool review : {true, false}) {
    Script().SetActivityAnswer("IsPingCe", review);
    OriginAdsRect::sucaiPackage = !review;
    for (const auto& v : Variants()) {
      closes.clear();
      v.show(Recorder());
      // Checked right after the call with no Complete in between, so the reward has to arrive
      // before the call returns.
      EXPECT_EQ(closes, std::vector<bool>{true}) << v.name << (review ? " in a review build" : " in footage mode");
    }
  }
  EXPECT_EQ(CountOf("ShowAd"), 0);
  EXPECT_EQ(CountOf("IsAdReady"), 0);
  EXPECT_FALSE(TipsPanel::Instance()->isShow);
}

TEST_F(AdManagerTest, AShopOfferWithoutAReadyVideoSaysSoAndDoesNothingElse) {
  TipsPanel& tips = MakeTipsPanel();
  for (const auto& v : Variants()) {
    if (!v.readyGated) continue;
    Script().SetReady(v.position, false);
    // Hidden before each request so that every variant has to raise the toast itself and cannot
    // pass on the one left by the variant before it.
    tips.Hide();
    v.show(Recorder());
    EXPECT_TRUE(tips.isShow) << v.name;
    EXPECT_EQ(tips.tips.Get()->GetText(), "条件未达成") << v.name;
  }
  EXPECT_EQ(CountOf("ShowAd"), 0);
  EXPECT_TRUE(closes.empty());
}

TEST_F(AdManagerTest, TheGiftVideosEndWithTheFriendlySound) {
  struct Case {
    Variant show;
    const char* position;
    bool friendly;
  };
  const std::vector<Case> cases = {{AdManager::ShowRewardedAd_GiftFromHer, "skin", true},
                                   {AdManager::ShowRewardedAd_FurnitureInShop, "gift_mfzs", true},
                                   {AdManager::ShowRewardedAd_AdditionalReward, "double_mfzs", false},
                                   {AdManager::ShowRewardedAd_Shopping, "skin_mfzs", false}};
  for (const Case& c : cases) {
    // The replaced world takes the earlier sound player with it, so each case counts the sounds of
    // a single player.
    world = std::make_unique<Engine::World>();  // a sound player whose sounds have not played yet
    Engine::Instantiate(*Engine::Prefab::Load("SoundsManager"));
    // Cleared after the player is created, so that anything logged while it was set up is not
    // counted.
    Engine::EventLog::ClearHistory();
    c.show(Recorder());
    Sdk().Complete(c.position, AdCompletion{AdResult::Success, false});
    int friendly = 0;
    // The sound is recognised by its object's path in the event log, and it has to play exactly
    // once: twice would fail as well.
    for (const auto& record : Engine::EventLog::History())
      if (record.type == "sound" && record.data["op"] == "play" &&
          record.data["object"].get<std::string>().ends_with("/Friendly"))
        ++friendly;
    EXPECT_EQ(friendly, c.friendly ? 1 : 0) << c.position;
  }
}

TEST_F(AdManagerTest, ASecondRequestWhileTheVideoPlaysIsIgnored) {
  AdManager::ShowRewardedAd_AdditionalReward(Recorder());
  AdManager::ShowRewardedAd_AdditionalReward(Recorder());  // a double tap
  EXPECT_EQ(CountOf("ShowAd"), 1);
  // IsPlaying goes by position, which is why the request for the other offer below gets through
  // while this one is still open.
  EXPECT_TRUE(AdManager::IsPlaying("double_mfzs"));
  // Another position is another video.
  AdManager::ShowRewardedAd_RelationReward(Recorder());
  EXPECT_EQ(CountOf("ShowAd"), 2);

  Sdk().Complete("double_mfzs", AdCompletion{AdResult::Success, true});
  // Two requests were made but one true is recorded: the ignored call's callback is dropped, not
  // queued to be answered together with the first.
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_FALSE(AdManager::IsPlaying("double_mfzs"));
  // Once it has ended, the offer can be asked for again.
  AdManager::ShowRewardedAd_AdditionalReward(Recorder());
  EXPECT_EQ(CountOf("ShowAd"), 3);
}

TEST_F(AdManagerTest, APositionIsFreeAgainWhenTheSdkDropsARequestWithoutAnswering) {
  {
    // Takes the place of the fixture's platform for this block. Leaving the block destroys it with
    // the request still pending, and that has to free the position.
    Platform::RecordingPlatform passing;  // an SDK that goes away with the video still open
    AdManager::ShowRewardedAd_Shopping(Recorder());
    EXPECT_TRUE(AdManager::IsPlaying("skin_mfzs"));
  }
  EXPECT_FALSE(AdManager::IsPlaying("skin_mfzs"));
  AdManager::ShowRewardedAd_Shopping(Recorder());
  // These are the calls of the fixture's own SDK, so the request made inside the block is not
  // among them and exactly one is expected.
  EXPECT_EQ(PositionsOf("ShowAd"), std::vector<std::string>{"skin_mfzs"});
}

// A mini-game that freezes behind the skip resumes only when it hears false, so
// a dropped skip video must say so; every other offer stays silent.
TEST_F(AdManagerTest, ADroppedRequestReportsFalseOnceOnlyWhereUnrewardedEndsAreReported) {
  for (const VariantCase& variant : Variants()) {
    SCOPED_TRACE(variant.name);
    closes.clear();
    {
      // Declared inside the loop so that each variant gets an SDK of its own, whose end drops just
      // that one request.
      Platform::RecordingPlatform passing;  // an SDK that goes away with the video still open
      variant.show(Recorder());
      EXPECT_TRUE(AdManager::IsPlaying(variant.position));
    }
    EXPECT_FALSE(AdManager::IsPlaying(variant.position));
    // The whole list is compared, so a second false for the same dropped request would fail, as
    // would any answer from a variant that should stay silent.
    EXPECT_EQ(closes, variant.reportsFalse ? std::vector<bool>{false} : std::vector<bool>{});
  }
}

// What is playing belongs to the world that asked: an SDK that still holds a
// request when that world is gone (the game closing, a test's next world)
// neither rewards it nor tells it of the drop, and touches nothing of the old world.
TEST_F(AdManagerTest, ARequestThatOutlivesItsWorldIsNeitherAnsweredNorDropped) {
  struct Case {
    const char* name;
    bool dropped;  // the SDK lets the request go instead of answering it
  };
  for (const Case& c : {Case{"answered late", false}, Case{"dropped late", true}}) {
    SCOPED_TRACE(c.name);
    closes.clear();
    world = std::make_unique<Engine::World>();
    sandbox.PointWorld(*world);
    SaveData::SetCoin(10);
    {
      Platform::RecordingPlatform passing;
      AdManager::ShowRewardedAd_GameClearReward(Recorder());
      ASSERT_TRUE(AdManager::IsPlaying("pass_mfzs"));
      world.reset();
      world = std::make_unique<Engine::World>();  // another world is current when the SDK answers
      sandbox.PointWorld(*world);
      EXPECT_FALSE(AdManager::IsPlaying("pass_mfzs"));
      if (!c.dropped) {
        EXPECT_TRUE(passing.sdk->Complete("pass_mfzs", AdCompletion{AdResult::Success, true}));
      }
    }
    EXPECT_EQ(closes, std::vector<bool>{});
    EXPECT_EQ(SaveData::Coin(), 10);  // no play-again coins either
  }
}

// An object whose teardown asks for a video (a click that fires as the scene goes away).
class AsksForAVideoWhenDestroyed : public Engine::Behaviour {
 public:
  void OnDestroy() override {
    AdManager::ShowRewardedAd_GameClearReward([](bool) {});
  }
};

TEST_F(AdManagerTest, AWorldThatIsClosingAsksForNoVideo) {
  world->CreateGameObject("Skip")->AddComponent<AsksForAVideoWhenDestroyed>();
  world.reset();
  EXPECT_EQ(CountOf("ShowAd"), 0);
}

TEST_F(AdManagerTest, AnInterstitialShowsNothingAndClosesAtOnce) {
  // A caller may pass no callback; the call has to return normally without one.
  AdManager::ShowInterstitial(nullptr);
  int closed = 0;
  AdManager::ShowInterstitial([&] { ++closed; });
  // Counted straight after the call: the close arrives before it returns, so a caller can go on
  // without waiting for a frame.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Sdk().Calls().empty());
}

TEST_F(AdManagerTest, TheCrossPromotionSlotFollowsShowAndHideAndDisablingAdsHidesIt) {
  auto* services = Engine::Instantiate(*Engine::Prefab::Load("Services"));
  ASSERT_NE(services, nullptr);
  // Drops whatever the services called while they were created, so that the slot's calls below
  // come from the show and the hide alone.
  Sdk().ClearCalls();
  // Ads are switched on explicitly, so the false read later can only come from DisableAds.
  SaveData::SetEnableAds(true);

  AdManager::ShowCrossPromo();
  EXPECT_TRUE(AdManager::IsCrossPromoActive);
  EXPECT_EQ(PositionsOf("ShowNativeAdIn"), std::vector<std::string>{"mini_video"});
  EXPECT_EQ(Sdk().CallsOf("ShowNativeAdIn")[0]["timing"], "when_ready");

  // One call does three things: it stores the choice, clears the active flag and hides the slot
  // that is on screen at its own position.
  AdManager::DisableAds();
  EXPECT_FALSE(SaveData::EnableAds());
  EXPECT_FALSE(AdManager::IsCrossPromoActive);
  EXPECT_EQ(PositionsOf("HideAd"), std::vector<std::string>{"mini_video"});
}

}  // namespace
}  // namespace Velmora::Tests
