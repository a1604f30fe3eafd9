// The shipped level interface as a player meets it on the tap level: laid
// out for portrait screens, its texts from the text table, the multiplier
// labels telling the truth about the bar, the second page coming in, and
// confetti raining over the result without taking a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "game/result/ScoreMultiplyText.h"
#include "game/services/OriginAdsRect.h"
#include "game/text/LocalizeTextMaster.h"
#include "game/text/LocalizeUIText.h"
#include "tests/common/ValidationProblems.h"
#include "tests/game/level/TapLevelHarness.h"

namespace Velmora::Tests {
namespace {

using Engine::Rect;
using Result::ResultObjectController;

class LevelInterfaceTest : public ::testing::Test, protected TapLevelHarness {
 protected:
  Rect On(const std::string& path) { return Engine::RectTransform::Of(Find(path)).ScreenRect(); }
  // Each rectangle lies on the screen, and no two of them overlap.
  void ExpectApartOnScreen(const std::vector<std::string>& paths) {
    const Rect screen{0.0F, 0.0F, static_cast<float>(Engine::Screen::Width()),
                      static_cast<float>(Engine::Screen::Height())};
    for (size_t i = 0; i < paths.size(); ++i) {
      const Rect r = On(paths[i]);
      EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.XMax(), r.YMax()}))
          << paths[i] << " leaves the screen";
      for (size_t j = i + 1; j < paths.size(); ++j)
        EXPECT_FALSE(r.Overlaps(On(paths[j]))) << paths[i] << " overlaps " << paths[j];
    }
  }
  static constexpr const char* kScreen = "Interface/Result/Relation";
  std::string Part(const std::string& relative) { return std::string(kScreen) + "/" + relative; }
};

TEST_F(LevelInterfaceTest, TheTestLevelOnTheShippedInterfaceValidates) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot(), TapLevelRoot()});
  Engine::LoadReport report;
  Engine::Validation::Run(report, {StageSolutionsCheck});
  EXPECT_TRUE(report.Ok()) << report.ToString();
}

TEST_F(LevelInterfaceTest, EveryPartIsOnAPortraitScreenAndApartFromTheOthers) {
  const std::pair<int, int> screens[] = {{540, 960}, {1080, 2340}, {720, 1280}, {1080, 1920}};
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    ScreenSizeGuard size(width, height);
    Start();
    TapLevelScene& level = Play();
    ExpectApartOnScreen({"Interface/Room", "Interface/Skip", "Interface/Purpose"});
    ClearToResult(level);
    Seconds(1.1F);
    // The first step: the relation row, its boost, the gift gauge and the next label.
    ExpectApartOnScreen({Part("BoyIcon"), Part("Heart"), Part("GirlIcon"), Part("RelationName"), Part("RelationGauge"),
                         Part("RelationReward"), Part("First/Gift/Base"), Part("First/Gift/Percent"), Part("Next"),
                         Part("First/Reward"), "Interface/Result/Coins", "Interface/Result/Level",
                         "Interface/Result/Headline"});
    Screen().OnRelationNextClick(true);
    Seconds(0.5F);
    ExpectApartOnScreen({Part("RelationReward"), Part("First/Gift/Percent"), Part("Second/BarRim"),
                         Part("Second/Bar/Arrow"), Part("Second/Coins"), Part("Second/CoinIcon"), Part("Second/Claim"),
                         Part("Second/NoThanks")});
    // The pointer stands clear of the bar's labels, wherever it runs, and every label reads at 32 units or more
    // (the bar is drawn larger than its own units).
    const float barScale = Find(Part("Second/Bar")).GetTransform().LocalScale().y;
    for (const char* label :
         {"x6/Label", "x5L/Label", "x5R/Label", "x4L/Label", "x4R/Label", "x3L/Label", "x3R/Label"}) {
      const std::string path = Part(std::string("Second/Bar/") + label);
      EXPECT_FALSE(On(Part("Second/Bar/Arrow")).Overlaps(On(path))) << label;
      EXPECT_GE(Get<Engine::Text>(path).fontSize * barScale, 32.0F) << label;
    }
    for (const char* inside : {"Second/Claim", "Second/NoThanks", "RelationReward", "Second/BarRim"}) {
      const Rect panel = On("Interface/Result/Panel");
      const Rect r = On(Part(inside));
      EXPECT_TRUE(panel.Contains({r.x, r.y}) && panel.Contains({r.XMax(), r.YMax()})) << inside << " leaves the panel";
    }
  }
}

