// The desktop publisher SDK, headless, driven by a world's frames: the
// rewarded ad, plaque ads, native placeholders, statistics lines, device
// queries and leaving the game.
#include <gtest/gtest.h>

#include "tests/platform/desktop/DesktopSdkFixture.h"

namespace Velmora::Platform {
namespace {

// Drives the publisher SDK through world frames with no drawing and reads its state directly. A
// full-screen ad is opened by `ShowAd`, advanced by `Frames` and ended by its countdown or
// `CloseAd`; its result reaches the callback only from a later frame, never inside the call.
// `Settings` covers the cases the tests need: ready and unready positions, one with a minimum
// level, and a 1-second countdown that lasts 60 frames.
DesktopSettings Settings() {
  DesktopSettings settings;
  settings.rewardedSeconds = 1.0F;
  settings.positions["double_mfzs"].kind = AdKind::Rewarded;
  settings.positions["box_mfzs"].kind = AdKind::Rewarded;
  settings.positions["box_mfzs"].ready = false;
  settings.positions["exit_game"].kind = AdKind::Plaque;
  settings.positions["level_win"].kind = AdKind::Plaque;
  settings.positions["level_win"].enabledFromLevel = 3;
  settings.positions["banner"].kind = AdKind::Banner;
  settings.positions["load_msg"].kind = AdKind::Native;
  settings.positions["mini_video"].kind = AdKind::Native;
  settings.positions["mini_video"].ready = false;
  settings.device["ISOPPO"] = true;
  settings.switches["vlogo"] = "0";
  settings.config["QQ"] = "800012345";
  return settings;
}

// Without drawing, no prefabs are needed, so this fixture sets up no asset root.
class DesktopSdk : public DesktopSdkFixture {
 protected:
  DesktopSdk() : DesktopSdkFixture(Settings(), false) {}
};

TEST_F(DesktopSdk, ARewardedAdSucceedsAfterItsCountdownEvenWhileTheGameIsFrozen) {
  world.GetTime().timeScale = 0.0F;  // the exit panel freezes the game; the ad must still count
  sdk->ShowAd("double_mfzs", Keep());
  ASSERT_NE(sdk->ShownAd(), nullptr);
  // The whole second is still left right after the call, before a frame has run.
  EXPECT_EQ(sdk->ShownAd()->SecondsShown(), 1);
  Frames(55);
  EXPECT_TRUE(heard.empty()) << "still counting after 55 of 60 frames";
  ASSERT_NE(sdk->ShownAd(), nullptr);
  // The checks at 55 and 65 frames leave a margin around the 60-frame countdown, so rounding in
  // the summed frame times does not matter.
  Frames(10);
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Success});
  EXPECT_EQ(sdk->ShownAd(), nullptr);
  Frames(60);
  EXPECT_EQ(heard.size(), 1U) << "one callback per ad";
}

TEST_F(DesktopSdk, ClosingARewardedAdEarlyFailsOnTheFrameItCloses) {
  sdk->ShowAd("double_mfzs", Keep());
  Frames(20);
  EXPECT_TRUE(sdk->CloseAd());
  EXPECT_EQ(sdk->ShownAd(), nullptr) << "gone from the screen at once";
  EXPECT_TRUE(heard.empty()) << "the callback comes from the frame loop";
  Frames(1);
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Failed});
  // With no ad left on screen there is nothing to close, and the call says so.
  EXPECT_FALSE(sdk->CloseAd());
}

TEST_F(DesktopSdk, AnAdThatIsNotReadyShowsNothingAndNeverRewards) {
  sdk->ShowAd("box_mfzs", Keep());
  EXPECT_EQ(sdk->ShownAd(), nullptr);
  // Even a refusal waits for the frame loop, so a caller never hears its callback before `ShowAd`
  // returns.
  EXPECT_TRUE(heard.empty());
  Frames(120);
  // The SDK's own not-ready answer; the game's ad facade turns it into no callback at all.
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::NotReady});
  // `sdk->Settings()` is the live copy the SDK reads, so a change counts from the next request.
  sdk->Settings().positions["box_mfzs"].ready = true;
  sdk->ShowAd("box_mfzs", Keep());
  EXPECT_NE(sdk->ShownAd(), nullptr) << "readiness changed while the game runs";
}

