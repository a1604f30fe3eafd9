// What the desktop ads put in the world, headless: the full-screen panel of the
// shipped prefab with its countdown and working close button, which keeps taps
// off the game, and native placeholders in their rectangles.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/common/UiTestKit.h"
#include "tests/platform/desktop/DesktopSdkFixture.h"

namespace Velmora::Platform {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// Draws ads in a headless test world and inspects them as a player would: a test asks the SDK for
// an ad, steps frames until the driver's view has built or removed its objects, then finds parts
// by path and taps the centre of their screen rectangles. `Settings` gives three positions one
// kind each and cuts the rewarded countdown to 2 seconds, which is 120 of the fixture's frames.
// Results come back through `Keep` into `heard`, so what is on screen can be compared with what
// the game is told.
DesktopSettings Settings() {
  DesktopSettings settings;
  settings.rewardedSeconds = 2.0F;
  settings.positions["double_mfzs"].kind = AdKind::Rewarded;
  settings.positions["exit_game"].kind = AdKind::Plaque;
  settings.positions["load_msg"].kind = AdKind::Native;
  return settings;
}

// Passes `true` for `drawAds`, without which the driver would make no panels or placeholders to
// look at.
class DesktopAdViewTest : public DesktopSdkFixture {
 protected:
  // The base constructor starts the driver before the asset root is set in the body. That order
  // works because no ad is asked for until a test runs.
  DesktopAdViewTest() : DesktopSdkFixture(Settings(), true) {
    // The shipped prefabs draw the ads.
    Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  }
  const DesktopAdView& View() { return *world.GetSystem<DesktopPlatformDriver>().View(); }
  // Needs a panel on screen and a valid path: `Panel()` is null before an ad is drawn and after it
  // has gone.
  GameObject& PanelPart(const std::string& path) { return View().Panel()->GetTransform().Find(path)->GetGameObject(); }
  std::string PanelText(const std::string& path) { return PanelPart(path).GetComponent<Engine::Text>()->GetText(); }
  // Taps use the laid-out screen rectangle, so they follow the prefab if a part is moved.
  Vector2 CentreOf(GameObject& object) { return RectTransform::Of(object).ScreenRect().Center(); }
};

TEST_F(DesktopAdViewTest, TheRewardedPanelCountsDownAndGoesWhenTheRewardIsEarned) {
  sdk->ShowAd("double_mfzs", Keep());
  Frames(1);
  ASSERT_NE(View().Panel(), nullptr);
  EXPECT_EQ(PanelText("Title"), "激励视频广告（模拟）");
  EXPECT_EQ(PanelText("Position"), "广告位：double_mfzs");
  EXPECT_EQ(PanelText("Countdown"), "2 秒后获得奖励");
  EXPECT_EQ(RectTransform::Of(PanelPart("Backdrop")).ScreenRect(), Engine::Rect(0, 0, 540, 960)) << "full screen";
  // With the first frame this makes 61, about 1.02 s. Just under a second is left, and the
  // countdown rounds it up to 1.
  Frames(60);
  EXPECT_EQ(PanelText("Countdown"), "1 秒后获得奖励");
  // Frame 121 in total: 120 use up the 2 seconds and one more lets the callback arrive.
  Frames(60);
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Success});
  EXPECT_EQ(View().Panel(), nullptr);
}

TEST_F(DesktopAdViewTest, TappingCloseBeforeTheEndFailsAndTheBackdropKeepsTapsOffTheGame) {
  // A button of the game right under the middle of the panel.
  auto& canvas = Tests::MakeCanvas(world, "Game");
  auto& gameButtonRect =
      Tests::MakeRect(world, canvas.GetGameObject().GetTransform(), "Claim", {.sizeDelta = {600, 300}});
  Tests::AddTo<Engine::Image>(gameButtonRect);
  int gameClicks = 0;
  Tests::AddTo<Engine::Button>(gameButtonRect).OnClickAsObservable().Subscribe([&gameClicks] { ++gameClicks; });
  // This tap proves that the button can be clicked at this point. Otherwise the unchanged count
  // under the ad could just mean a missed button.
  Tests::Tap(world, CentreOf(gameButtonRect.GetGameObject()));
  ASSERT_EQ(gameClicks, 1);

  sdk->ShowAd("double_mfzs", Keep());
  Frames(1);
  Tests::Tap(world, CentreOf(gameButtonRect.GetGameObject()));
  EXPECT_EQ(gameClicks, 1) << "the ad covers the game";
  EXPECT_TRUE(heard.empty());

  // No `Frames` call is needed before the check: the result, which the frame loop delivers, has
  // arrived when `Tap` returns.
  Tests::Tap(world, CentreOf(PanelPart("Close")));
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Failed});
  Frames(1);
  EXPECT_EQ(View().Panel(), nullptr);
  Tests::Tap(world, CentreOf(gameButtonRect.GetGameObject()));
  EXPECT_EQ(gameClicks, 2) << "the game has its screen back";
}

