/*
 * Drives the exit panel of the Services prefab, partly through Click on its buttons and partly
 * through taps at their place on the screen. Opening the panel decides whether the test tools show
 * and whether the cross-promotion slot has to come back on closing, so the tests set the activity
 * answer, footage mode and slot before OpenPanel. The panel is reached through the OriginAdsRect
 * controller, and the run-wide flags it changes are reset by ServicesTest.
 */
#include "game/services/QuitScreen.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "game/save/SaveData.h"
#include "tests/common/TempAssets.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

class QuitScreenTest : public ServicesTest {
 protected:
  QuitScreen& Panel() {
    // The prefab is built on the first call and found again afterwards, because a second copy
    // would remove itself.
    if (OriginAdsRect::Instance() == nullptr) Engine::Instantiate(*Engine::Prefab::Load("Services"));
    QuitScreen* panel = OriginAdsRect::Instance()->quitScreen.Get();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // Taps the centre of a UI object as a player would.
  void TapOn(Engine::GameObject& object) {
    Frames(1);  // laid out
    Tap(*world, Engine::RectTransform::Of(object).ScreenRect().Center());
  }
  TempAssets assets;
};

TEST(QuitScreenLevelText, OnlyAWholeNumberNamesALevelAndOneOutsideTheTableIsLevelOne) {
  struct Case {
    const char* typed;
    std::optional<int> level;
  };
  // The second argument below, 12, is the last level: "12" passes and "13" becomes 1. Digits too
  // many for an int still count as a whole number and give 1, while text that is no number gives
  // no level.
  const std::vector<Case> cases = {
      {"7", 7},
      {" 12 ", 12},
      {"+3", 3},
      {"0", 1},
      {"-4", 1},
      {"13", 1},
      {"99999999999999999999", 1},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"3a", std::nullopt},
      {"1.5", std::nullopt},
      {"abc", std::nullopt},
      {"１２", std::nullopt},
      {"--2", std::nullopt},
      {"+", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(QuitScreen::LevelFromText(c.typed, 12), c.level) << "'" << c.typed << "'";
}

TEST_F(QuitScreenTest, TheTestToolsShowOnlyOnATestDeviceOrInFootageMode) {
  struct Case {
    bool testDevice;
    bool footage;
    bool shown;
  };
  // The rows share one panel, so the second can pass only if OpenPanel looks at the test answer
  // again instead of keeping what the first row found.
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    Script().SetActivityAnswer("ISTEST", c.testDevice);
    OriginAdsRect::sucaiPackage = c.footage;
    QuitScreen& panel = Panel();
    panel.OpenPanel();
    EXPECT_EQ(panel.GM.Get()->ActiveInHierarchy(), c.shown);
    panel.btn_close.Get()->Click();
  }
}

TEST_F(QuitScreenTest, ThePanelTakesTheCrossPromotionSlotAwayAndGivesItBack) {
  QuitScreen& panel = Panel();
  OriginAdsRect::PushVisible(true);
  // Cleared after the slot opens, so the ShowNativeAdIn found later is the one made by closing the
  // panel.
  Sdk().ClearCalls();
  panel.OpenPanel();
  EXPECT_TRUE(panel.needOpenPush);
  EXPECT_FALSE(OriginAdsRect::isPushItemOpen);
  EXPECT_EQ(PositionsOf("HideAd"), std::vector<std::string>{"mini_video"});
  panel.btn_close.Get()->Click();
  EXPECT_TRUE(OriginAdsRect::isPushItemOpen);
  EXPECT_EQ(PositionsOf("ShowNativeAdIn"), std::vector<std::string>{"mini_video"});

  // Opened without the slot, it brings none back.
  OriginAdsRect::PushVisible(false);
  panel.OpenPanel();
  // The first opening set this to true, so it has to be decided afresh when the panel opens again.
  EXPECT_FALSE(panel.needOpenPush);
  panel.btn_stay.Get()->Click();
  EXPECT_FALSE(OriginAdsRect::isPushItemOpen);
}

TEST_F(QuitScreenTest, QuitLeavesThroughTheSdk) {
  QuitScreen& panel = Panel();
  panel.OpenPanel();
  TapOn(panel.btn_sure.Get()->GetGameObject());
  EXPECT_EQ(CountOf("QuitApplication"), 1);
  EXPECT_FALSE(panel.isShow);
}

TEST_F(QuitScreenTest, TheTestToolsGiveCoinsFootageModeAndATypedLevel) {
  assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack({3, 5, 4}));
  assets.Use();
  // Must come before OpenPanel, or the tools stay hidden and cannot be tapped.
  Script().SetActivityAnswer("ISTEST", true);
  QuitScreen& panel = Panel();
  panel.OpenPanel();
  SaveData::SetCoin(40);
  SaveData::SetLevel(2);

  TapOn(panel.btn_addCoin.Get()->GetGameObject());
  EXPECT_EQ(SaveData::Coin(), 540);

  // The level is typed into the field: a tap gives it the keyboard.
  Engine::GameObject& field = panel.inputField.Get()->GetGameObject();
  TapOn(field);
  ASSERT_TRUE(panel.inputField.Get()->IsFocused());
  world->GetSystem<Engine::Input>().PushText("9");
  Frames(1);
  TapOn(panel.btn_skipLevel.Get()->GetGameObject());
  EXPECT_EQ(SaveData::Level(), 9);

  panel.inputField.Get()->SetText("x1");  // not from the keyboard, which takes only digits
  // Text that is no number leaves level 9 in place, while 40, past the end of the pack, goes to
  // level 1.
  TapOn(panel.btn_skipLevel.Get()->GetGameObject());
  EXPECT_EQ(SaveData::Level(), 9);
  panel.inputField.Get()->SetText("40");
  TapOn(panel.btn_skipLevel.Get()->GetGameObject());
  EXPECT_EQ(SaveData::Level(), 1);

  EXPECT_FALSE(OriginAdsRect::sucaiPackage);
  TapOn(panel.btn_removeAds.Get()->GetGameObject());
  EXPECT_TRUE(OriginAdsRect::sucaiPackage);
}

}  // namespace
}  // namespace Velmora::Tests