TEST_F(DesktopSdk, ASecondFullScreenAdWhileOneIsShowingFailsAndLeavesTheFirstAlone) {
  sdk->ShowAd("double_mfzs", Keep());
  // The refused ad reports `Failed` through its own callback; both callbacks write to `heard`, so
  // the order of results tells them apart.
  sdk->ShowAd("exit_game", Keep());
  Frames(1);
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Failed});
  ASSERT_NE(sdk->ShownAd(), nullptr);
  EXPECT_EQ(sdk->ShownAd()->Position(), "double_mfzs");
  // The first ad has had 61 frames by now, enough for its 60-frame countdown: the refusal did not
  // restart or stop it.
  Frames(60);
  EXPECT_EQ(heard, (std::vector<AdResult>{AdResult::Failed, AdResult::Success}));
}

TEST_F(DesktopSdk, APlaqueAdStaysUntilClosedAndACallbackMayOpenTheNext) {
  // The callback opens an ad from inside the frame loop. The finished ad must have been let go
  // before the callback runs, or `level_win` would be refused as a second full-screen ad.
  sdk->ShowAd("exit_game", [this](const AdCompletion& done) {
    heard.push_back(done.result);
    sdk->ShowAd("level_win", Keep());
  });
  // Ten seconds pass and the ad is still open: a plaque ad has no countdown to end it.
  Frames(600);
  ASSERT_NE(sdk->ShownAd(), nullptr);
  EXPECT_EQ(sdk->ShownAd()->State(), SimulatedAdState::Open);
  EXPECT_TRUE(sdk->CloseAd());
  Frames(1);
  EXPECT_EQ(heard, std::vector<AdResult>{AdResult::Success});
  ASSERT_NE(sdk->ShownAd(), nullptr);
  EXPECT_EQ(sdk->ShownAd()->Position(), "level_win");
}

TEST_F(DesktopSdk, BannersAreShownAndHiddenWithoutTakingTheScreen) {
  // A banner is tracked apart from the full-screen ad, so it leaves `ShownAd` null and does not
  // block one.
  sdk->ShowAd("banner");
  EXPECT_TRUE(sdk->IsBannerShown());
  EXPECT_EQ(sdk->ShownAd(), nullptr);
  sdk->HideAd("banner");
  EXPECT_FALSE(sdk->IsBannerShown());
}

TEST_F(DesktopSdk, NativeAdsArePlacedInTheirRectanglesOneAPosition) {
  sdk->ShowNativeAd("load_msg", {716, 716, 182, 1184, 1080, 1920});
  sdk->ShowNativeAd("load_msg", {500, 500, 0, 0, 1080, 1920});    // again: moves it
  sdk->ShowNativeAd("mini_video", {100, 100, 0, 0, 1080, 1920});  // not ready: not shown
  ASSERT_EQ(sdk->NativeAds().size(), 1U);
  EXPECT_EQ(sdk->NativeAds()[0].frame->width, 500);

  Engine::GameObject* slot = world.CreateGameObject("PushItem");
  sdk->ShowNativeAdIn("mini_video", slot, NativeAdTiming::Now);
  EXPECT_EQ(sdk->NativeAds().size(), 1U) << "not ready and asked for now";
  // `WhenReady` lists the ad at once but marks it as waiting, where `Now` dropped the request.
  sdk->ShowNativeAdIn("mini_video", slot, NativeAdTiming::WhenReady);
  ASSERT_EQ(sdk->NativeAds().size(), 2U);
  EXPECT_TRUE(sdk->NativeAds()[1].waitingForReady);
  Frames(3);
  EXPECT_TRUE(sdk->NativeAds()[1].waitingForReady);
  // Readiness is looked at again on each frame, so one frame after the change is enough.
  sdk->Settings().positions["mini_video"].ready = true;
  Frames(1);
  EXPECT_FALSE(sdk->NativeAds()[1].waitingForReady);

  sdk->HideAd("load_msg");
  // Only the ad tied to `slot` is left, so destroying that object must empty the list.
  ASSERT_EQ(sdk->NativeAds().size(), 1U);
  world.Destroy(slot);
  Frames(2);
  EXPECT_TRUE(sdk->NativeAds().empty()) << "an ad whose rectangle is gone goes too";
}