// The first step opens the square native ad at the bottom of the screen, and
// on a phone the ad takes every tap over it: what the player must press on
// that step stays above it.
TEST_F(LevelInterfaceTest, TheFirstStepsControlsStayClearOfTheSquareNativeAd) {
  const std::pair<int, int> screens[] = {{540, 960}, {1080, 2340}, {720, 1280}, {1080, 1920}};
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    ScreenSizeGuard size(width, height);
    Start();
    ClearToResult(Play());
    Seconds(1.1F);
    ASSERT_TRUE(OriginAdsRect::isLoadMsgOpened);
    const auto frame = OriginAdsRect::PlacePortrait(width, height, 0.7F).frame;
    ASSERT_TRUE(frame.has_value());
    // The frame counts from the top-left corner; the screen from the bottom-left.
    const Rect ad{static_cast<float>(frame->x), static_cast<float>(height - frame->y - frame->height),
                  static_cast<float>(frame->width), static_cast<float>(frame->height)};
    ASSERT_TRUE(Shown(Part("Next")));
    for (const char* control : {"Next", "RelationReward"})
      EXPECT_FALSE(On(Part(control)).Overlaps(ad)) << control << " lies under the native ad";
  }
}

// A win reads at a glance (a headline at the result's 96 units over the level's caption), and a loss too:
// a broken heart in the failure colour over the scene, and a retry button to press.
TEST_F(LevelInterfaceTest, AWinHasItsHeadlineAndALossABrokenHeartAndARetryButton) {
  Start();
  ClearToResult(Play());
  Seconds(1.1F);
  const auto& headline = Get<Engine::Text>("Interface/Result/Headline");
  EXPECT_EQ(headline.fontSize, 96.0F);
  EXPECT_EQ(headline.text, LocalizeTextMaster::Instance()->Get("RESULT_HEADLINE"));
  EXPECT_LT(Get<Engine::Text>("Interface/Result/Level").fontSize, headline.fontSize);
  EXPECT_TRUE(Shown(Part("First/Reward"))) << "the first step shows the reward in the panel's lower half";

  Play();
  Get<Engine::Button>("Canvas/FailTap").Click();
  Seconds(1.0F);
  ASSERT_TRUE(Shown("Interface/GameOver"));
  EXPECT_EQ(Get<Engine::Image>("Interface/GameOver/Heart").picture.name, "heart_broken.png");
  ASSERT_TRUE(Shown("Interface/GameOver/Retry"));
  EXPECT_NE(Find("Interface/GameOver/Retry").GetComponent<Engine::Button>(), nullptr);
  EXPECT_EQ(Get<Engine::Text>("Interface/GameOver/Retry/Label").text,
            LocalizeTextMaster::Instance()->Get("LEVEL_RETRY"));
}

TEST_F(LevelInterfaceTest, EveryKeyedTextShowsTheTextTablesChinese) {
  Start();
  SaveData::SetLevel(7);
  std::set<std::string> seen;
  // Every keyed text shown now reads the table's text for its key.
  const auto check = [&] {
    for (const auto* localized : Find("Interface").GetComponentsInChildren<LocalizeUIText>(false)) {
      const auto* text = localized->GetGameObject().GetComponent<Engine::Text>();
      ASSERT_NE(text, nullptr) << localized->GetGameObject().Name();
      const std::string expected = LocalizeTextMaster::Instance()->Get(localized->key);
      EXPECT_FALSE(expected.empty()) << "the table lacks " << localized->key;
      EXPECT_EQ(text->text, expected) << localized->key;
      seen.insert(localized->key);
    }
  };
  TapLevelScene& level = Play();
  level.vip = true;
  check();
  ClearToResult(level);
  Seconds(1.1F);
  check();
  EXPECT_EQ(Get<Engine::Text>("Interface/Result/Level").text, "关卡 7");
  EXPECT_EQ(Get<Engine::Text>(Part("RelationName")).text, LocalizeTextMaster::Instance()->Get("RELATION_1"));
  Screen().OnRelationNextClick(true);
  Frames(2);
  check();
  EXPECT_EQ(
      Get<Engine::Text>(Part("Second/Claim/Label")).text,
      LocalizeTextMaster::Format(LocalizeTextMaster::Instance()->Get("RESULT_CLAIM"), 10 * Screen().CurrentScale()));
  Screen().OnNoThanksDown();
  Frames(2);
  Get<Engine::Button>("Canvas/FailTap").Click();
  Frames(2);
  check();
  std::set<std::string> all;
  for (const auto* localized : Find("Interface").GetComponentsInChildren<LocalizeUIText>(true))
    all.insert(localized->key);
  EXPECT_EQ(seen, all) << "each keyed text was seen in play, on the result's two steps or on the game-over panel";
}

