// The recording publisher SDK: what it records for every operation, and how
// scripted outcomes reach the callbacks and in which order.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "platform/recording/RecordingPublisherSdk.h"

namespace Velmora::Platform {
namespace {

using nlohmann::json;

// One row of the table below: a single SDK call and the exact JSON it must leave in the journal.
// The name is used to tell which row failed.
struct RecordCase {
  const char* name;
  std::function<void(IPublisherSdk&)> call;
  json expected;
};

// Adding an operation to the SDK interface means adding a row here. Rows compare whole JSON
// objects, so a missing, extra or renamed key fails as well as a wrong value.
TEST(RecordingPublisherSdk, RecordsEveryOperationWithItsArguments) {
  Engine::World world;
  Engine::GameObject* slot = world.CreateGameObject("Canvas");
  // Made as a child of Canvas, because the record names a UI rectangle by its path,
  // "Canvas/Square". A null rectangle is recorded as JSON null.
  Engine::GameObject* rect = world.CreateGameObject("Square", &slot->GetTransform());
  const std::vector<RecordCase> cases = {
      {"ad with a callback",
       [](IPublisherSdk& s) { s.ShowAd("double_mfzs", [](const AdCompletion&) {}); },
       {{"op", "ShowAd"}, {"position", "double_mfzs"}, {"callback", true}}},
      {"ad without one",
       [](IPublisherSdk& s) { s.ShowAd("banner"); },
       {{"op", "ShowAd"}, {"position", "banner"}, {"callback", false}}},
      {"enabled at a level",
       [](IPublisherSdk& s) { s.IsAdEnabled("level_win", 7); },
       {{"op", "IsAdEnabled"}, {"position", "level_win"}, {"level", 7}, {"answer", true}}},
      {"ready",
       [](IPublisherSdk& s) { s.IsAdReady("skin"); },
       {{"op", "IsAdReady"}, {"position", "skin"}, {"answer", true}}},
      {"hide", [](IPublisherSdk& s) { s.HideAd("load_msg"); }, {{"op", "HideAd"}, {"position", "load_msg"}}},
      {"native in a screen rectangle",
       [](IPublisherSdk& s) {
         // The order is width, height, x, y, window width, window height, as the expected keys
         // below show. Swapping two of them would still compile.
         s.ShowNativeAd("load_msg", {716, 716, 182, 1184, 1080, 1920});
       },
       {{"op", "ShowNativeAd"},
        {"position", "load_msg"},
        {"width", 716},
        {"height", 716},
        {"x", 182},
        {"y", 1184},
        {"windowWidth", 1080},
        {"windowHeight", 1920}}},
      {"native in a UI rectangle, when ready",
       [rect](IPublisherSdk& s) { s.ShowNativeAdIn("mini_video", rect, NativeAdTiming::WhenReady); },
       {{"op", "ShowNativeAdIn"},
        {"position", "mini_video"},
        {"rectangle", "Canvas/Square"},
        {"timing", "when_ready"}}},
      {"native in a rectangle that is gone",
       [](IPublisherSdk& s) { s.ShowNativeAdIn("load_msg", nullptr, NativeAdTiming::Now); },
       {{"op", "ShowNativeAdIn"}, {"position", "load_msg"}, {"rectangle", nullptr}, {"timing", "now"}}},
      {"custom switch",
       [](IPublisherSdk& s) { s.GetCustomSwitch("vlogo"); },
       {{"op", "GetCustomSwitch"}, {"name", "vlogo"}, {"answer", ""}}},
      {"configuration value",
       [](IPublisherSdk& s) { s.GetConfigValue("QQ"); },
       {{"op", "GetConfigValue"}, {"name", "QQ"}, {"answer", ""}}},
      {"display option", [](IPublisherSdk& s) { s.EnableDisplayOption(); }, {{"op", "EnableDisplayOption"}}},
      {"event with attributes",
       [](IPublisherSdk& s) {
         // The attribute pairs become one JSON object; an event sent without attributes records an
         // empty object, not null.
         s.SendEvent("self_Start", {{"level", "3"}, {"start", "1"}});
       },
       {{"op", "SendEvent"}, {"name", "self_Start"}, {"attributes", {{"level", "3"}, {"start", "1"}}}}},
      {"event without",
       [](IPublisherSdk& s) { s.SendEvent("app_home_show"); },
       {{"op", "SendEvent"}, {"name", "app_home_show"}, {"attributes", json::object()}}},
      {"level start",
       [](IPublisherSdk& s) { s.ReportLevelStart("12"); },
       {{"op", "ReportLevelStart"}, {"level", "12"}}},
      {"level finish",
       [](IPublisherSdk& s) { s.ReportLevelFinish("13", "1"); },
       {{"op", "ReportLevelFinish"}, {"level", "13"}, {"result", "1"}}},
      {"level fail",
       [](IPublisherSdk& s) { s.ReportLevelFail("12", "0"); },
       {{"op", "ReportLevelFail"}, {"level", "12"}, {"result", "0"}}},
      {"activity query",
       [](IPublisherSdk& s) { s.CallActivityBool("ISOPPO"); },
       {{"op", "CallActivityBool"}, {"function", "ISOPPO"}, {"answer", false}}},
      {"activity call",
       [](IPublisherSdk& s) { s.CallActivity("screenDebugDialog"); },
       {{"op", "CallActivity"}, {"function", "screenDebugDialog"}}},
      {"exit dialog offered",
       [](IPublisherSdk& s) { s.HasExitDialog(); },
       {{"op", "HasExitDialog"}, {"answer", false}}},
      {"exit dialog", [](IPublisherSdk& s) { s.ShowExitDialog(); }, {{"op", "ShowExitDialog"}}},
      {"more games", [](IPublisherSdk& s) { s.OpenMoreGames(); }, {{"op", "OpenMoreGames"}}},
      {"privacy policy", [](IPublisherSdk& s) { s.OpenPrivacyPolicy(); }, {{"op", "OpenPrivacyPolicy"}}},
      {"user agreement", [](IPublisherSdk& s) { s.OpenUserAgreement(); }, {{"op", "OpenUserAgreement"}}},
      {"quit", [](IPublisherSdk& s) { s.QuitApplication(); }, {{"op", "QuitApplication"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new SDK for each row, so the journal holds that row's call alone and index 0 is the right
    // record.
    RecordingPublisherSdk sdk;
    c.call(sdk);
    ASSERT_EQ(sdk.Calls().size(), 1U);
    EXPECT_EQ(sdk.Calls()[0], c.expected);
  }
}

// Sets the answers first, then asks, and checks that the journal holds the same answers the caller
// got.
TEST(RecordingPublisherSdk, ScriptedAnswersAreRecordedAsAnswered) {
  RecordingPublisherSdk sdk;
  auto& script = sdk.Script();
  script.SetReady("box_mfzs", false);
  // The level is an inclusive threshold: with 5, level 4 is refused and level 5 is allowed.
  script.SetEnabledFromLevel("level_win", 5);
  script.SetEnabled("game_fail", false);
  script.SetCustomSwitch("vlogo", "0");
  script.SetConfigValue("Email", "a@b.example");
  script.SetActivityAnswer("IsPingCe", true);
  script.SetHasExitDialog(true);

  EXPECT_FALSE(sdk.IsAdReady("box_mfzs"));
  EXPECT_TRUE(sdk.IsAdReady("gift_mfzs"));
  EXPECT_FALSE(sdk.IsAdEnabled("level_win", 4));
  EXPECT_TRUE(sdk.IsAdEnabled("level_win", 5));
  // An ad switched off with SetEnabled() stays off however high the level is.
  EXPECT_FALSE(sdk.IsAdEnabled("game_fail", 1000));
  EXPECT_EQ(sdk.GetCustomSwitch("vlogo"), "0");
  EXPECT_EQ(sdk.GetConfigValue("Email"), "a@b.example");
  EXPECT_TRUE(sdk.CallActivityBool("IsPingCe"));
  EXPECT_FALSE(sdk.CallActivityBool("ISTEST"));  // nothing is a test device unless a test says so
  EXPECT_TRUE(sdk.HasExitDialog());

  const auto ready = sdk.CallsOf("IsAdReady");
  ASSERT_EQ(ready.size(), 2U);
  EXPECT_EQ(ready[0]["answer"], false);
  EXPECT_EQ(ready[1]["answer"], true);
  EXPECT_EQ(sdk.CallsOf("GetConfigValue")[0]["answer"], "a@b.example");

  // Turns off a position that had no setting of its own and was ready a moment ago.
  script.SetAllReady(false);
  EXPECT_FALSE(sdk.IsAdReady("gift_mfzs"));
}

// Completion is manual by default: ShowAd() leaves the ad pending until the test completes it.
// Queued outcomes belong to one position and are used up in order, one for each ad there.
TEST(RecordingPublisherSdk, OutcomesQueuedPerPositionArriveInOrderWhenCompleted) {
  RecordingPublisherSdk sdk;
  sdk.Script().QueueOutcome("double_mfzs", {AdResult::Failed, true});
  sdk.Script().QueueOutcome("double_mfzs", {AdResult::NotReady, false});
  std::vector<std::string> heard;
  // The label is copied into the callback because listen() has returned by the time the ad ends,
  // while heard is captured by reference and has to outlive the pending ads.
  auto listen = [&heard](std::string label) {
    return [&heard, label](const AdCompletion& done) {
      heard.push_back(label + ":" + AdResultName(done.result) + (done.playAgain ? "+again" : ""));
    };
  };
  sdk.ShowAd("double_mfzs", listen("first"));
  sdk.ShowAd("skin", listen("skin"));
  sdk.ShowAd("double_mfzs", listen("second"));
  sdk.ShowAd("double_mfzs", listen("third"));  // nothing queued is left: the default, success
  EXPECT_TRUE(heard.empty()) << "a manual ad waits for the test";
  // PendingCount() without a position counts all four waiting ads; with one it counts the three at
  // that position.
  EXPECT_EQ(sdk.Script().PendingCount(), 4);
  EXPECT_EQ(sdk.Script().PendingCount("double_mfzs"), 3);

  EXPECT_TRUE(sdk.Complete("skin"));
  // Completes the oldest ad waiting at the position, "first", which takes the first queued
  // outcome, Failed with playAgain.
  EXPECT_TRUE(sdk.Complete("double_mfzs"));
  // Returns how many ads it finished: "second" takes the queued NotReady, and "third" finds the
  // queue empty and succeeds.
  EXPECT_EQ(sdk.Script().CompleteAll(), 2);
  // Nothing waits at the position any more, so Complete() reports false.
  EXPECT_FALSE(sdk.Complete("double_mfzs"));
  EXPECT_EQ(heard,
            (std::vector<std::string>{"skin:success", "first:failed+again", "second:not_ready", "third:success"}));

  // The journal interleaves calls and completions as they happened.
  EXPECT_EQ(sdk.Ops(), (std::vector<std::string>{"ShowAd", "ShowAd", "ShowAd", "ShowAd", "AdCompleted", "AdCompleted",
                                                 "AdCompleted", "AdCompleted"}));
  // Index 1 is the second completion, after "skin". The outcome is recorded by name and by number,
  // with Failed as 1.
  EXPECT_EQ(
      sdk.CallsOf("AdCompleted")[1],
      (json{
          {"op", "AdCompleted"}, {"position", "double_mfzs"}, {"result", "failed"}, {"code", 1}, {"playAgain", true}}));
}

TEST(RecordingPublisherSdk, AnAdAtAPositionThatIsNotReadyEndsNotReadyUnlessScriptedOtherwise) {
  RecordingPublisherSdk sdk;
  // In this mode the callback runs during ShowAd(), so results fills in the order of the calls
  // below.
  sdk.Script().SetCompletionMode(AdCompletionMode::Immediate);
  sdk.Script().SetReady("box_mfzs", false);
  // Set to Failed so that the default can be told apart from both NotReady and the queued Success.
  sdk.Script().SetDefaultOutcome({AdResult::Failed, false});
  std::vector<AdResult> results;
  auto keep = [&results](const AdCompletion& done) { results.push_back(done.result); };
  sdk.ShowAd("box_mfzs", keep);
  sdk.ShowAd("gift_mfzs", keep);  // ready: the default outcome
  // The position is still not ready here; the queued outcome alone changes the result.
  sdk.Script().QueueOutcome("box_mfzs", {AdResult::Success, false});
  sdk.ShowAd("box_mfzs", keep);  // a scripted outcome wins over readiness
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::NotReady, AdResult::Failed, AdResult::Success}));
}

// Together with the test above this fixes the order in which an outcome is chosen: the position's
// queue, then NotReady if the position is not ready, then the outcome set for the position, then
// the default.
TEST(RecordingPublisherSdk, AnOutcomeSetForAPositionHoldsForEveryAdThereAfterTheQueue) {
  RecordingPublisherSdk sdk;
  sdk.Script().SetCompletionMode(AdCompletionMode::Immediate);
  // Unlike a queued outcome, this one is not used up: the second and third ads below both end with
  // it.
  sdk.Script().SetOutcome("skin", {AdResult::Failed, true});
  sdk.Script().QueueOutcome("skin", {AdResult::Success, false});
  std::vector<std::string> results;
  auto keep = [&results](const AdCompletion& done) {
    results.push_back(std::string(AdResultName(done.result)) + (done.playAgain ? "+again" : ""));
  };
  sdk.ShowAd("skin", keep);  // the queue first
  sdk.ShowAd("skin", keep);
  sdk.ShowAd("skin", keep);
  sdk.ShowAd("gift_mfzs", keep);  // other positions keep the default
  sdk.Script().SetReady("skin", false);
  sdk.ShowAd("skin", keep);  // not ready wins over the position's outcome
  EXPECT_EQ(results, (std::vector<std::string>{"success", "failed+again", "failed+again", "success", "not_ready"}));
}

TEST(RecordingPublisherSdk, ImmediateCompletionHappensInsideShowAd) {
  RecordingPublisherSdk sdk;
  sdk.Script().SetCompletionMode(AdCompletionMode::Immediate);
  bool called = false;
  sdk.ShowAd("pass_mfzs", [&called](const AdCompletion& done) { called = done.result == AdResult::Success; });
  EXPECT_TRUE(called);
  // The ad is already finished when ShowAd() returns, so nothing is left for Complete().
  EXPECT_EQ(sdk.Script().PendingCount(), 0);
  EXPECT_EQ(sdk.Ops(), (std::vector<std::string>{"ShowAd", "AdCompleted"}));
}

TEST(RecordingPublisherSdk, CompletingWithAnOutcomeOverridesTheScriptAndACallbackMayOpenTheNextAd) {
  RecordingPublisherSdk sdk;
  int rewards = 0;
  // Declared before it is assigned because the lambda captures it by reference to pass itself on.
  // It must stay alive as long as an ad can still call it.
  std::function<void(const AdCompletion&)> again;
  again = [&](const AdCompletion& done) {
    if (done.result != AdResult::Success) return;
    // Opens another ad after the first reward but not after the second, so the chain ends even if
    // both ads succeed.
    if (++rewards < 2) sdk.ShowAd("skin", again);
  };
  sdk.ShowAd("skin", again);
  // The default success raises rewards to 1, and the callback calls ShowAd() while Complete() is
  // still running. The finished ad must be gone and the new one kept, which leaves one pending.
  EXPECT_TRUE(sdk.Complete("skin"));
  EXPECT_EQ(sdk.Script().PendingCount("skin"), 1) << "the callback opened a second ad";
  // The outcome given here replaces the default success. The callback returns early on Failed, so
  // rewards stays at 1 and no third ad opens.
  EXPECT_TRUE(sdk.Complete("skin", AdCompletion{AdResult::Failed, false}));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(sdk.CallsOf("AdCompleted").back()["result"], "failed");
}

}  // namespace
}  // namespace Velmora::Platform
