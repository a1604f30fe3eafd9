/*
 * Checks the static ad calls of OriginAdsRect and the component in the Services prefab against an
 * SDK that records what it is asked. The tests script the SDK and activity answers, call a static
 * function or build the prefab, step frames, and compare the recorded calls and the run-wide
 * flags. Those flags are static, so the ServicesTest fixture resets them before and after each
 * test. Start-up work such as the events, the test flag and the timed reads begins when the prefab
 * is instantiated, so the answers it needs there must be scripted before MakeServices.
 */
#include "game/services/OriginAdsRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/save/SaveData.h"
#include "game/services/QuitScreen.h"
#include "tests/common/LogCapture.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

class OriginAdsRectTest : public ServicesTest {
 protected:
  Engine::GameObject& MakeServices() {
    Engine::GameObject* services = Engine::Instantiate(*Engine::Prefab::Load("Services"));
    EXPECT_NE(services, nullptr);
    return *services;
  }
  // The frames of the SDK calls of one kind.
  std::vector<int> FramesOf(const std::string& op) const {
    // Works from the event log and not from the recorded SDK calls, because the log's records
    // carry the frame number. A record without an "op" yields an empty string and so does not
    // match.
    std::vector<int> frames;
    for (const auto& record : Engine::EventLog::History())
      if (record.type == "sdk" && record.data.value("op", "") == op) frames.push_back(record.frame);
    return frames;
  }
  // Each read 1.5 s (90 frames) after the one before, give or take the frame a wait ends in.
  static void ExpectEvenlySpaced(const std::vector<int>& frames) {
    // A list of one entry or none passes with nothing compared, so callers assert the number of
    // reads first.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 90, 1) << i;
  }
  void PressBack() {
    world->GetSystem<Engine::Input>().PushKeyPress(Engine::KeyCode::Escape);
    Frames(1);
  }
};