TEST_F(LevelInterfaceTest, EachMultiplierLabelNamesWhatTheArrowPaysOverItsSegment) {
  Start();
  TapLevelScene& level = Play();
  ClearToResult(level);
  Screen().OnRelationNextClick(true);
  Frames(2);
  int segments = 0;
  for (const auto* label : Find(Part("Second/Bar")).GetComponentsInChildren<Result::ScoreMultiplyText>(false)) {
    // The label sits on its segment; the arrow pays by its distance from where it started (the middle).
    const auto& segment = Engine::RectTransform::Of(label->GetTransform().Parent()->GetGameObject());
    const float left = segment.AnchoredPosition().x - segment.sizeDelta.x / 2.0F;
    const float right = segment.AnchoredPosition().x + segment.sizeDelta.x / 2.0F;
    const std::string shown = label->GetGameObject().GetComponent<Engine::Text>()->text;
    for (const float x : {left + 1.0F, right - 1.0F})
      EXPECT_EQ(shown, "x" + std::to_string(ResultObjectController::DetermineScale(0.0F - x)))
          << "segment " << segment.GetGameObject().Name() << " at " << x;
    ++segments;
  }
  EXPECT_EQ(segments, 7) << "x6 in the middle, x5, x4 and x3 on each side";
}

TEST_F(LevelInterfaceTest, TheSecondPageFadesInOnNextPage) {
  Start();
  TapLevelScene& level = Play();
  ClearToResult(level);
  auto& pages = Get<Engine::Animator>(kScreen);
  EXPECT_TRUE(pages.GetCurrentStateInfo().IsName("FirstPage"));
  Screen().OnRelationNextClick(true);
  Frames(2);
  EXPECT_TRUE(pages.GetCurrentStateInfo().IsName("SecondPage"));
  const auto& group = Get<Engine::CanvasGroup>(Part("Second"));
  EXPECT_LT(group.alpha, 1.0F) << "still coming in";
  Seconds(0.4F);
  EXPECT_FLOAT_EQ(group.alpha, 1.0F);
  EXPECT_FLOAT_EQ(Find(Part("Second")).GetTransform().LocalScale().x, 1.0F);
}

TEST_F(LevelInterfaceTest, TheVideoMarksOfTheSkipAndTheBoostFollowTheRemoteIconSwitch) {
  for (const bool iconsOn : {true, false}) {
    SCOPED_TRACE(iconsOn ? "icons on" : "icons off");
    Start();
    OriginAdsRect::IsAudioShowAds = iconsOn;
    TapLevelScene& level = Play();
    EXPECT_EQ(Shown("Interface/Skip/Movie"), iconsOn);
    ClearToResult(level);
    EXPECT_EQ(Shown(Part("RelationReward/Movie")), iconsOn);
  }
  OriginAdsRect::IsAudioShowAds = true;
}

TEST_F(LevelInterfaceTest, ConfettiRainsOverTheResultOnceItShows) {
  Start();
  TapLevelScene& level = Play();
  EXPECT_FALSE(Shown("Interface/Confetti"));
  ClearToResult(level);
  ASSERT_TRUE(Shown("Interface/Confetti"));
  Seconds(1.0F);
  const auto order = world->GetSystem<Engine::CanvasSystem>().GraphicsInDrawOrder();
  const auto panel =
      std::find(order.begin(), order.end(), Find("Interface/Result/Panel").GetComponent<Engine::Graphic>());
  ASSERT_NE(panel, order.end());
  const Rect screen{0.0F, 0.0F, static_cast<float>(Engine::Screen::Width()),
                    static_cast<float>(Engine::Screen::Height())};
  int emitters = 0;
  for (auto* paper : Find("Interface/Confetti").GetComponentsInChildren<Engine::UIParticles>(false)) {
    ++emitters;
    EXPECT_TRUE(paper->IsDrawn());
    EXPECT_GT(std::find(order.begin(), order.end(), paper), panel) << "drawn over the result panel";
    // Some of it has fallen onto the screen.
    const auto& rect = Engine::RectTransform::Of(paper->GetGameObject());
    int onScreen = 0;
    for (const auto& square : paper->Squares()) {
      const auto at = rect.GetTransform().TransformPoint({square.rect.Center().x, square.rect.Center().y, 0.0F});
      if (screen.Contains({at.x, at.y})) ++onScreen;
    }
    EXPECT_GT(onScreen, 5) << paper->GetGameObject().Name();
  }
  EXPECT_EQ(emitters, 3);
}

}  // namespace
}  // namespace Velmora::Tests
