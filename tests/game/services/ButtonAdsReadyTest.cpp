/*
 * Exercises two components that show or hide their own object on being enabled: a reward button
 * that asks the SDK whether its ad is ready, and a video icon that follows a static switch. A test
 * sets the scripted answer first and only then activates an object built inactive, because the
 * check runs on enable. Simulated seconds then pass to see whether a delayed second check changes
 * the result. The calls recorded by the SDK fake show how often readiness was asked and reported.
 */
#include "game/services/ButtonAdsReady.h"

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "game/services/AdsIconEnable.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

class ButtonAdsReadyTest : public ServicesTest {
 protected:
  // A button object, inactive until the test enables it.
  ButtonAdsReady& MakeButton(const std::string& place) {
    Engine::GameObject* object = world->CreateGameObject("RewardButton");
    // Switched off before the component joins it, so the check on enable cannot run until the test
    // activates the object, by which time AdsPlace is set.
    object->SetActive(false);
    auto* button = object->AddComponent<ButtonAdsReady>();
    button->AdsPlace = place;
    return *button;
  }
  int ReadyReports(const std::string& place) const {
    int count = 0;
    for (const auto& call : platform.sdk->CallsOf("SendEvent"))
      if (call["name"] == "ad_video_ready" && call["attributes"]["ad_pos"] == place) ++count;
    return count;
  }
  int Asked(const std::string& place) const {
    int count = 0;
    for (const auto& position : PositionsOf("IsAdReady")) count += position == place ? 1 : 0;
    return count;
  }
};

TEST_F(ButtonAdsReadyTest, TheButtonShowsWhileItsAdIsReadyAndReportsItReady) {
  struct Case {
    const char* place;
    bool ready;
  };
  for (const Case c : {Case{"double_mfzs", true}, Case{"double_mfzs", false}, Case{"box_mfzs", true}}) {
    // double_mfzs occurs in two cases, so the record is emptied to make each count of 1 belong to
    // its own case.
    Sdk().ClearCalls();
    Script().SetReady(c.place, c.ready);
    ButtonAdsReady& button = MakeButton(c.place);
    button.GetGameObject().SetActive(true);
    EXPECT_EQ(button.GetGameObject().ActiveSelf(), c.ready) << c.place;
    EXPECT_EQ(ReadyReports(c.place), c.ready ? 1 : 0) << c.place;
    EXPECT_EQ(Asked(c.place), 1) << c.place;
  }
}

TEST_F(ButtonAdsReadyTest, OnlySignIsAskedAgainTwoRealSecondsLaterEvenWithTheGamePaused) {
  // At scale 0 scaled time stands still, so a second ask can only come from a wait in real time.
  world->GetTime().timeScale = 0.0F;
  for (const char* place : {"sign_mfzs", "double_mfzs"}) {
    Sdk().ClearCalls();
    Script().SetReady(place, false);
    ButtonAdsReady& button = MakeButton(place);
    button.GetGameObject().SetActive(true);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());
    // Ready only after the first ask was refused, so nothing but another ask can bring the button
    // up.
    Script().SetReady(place, true);
    // 1.9 s stops just short of the two-second wait; the 0.2 s below brings the total to 2.1 s,
    // just past it.
    Seconds(1.9F);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << place;
    Seconds(0.2F);
    const bool retried = std::string(place) == "sign_mfzs";
    EXPECT_EQ(button.GetGameObject().ActiveSelf(), retried) << place;
    EXPECT_EQ(Asked(place), retried ? 2 : 1) << place;
    // Shown by its own ask, the button does not ask a third time on that enable.
    EXPECT_EQ(ReadyReports(place), retried ? 1 : 0) << place;
    // The total is now 5.1 s, enough for a further two-second wait begun at the retry to have
    // ended and shown up in the count.
    Seconds(3.0F);
    EXPECT_EQ(Asked(place), retried ? 2 : 1) << place;
  }
}

TEST_F(ButtonAdsReadyTest, TheSecondAskOfSignGoesWithItsButtonWhenTheSceneChanges) {
  Engine::SceneRegistry::Register("ButtonAdsReadyTestScene", [](Engine::World& w) {
    auto* object = w.CreateGameObject("Sign");
    object->SetActive(false);
    object->AddComponent<ButtonAdsReady>()->AdsPlace = "sign_mfzs";
    object->SetActive(true);
    return true;
  });
  Engine::SceneRegistry::Register("ButtonAdsReadyTestOther", [](Engine::World&) { return true; });
  Script().SetReady("sign_mfzs", false);
  world->LoadSceneNow("ButtonAdsReadyTestScene");
  EXPECT_EQ(Asked("sign_mfzs"), 1);
  Seconds(1.0F);
  world->LoadSceneNow("ButtonAdsReadyTestOther");
  // The scene left 1 s into the wait. Three more seconds carry time past the two-second mark, so a
  // wait that outlived its button would raise the count to 2.
  Script().SetReady("sign_mfzs", true);
  Seconds(3.0F);
  EXPECT_EQ(Asked("sign_mfzs"), 1);
}

TEST_F(ButtonAdsReadyTest, TheVideoIconFollowsTheSwitchOnEnableAndOnceMoreAfterASecondAndAHalf) {
  struct Case {
    const char* name;
    bool atEnable;
    bool later;
    bool shownAtOnce;
    bool shownAfter;
  };
  const std::vector<Case> cases = {{"on", true, true, true, true},
                                   {"off", false, false, false, false},
                                   {"turned off just after", true, false, true, false},
                                   // A hidden icon has ended its check: a later "on" waits for the next enable.
                                   {"turned on just after", false, true, false, false}};
  for (const Case& c : cases) {
    Engine::GameObject* icon = world->CreateGameObject("VideoIcon");
    icon->SetActive(false);
    icon->AddComponent<AdsIconEnable>();
    OriginAdsRect::IsAudioShowAds = c.atEnable;
    icon->SetActive(true);
    EXPECT_EQ(icon->ActiveSelf(), c.shownAtOnce) << c.name;
    // Lets the check on enable act on the first value before the switch turns. With the 1.2 s
    // below, 1.7 s have passed, just beyond the second look at 1.5 s.
    Seconds(0.5F);
    OriginAdsRect::IsAudioShowAds = c.later;
    Seconds(1.2F);
    EXPECT_EQ(icon->ActiveSelf(), c.shownAfter) << c.name;
  }
}

}  // namespace
}  // namespace Velmora::Tests