TEST(OriginAdsRectPlacement, TheSquareAdFitsThreeShapesOfScreen) {
  struct Case {
    int width, height;
    float rate;
    int size, x, y;
  };
  // The expected numbers fit size = width * rate - 40, x = (width - size) / 2 and y = height -
  // size - 20, with the rate taken after clamping. For the first row 1080 * 0.7 - 40 = 716, x =
  // (1080 - 716) / 2 = 182 and y = 1920 - 716 - 20 = 1184. The tablet takes its size from 1152,
  // giving 766 rounded down, but is centred in the real width: (1536 - 766) / 2 = 385.
  const std::vector<Case> cases = {
      {1080, 1920, 0.7F, 716, 182, 1184},  // exactly 16:9
      {1080, 2340, 0.7F, 1040, 20, 1280},  // taller: the rate grows past 1 and is clamped
      {1536, 2048, 0.7F, 766, 385, 1262},  // a 4:3 tablet is measured as 16:9 (width 1152)
      {1080, 1920, 1.4F, 1040, 20, 860},   // a rate above 1 is clamped
  };
  for (const Case& c : cases) {
    const auto placed = OriginAdsRect::PlacePortrait(c.width, c.height, c.rate);
    ASSERT_TRUE(placed.frame) << c.width << "x" << c.height;
    const auto& f = *placed.frame;
    EXPECT_EQ(f.width, c.size) << c.width << "x" << c.height;
    EXPECT_EQ(f.height, c.size) << c.width << "x" << c.height;
    EXPECT_EQ(f.x, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(f.y, c.y) << c.width << "x" << c.height;
    EXPECT_EQ(f.windowWidth, c.width);
    EXPECT_EQ(f.windowHeight, c.height);
  }
  // Below a fifth of the usable width there is no ad; a tall screen lifts a small rate over it.
  EXPECT_FALSE(OriginAdsRect::PlacePortrait(1080, 1920, 0.19F).frame);
  EXPECT_TRUE(OriginAdsRect::PlacePortrait(1080, 2340, 0.19F).frame);
  EXPECT_FALSE(OriginAdsRect::PlacePortrait(0, 0, 0.7F).frame);
}

TEST_F(OriginAdsRectTest, TheSquareAdIsAskedForOnceUntilItIsHidden) {
  ScreenSizeGuard screen(1080, 1920);
  OriginAdsRect::ShowAds_Portrait("load_msg", 0.7F);
  OriginAdsRect::ShowAds_Portrait("load_msg", 0.7F);
  ASSERT_EQ(CountOf("ShowNativeAd"), 1);
  const auto call = Sdk().CallsOf("ShowNativeAd")[0];
  EXPECT_EQ(call["position"], "load_msg");
  EXPECT_EQ(call["width"], 716);
  EXPECT_EQ(call["x"], 182);
  EXPECT_EQ(call["y"], 1184);
  EXPECT_TRUE(OriginAdsRect::isLoadMsgOpened);

  OriginAdsRect::HideAds("load_msg");
  EXPECT_FALSE(OriginAdsRect::isLoadMsgOpened);
  EXPECT_EQ(PositionsOf("HideAd"), std::vector<std::string>{"load_msg"});
  OriginAdsRect::ShowAds_Portrait("load_msg", 0.7F);
  EXPECT_EQ(CountOf("ShowNativeAd"), 2);

  // The ad is hidden first so that footage mode alone can explain why the next request is held
  // back. With the ad still open, the count would stay at 2 anyway.
  OriginAdsRect::HideAds("load_msg");
  OriginAdsRect::sucaiPackage = true;
  OriginAdsRect::ShowAds_Portrait("load_msg", 0.7F);
  EXPECT_EQ(CountOf("ShowNativeAd"), 2);
}

TEST_F(OriginAdsRectTest, ATooSmallSquareAdIsNotAskedForAndTheDebugLogSaysSo) {
  ScreenSizeGuard screen(1080, 1920);
  LogCapture log;
  OriginAdsRect::ShowAds_Portrait("load_msg", 0.1F);
  EXPECT_EQ(CountOf("ShowNativeAd"), 0);
  // An ad that was not requested must not count as open, or the next valid request would be turned
  // away.
  EXPECT_FALSE(OriginAdsRect::isLoadMsgOpened);
  EXPECT_TRUE(log.Contains("=========> AD OpenLoadMsg heightRate:0.1, will not show"));
}

TEST_F(OriginAdsRectTest, PlaqueAdsFollowTheLevelGateAndStayAwayInFootageModeAndReviewBuilds) {
  // Level 3 lies between the two gates: level_win is enabled from 1 and so shows, game_win from 5
  // and so does not.
  SaveData::SetLevel(3);
  Script().SetEnabledFromLevel("level_win", 1);
  Script().SetEnabledFromLevel("game_win", 5);
  struct Case {
    const char* name;
    const char* position;
    bool footage;
    bool review;
    bool shown;
  };
  const std::vector<Case> cases = {{"enabled", "level_win", false, false, true},
                                   {"disabled at level 3", "game_win", false, false, false},
                                   {"footage mode", "level_win", true, false, false},
                                   {"review build", "level_win", false, true, false}};
  for (const Case& c : cases) {
    Sdk().ClearCalls();
    OriginAdsRect::sucaiPackage = c.footage;
    Script().SetActivityAnswer("IsPingCe", c.review);
    OriginAdsRect::OpenPlaqueAds(c.position);
    EXPECT_EQ(PositionsOf("ShowAd"), c.shown ? std::vector<std::string>{c.position} : std::vector<std::string>{})
        << c.name;
    // The query must carry the saved level, 3. For the footage and review rows the test leaves
    // open whether the SDK was asked.
    if (!c.footage && !c.review) {
      ASSERT_EQ(CountOf("IsAdEnabled"), 1) << c.name;
      EXPECT_EQ(Sdk().CallsOf("IsAdEnabled")[0]["level"], 3) << c.name;
    }
  }
}

TEST_F(OriginAdsRectTest, ReadinessIsTheSdksExceptInFootageModeAndReviewBuilds) {
  Script().SetReady("box_mfzs", false);
  EXPECT_FALSE(OriginAdsRect::IsAdReady("box_mfzs"));
  EXPECT_TRUE(OriginAdsRect::IsAdReady("gift_mfzs"));
  Script().SetActivityAnswer("IsPingCe", true);
  EXPECT_TRUE(OriginAdsRect::IsAdReady("box_mfzs"));
  // The review answer is taken back so that the last check rests on footage mode alone; box_mfzs
  // is still scripted as not ready.
  Script().SetActivityAnswer("IsPingCe", false);
  OriginAdsRect::sucaiPackage = true;
  EXPECT_TRUE(OriginAdsRect::IsAdReady("box_mfzs"));
}

TEST_F(OriginAdsRectTest, StartingUpReportsTheAppTurnsOnTheSdkOptionAndOpensTheBannerTwoRealSecondsLater) {
  world->GetTime().timeScale = 0.0F;  // the banner's wait is real time
  MakeServices();
  // No frame has run yet, so both events and the display option come from instantiating the prefab
  // itself.
  EXPECT_EQ(EventsSent(), (std::vector<std::string>{"app_loading_show", "app_home_show"}));
  EXPECT_TRUE(Script().DisplayOptionEnabled());
  // 1.9 s is 114 frames and the next 0.2 s adds 12, so the checks stand at frames 114 and 126, on
  // either side of the 120 frames that make two seconds.
  Seconds(1.9F);
  EXPECT_TRUE(PositionsOf("ShowAd").empty());
  Seconds(0.2F);
  EXPECT_EQ(PositionsOf("ShowAd"), std::vector<std::string>{"banner"});
}

TEST_F(OriginAdsRectTest, ALaterCopyRemovesItselfAndStartsNothing) {
  Engine::GameObject& first = MakeServices();
  // Taken while the copy lives: once it is gone, only a reference can tell.
  const Engine::Ref<Engine::GameObject> second(&MakeServices());
  Frames(1);
  EXPECT_EQ(OriginAdsRect::Instance(), first.GetComponent<OriginAdsRect>());
  EXPECT_FALSE(second);
  EXPECT_EQ(EventsSent(), (std::vector<std::string>{"app_loading_show", "app_home_show"}));
  // Three seconds outlast the two-second banner wait, so a copy that had started its own wait
  // would show up here as a second banner.
  Seconds(3.0F);
  EXPECT_EQ(PositionsOf("ShowAd"), std::vector<std::string>{"banner"});
}

TEST_F(OriginAdsRectTest, TheTestFlagAndTheDebugLogFollowTheTestDeviceOrFootageMode) {
  struct Case {
    bool testDevice;
    bool footage;
    bool test;
  };
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    // Each row needs a new world: in the old one the existing controller would make a second
    // prefab remove itself without starting anything. The activity answer and the footage flag
    // must be set before MakeServices, which settles the test flag.
    world = std::make_unique<Engine::World>();
    Script().SetActivityAnswer("ISTEST", c.testDevice);
    OriginAdsRect::sucaiPackage = c.footage;
    MakeServices();
    EXPECT_EQ(AdsName::isTest, c.test);
    EXPECT_EQ(Engine::Log::IsDebugEnabled(), c.test);
  }
}

