// The claim buttons of the gift and fake-reward scenes play a rewarded video,
// so they carry the video icon the level interface's video buttons carry:
// shown or hidden by the remote icon switch, inside the button and clear of
// its label's text.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/FakeRewardScene.h"
#include "game/meta/GiftScene.h"
#include "game/services/OriginAdsRect.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

using Engine::Rect;

class ClaimVideoIconTest : public ::testing::Test, protected FlowHarness {
 protected:
  void SetUp() override {
    UseAssets();
    Launch();
  }
  void TearDown() override { OriginAdsRect::IsAudioShowAds = true; }

  // The claim button of the scene just entered.
  Engine::Button* ClaimButton(const std::string& scene) {
    if (scene == "Gift") {
      auto* gift = world->FindObjectOfType<GiftScene>();
      return gift != nullptr ? gift->claimButton.Get() : nullptr;
    }
    auto* fake = world->FindObjectOfType<FakeRewardScene>();
    return fake != nullptr ? fake->claimButton.Get() : nullptr;
  }
};

TEST_F(ClaimVideoIconTest, TheClaimButtonShowsTheVideoIconAsTheSwitchSaysClearOfItsLabel) {
  struct Case {
    const char* scene;
    bool iconSwitch;
  };
  for (const Case c : {Case{"Gift", true}, Case{"Gift", false}, Case{"FakeReward", true}, Case{"FakeReward", false}}) {
    SCOPED_TRACE(std::string(c.scene) + (c.iconSwitch ? " with the icon switch on" : " with the icon switch off"));
    OriginAdsRect::IsAudioShowAds = c.iconSwitch;
    ASSERT_TRUE(world->LoadSceneNow(c.scene));
    Frames(2);
    Engine::Button* claim = ClaimButton(c.scene);
    ASSERT_NE(claim, nullptr);
    Engine::Transform* icon = claim->GetTransform().Find("Movie");
    ASSERT_NE(icon, nullptr) << "the claim button has no video icon";
    auto* picture = icon->GetGameObject().GetComponent<Engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->PictureName(), "result_movie.png");
    EXPECT_EQ(icon->GetGameObject().ActiveInHierarchy(), c.iconSwitch);
    EXPECT_FALSE(picture->raycastTarget) << "the icon must not take the button's taps";

    // Inside the button, and beside (not over) the label's text, which is centred in it.
    const Rect button = claim->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
    const Rect iconRect = icon->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_TRUE(button.Contains(iconRect.Min()) && button.Contains(iconRect.Min() + iconRect.Size()));
    auto* label = claim->GetGameObject().GetComponentInChildren<Engine::Text>();
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->GetText().empty());
    const Rect labelRect = label->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
    const float scale = labelRect.width / label->GetGameObject().GetComponent<Engine::RectTransform>()->Size().x;
    const float textHalfWidth = label->PreferredWidth() * scale * 0.5F;
    const float labelCentre = labelRect.x + labelRect.width * 0.5F;
    EXPECT_GT(iconRect.x, labelCentre + textHalfWidth) << "the icon covers the label's text";
  }
}

}  // namespace
}  // namespace Velmora::Tests