// Closing a plaque ad counts as success, whereas closing a rewarded ad early counts as failure.
TEST_F(DesktopAdViewTest, APlaquePanelClosesWithSuccessAndSurvivesASceneLoad) {
  // The new scene builds a single plain object, so a panel found after the load can only have been
  // carried over.
  Engine::SceneRegistry::Register("AdViewOther", [](Engine::World& w) {
    w.CreateGameObject("Other");
    return true;
  });
  sdk->ShowAd("exit_game", Keep());
  Frames(1);
  EXPECT_EQ(PanelText("Title"), "插屏广告（模拟）");
  EXPECT_EQ(PanelText("Countdown"), "点击右上角关闭");
  world.LoadScene("AdViewOther");
  Frames(2);
  ASSERT_NE(View().Panel(), nullptr);
  Tests::Tap(world, CentreOf(PanelPart("Close")));
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Success});
}

TEST_F(DesktopAdViewTest, NativePlaceholdersSitInTheirRectanglesUntilHidden) {
  // The SDK's frame is in its window's pixels from the top; this screen is half that window.
  sdk->ShowNativeAd("load_msg", {716, 716, 182, 1184, 1080, 1920});
  Frames(1);
  GameObject* onScreen = View().Placeholder("load_msg");
  ASSERT_NE(onScreen, nullptr);
  // The SDK's 1080 by 1920 window maps to 540 by 960, a factor of 0.5, and y is turned to count
  // from the bottom: x = 182 / 2 = 91, size = 716 / 2 = 358, y = (1920 - 1184 - 716) / 2 = 10.
  const auto slot = RectTransform::Of(onScreen->GetTransform().Find("Slot")->GetGameObject()).ScreenRect();
  EXPECT_NEAR(slot.x, 91.0F, 0.01F);
  EXPECT_NEAR(slot.y, 10.0F, 0.01F);
  EXPECT_NEAR(slot.width, 358.0F, 0.01F);
  EXPECT_NEAR(slot.height, 358.0F, 0.01F);
  EXPECT_EQ(onScreen->GetTransform().Find("Slot/Label")->GetGameObject().GetComponent<Engine::Text>()->GetText(),
            "原生广告\nload_msg");

  auto& canvas = Tests::MakeCanvas(world, "Room");
  auto& push = Tests::MakeRect(world, canvas.GetGameObject().GetTransform(), "PushItem",
                               {.sizeDelta = {300, 200}, .anchoredPosition = {100, -400}});
  // `mini_video` is not in this fixture's settings. A position without settings counts as ready,
  // so `Now` shows it at once.
  sdk->ShowNativeAdIn("mini_video", &push.GetGameObject(), NativeAdTiming::Now);
  Frames(1);
  GameObject* inRect = View().Placeholder("mini_video");
  ASSERT_NE(inRect, nullptr);
  // Being a child of the game's rectangle, the placeholder belongs to that rectangle rather than
  // to a fixed frame on screen.
  EXPECT_EQ(inRect->GetTransform().Parent(), &push.GetGameObject().GetTransform());
  const auto filled = RectTransform::Of(inRect->GetTransform().Find("Slot")->GetGameObject()).ScreenRect();
  const auto wanted = push.ScreenRect();
  EXPECT_NEAR(filled.x, wanted.x, 0.01F);
  EXPECT_NEAR(filled.y, wanted.y, 0.01F);
  EXPECT_NEAR(filled.width, wanted.width, 0.01F);
  EXPECT_NEAR(filled.height, wanted.height, 0.01F);

  // Hiding goes by position, so the other placeholder must stay.
  sdk->HideAd("load_msg");
  Frames(1);
  EXPECT_EQ(View().Placeholder("load_msg"), nullptr);
  EXPECT_NE(View().Placeholder("mini_video"), nullptr);
}

}  // namespace
}  // namespace Velmora::Platform