TEST_F(OriginAdsRectTest, TheVideoIconSwitchIsReadSixTimesInRealTimeUntilItAnswers) {
  world->GetTime().timeScale = 0.0F;
  MakeServices();
  // Six reads span five gaps of 1.5 s, 7.5 s in all, so 20 s leaves room for a seventh read if the
  // loop did not stop.
  Seconds(20.0F);
  const std::vector<int> reads = FramesOf("GetCustomSwitch");
  ASSERT_EQ(reads.size(), 6U);
  ExpectEvenlySpaced(reads);
  EXPECT_TRUE(OriginAdsRect::IsAudioShowAds);
  EXPECT_FALSE(OriginAdsRect::Instance()->isGetCustomerSwitch);
}

TEST_F(OriginAdsRectTest, TheFirstAnswerOfTheVideoIconSwitchSetsItAndEndsTheReads) {
  MakeServices();
  Seconds(3.2F);  // reads at 0, 1.5 and 3 s found nothing
  // The answer arrives between the third read at 3 s and the fourth at 4.5 s, so the fourth is the
  // first to see it. The ten seconds that follow would cover a fifth and a sixth read if the
  // answer did not end them.
  Script().SetCustomSwitch("vlogo", "0");
  Seconds(10.0F);
  const std::vector<int> reads = FramesOf("GetCustomSwitch");
  ASSERT_EQ(reads.size(), 4U);
  ExpectEvenlySpaced(reads);
  EXPECT_FALSE(OriginAdsRect::IsAudioShowAds);
  EXPECT_TRUE(OriginAdsRect::Instance()->isGetCustomerSwitch);
}