TEST_F(DesktopSdk, StatisticsAndLevelReportsAreAppendedAsJsonLines) {
  sdk->SendEvent("self_Start", {{"level", "3"}, {"start", "1"}});
  sdk->ReportLevelStart("3");
  // The level comes first and the result second; the third line's `result` below is therefore "1".
  sdk->ReportLevelFinish("4", "1");
  sdk->ReportLevelFail("4", "0");
  sdk->SendEvent("app_home_show", {});
  std::vector<nlohmann::json> lines;
  std::istringstream text(Tests::TempDir::Read(scratch / DesktopPublisherSdk::kEventsFile));
  // Each line is a JSON document of its own; the file as a whole would not parse as one.
  for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[0]["op"], "SendEvent");
  EXPECT_EQ(lines[0]["name"], "self_Start");
  EXPECT_EQ(lines[0]["attributes"], (nlohmann::json{{"level", "3"}, {"start", "1"}}));
  EXPECT_EQ(lines[1]["op"], "ReportLevelStart");
  EXPECT_EQ(lines[2]["result"], "1");
  EXPECT_EQ(lines[3]["op"], "ReportLevelFail");
  EXPECT_EQ(lines[3]["result"], "0");
  // An event without attributes still writes an empty object, not null, so readers can rely on the
  // field's type.
  EXPECT_EQ(lines[4]["attributes"], nlohmann::json::object());
  for (const auto& line : lines) EXPECT_TRUE(line.contains("utc"));

  // A second SDK on the same data directory appends rather than replacing.
  DesktopPublisherSdk(Settings(), scratch.Path(), false).ReportLevelStart("5");
  const std::string all = Tests::TempDir::Read(scratch / DesktopPublisherSdk::kEventsFile);
  // Five lines from before and one new make six, and the count also shows that the last line is
  // ended.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 6);
}

TEST_F(DesktopSdk, SettingsAnswerQueriesAndOnlyTheTestOptionMakesATestDevice) {
  EXPECT_TRUE(sdk->CallActivityBool("ISOPPO"));
  EXPECT_FALSE(sdk->CallActivityBool("ISVIVO"));
  EXPECT_FALSE(sdk->CallActivityBool("ISTEST"));
  EXPECT_FALSE(sdk->CallActivityBool("NoSuchFunction"));
  DesktopSettings settings = Settings();
  settings.device["ISTEST"] = true;  // a settings file cannot get this far; even so it does not count
  EXPECT_FALSE(DesktopPublisherSdk(settings, scratch.Path(), false).CallActivityBool("ISTEST"));
  // The constructor's third argument is the test option, and it works with no `ISTEST` entry in
  // the settings.
  EXPECT_TRUE(DesktopPublisherSdk(Settings(), scratch.Path(), true).CallActivityBool("ISTEST"));

  EXPECT_EQ(sdk->GetCustomSwitch("vlogo"), "0");
  EXPECT_EQ(sdk->GetCustomSwitch("unset"), "");
  EXPECT_EQ(sdk->GetConfigValue("QQ"), "800012345");
  EXPECT_EQ(sdk->GetConfigValue("Email"), "");
  EXPECT_FALSE(sdk->IsAdReady("box_mfzs"));
  EXPECT_TRUE(sdk->IsAdReady("double_mfzs"));
  // A position nobody configured counts as ready, so new ads work without a settings entry.
  EXPECT_TRUE(sdk->IsAdReady("not_configured"));
  EXPECT_FALSE(sdk->IsAdEnabled("level_win", 2));
  // `enabledFromLevel` is inclusive: with 3, level 2 is refused and level 3 allowed.
  EXPECT_TRUE(sdk->IsAdEnabled("level_win", 3));
  EXPECT_FALSE(sdk->HasExitDialog());
}

TEST_F(DesktopSdk, TheExitDialogAndQuittingCloseTheGame) {
  EXPECT_FALSE(world.GetApplication().IsQuitRequested());
  sdk->OpenMoreGames();
  sdk->OpenPrivacyPolicy();
  sdk->CallActivity("screenDebugDialog");
  // None of the three calls above may end the game.
  EXPECT_FALSE(world.GetApplication().IsQuitRequested());
  sdk->ShowExitDialog();
  EXPECT_TRUE(world.GetApplication().IsQuitRequested());

  // The first world has already been asked to quit, so a second one is needed to see the effect of
  // `QuitApplication`. The request reaches it although the SDK is driven by `world`.
  Engine::World other;
  sdk->QuitApplication();
  EXPECT_TRUE(other.GetApplication().IsQuitRequested());
}

}  // namespace
}  // namespace Velmora::Platform