TEST_F(OriginAdsRectTest, TheCrossPromotionSlotOpensOnceInItsRectangleAndNotInFootageMode) {
  MakeServices();
  Sdk().ClearCalls();
  OriginAdsRect::PushVisible(true);
  OriginAdsRect::PushVisible(true);
  ASSERT_EQ(CountOf("ShowNativeAdIn"), 1);
  EXPECT_EQ(Sdk().CallsOf("ShowNativeAdIn")[0]["rectangle"], "Services/ServicesCanvas/CrossPromo");
  OriginAdsRect::PushVisible(false);
  OriginAdsRect::PushVisible(false);
  EXPECT_EQ(PositionsOf("HideAd"), std::vector<std::string>{"mini_video"});
  // The slot is closed at this point, so the missing request comes from footage mode and not from
  // the guard against opening twice.
  OriginAdsRect::sucaiPackage = true;
  OriginAdsRect::PushVisible(true);
  EXPECT_EQ(CountOf("ShowNativeAdIn"), 1);
  EXPECT_FALSE(OriginAdsRect::isPushItemOpen);
}

TEST_F(OriginAdsRectTest, TheFourThreeAdFillsItsRectangleUntilHidden) {
  OriginAdsRect::ShowAds4_3("load_msg");  // no controller yet: nowhere to show it
  EXPECT_EQ(CountOf("ShowNativeAdIn"), 0);
  MakeServices();
  OriginAdsRect::ShowAds4_3("load_msg");
  ASSERT_EQ(CountOf("ShowNativeAdIn"), 1);
  const auto call = Sdk().CallsOf("ShowNativeAdIn")[0];
  EXPECT_EQ(call["position"], "load_msg");
  EXPECT_EQ(call["rectangle"], "Services/ServicesCanvas/NativeAd43");
  EXPECT_EQ(call["timing"], "now");
  // The square ad and the 4:3 ad share this one flag, and HideAds clears it for either.
  EXPECT_TRUE(OriginAdsRect::isLoadMsgOpened);
  OriginAdsRect::HideAds("load_msg");
  EXPECT_FALSE(OriginAdsRect::isLoadMsgOpened);
}

TEST_F(OriginAdsRectTest, EachSwitchAsksItsActivityFunction) {
  struct Case {
    bool (*ask)();
    const char* function;
  };
  const std::vector<Case> cases = {{OriginAdsRect::isOppo, "ISOPPO"},
                                   {OriginAdsRect::isVivo, "ISVIVO"},
                                   {OriginAdsRect::IsTest, "ISTEST"},
                                   {OriginAdsRect::IsPingCe, "IsPingCe"}};
  for (const Case& c : cases) {
    // Both answers are tried so that a function returning a constant fails. Exactly one call after
    // each clearing shows that the answer is asked for anew and not remembered.
    for (bool answer : {true, false}) {
      Script().SetActivityAnswer(c.function, answer);
      Sdk().ClearCalls();
      EXPECT_EQ(c.ask(), answer) << c.function;
      ASSERT_EQ(CountOf("CallActivityBool"), 1) << c.function;
      EXPECT_EQ(Sdk().CallsOf("CallActivityBool")[0]["function"], c.function);
    }
  }
}

TEST_F(OriginAdsRectTest, TheBackKeyOpensTheExitPanelOnceAndThePanelHoldsTheTimeScale) {
  MakeServices();
  // A value other than 1 is needed: closing the panel must bring back the scale it found, 0.5, and
  // a plain reset to 1 would fail the check near the end.
  world->GetTime().timeScale = 0.5F;
  Frames(1);
  QuitScreen* panel = OriginAdsRect::Instance()->quitScreen.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());

  PressBack();
  EXPECT_TRUE(panel->isShow);
  EXPECT_TRUE(panel->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(world->GetTime().timeScale, 0.0F);
  // The second press comes with the panel open and must add neither an exit_game ad nor another
  // native ad.
  PressBack();
  EXPECT_EQ(PositionsOf("ShowAd"), std::vector<std::string>{"exit_game"});
  EXPECT_EQ(CountOf("ShowNativeAd"), 1);

  panel->btn_stay.Get()->Click();
  EXPECT_FALSE(panel->isShow);
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
  EXPECT_EQ(world->GetTime().timeScale, 0.5F);
  EXPECT_FALSE(OriginAdsRect::isLoadMsgOpened);
}

TEST_F(OriginAdsRectTest, TheBackKeyOpensTheSdksOwnExitDialogWhenItHasOne) {
  MakeServices();
  Script().SetHasExitDialog(true);
  PressBack();
  EXPECT_EQ(CountOf("ShowExitDialog"), 1);
  EXPECT_FALSE(OriginAdsRect::Instance()->quitScreen.Get()->isShow);
  EXPECT_EQ(world->GetTime().timeScale, 1.0F);
}

}  // namespace
}  // namespace Velmora::Tests
