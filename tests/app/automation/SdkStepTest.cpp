// Scripts drive the publisher SDK: with the scripted SDK ads end as the script
// says, per position or for all, the frame after they open; both SDKs take
// changed switches and device answers while the game runs.
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/Input.h"
#include "platform/Platform.h"
#include "tests/common/CaseName.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/ScriptSession.h"

namespace Velmora::Tests {
namespace {

using Engine::World;

// On every press: asks the SDK about the device and a switch, and opens the ad at `position`.
class AdButton : public Engine::Behaviour {
 public:
  // The default matches the "skin" that the scripts name in their sdk steps, so a per-position
  // outcome reaches the ad this button opens.
  std::string position = "skin";
  void Update() override {
    // Update runs each frame, and without this guard an ad would be opened and an "asked" event
    // recorded in frames where no tap began, which would break the exact counts the tests compare.
    if (!Engine::Input::Current().PointerPressed()) return;
    // The answers are read before the ad opens and on the press itself, so each "asked" event
    // shows what the SDK held at that tap, including a change made by the sdk step just before it.
    Engine::EventLog::Record("asked", {{"ISOPPO", Platform::Sdk().CallActivityBool("ISOPPO")},
                                       {"vlogo", Platform::Sdk().GetCustomSwitch("vlogo")},
                                       {"ISTEST", Platform::Sdk().CallActivityBool("ISTEST")}});
    // Captured by value below, because the completion runs in a later frame, when this local is
    // gone. An ad opened in frame 40 and completed in frame 41 records framesLater 1.
    const int frame = Engine::Time::FrameCount();
    Platform::Sdk().ShowAd(position, [frame](const Platform::AdCompletion& done) {
      Engine::EventLog::Record("ad", {{"result", Platform::AdResultName(done.result)},
                                      {"playAgain", done.playAgain},
                                      {"framesLater", Engine::Time::FrameCount() - frame}});
    });
  }
};

// Builds a one-object scene whose button covers the whole screen in effect, since it looks at the
// press and not at where it lands. The inspect callback keeps references to both vectors, so the
// caller must keep them alive until PlayScript has returned.
SessionSettings AdScene(std::vector<std::string>& ads, std::vector<nlohmann::json>& asked) {
  Engine::SceneRegistry::Register("AdScene", [](World& world) {
    world.CreateGameObject("Skin")->AddComponent<AdButton>();
    return true;
  });
  SessionSettings settings;
  settings.scene = "AdScene";
  // Turns the event log into plain values once the world is handed over for inspection. Results
  // are appended in the order of the history and the vectors are not cleared first, so the tests
  // pass in empty ones and can compare by index.
  settings.inspect = [&ads, &asked](World&) {
    for (const auto& record : Engine::EventLog::History()) {
      if (record.type == "ad")
        ads.push_back(record.data["result"].get<std::string>() +
                      (record.data["playAgain"].get<bool>() ? "+again" : "") + " after " +
                      std::to_string(record.data["framesLater"].get<int>()));
      if (record.type == "asked") asked.push_back(record.data);
    }
  };
  return settings;
}

// Six taps, at steps 1, 3, 4, 7, 8 and 11, give the six results expected below. No outcome is set
// before the first, which shows that success is the default. The last expectation counts
// "not_ready" completions from step 5 on and finds two, from the taps at steps 8 and 11.
TEST(SdkStep, TheScriptedSdkEndsAdsAsTheScriptSaysTheFrameAfterTheyOpen) {
  std::vector<std::string> ads;
  std::vector<nlohmann::json> asked;
  const SessionResult result = PlayScript(R"({"sdk": "scripted", "steps": [
    {"do": "tap", "at": [1, 1]},
    {"do": "sdk", "outcome": "failure", "position": "skin", "playAgain": true},
    {"do": "tap", "at": [1, 1]},
    {"do": "tap", "at": [1, 1]},
    {"do": "sdk", "outcome": "notReady"},
    {"do": "sdk", "outcome": "success", "position": "skin", "once": true},
    {"do": "tap", "at": [1, 1]},
    {"do": "tap", "at": [1, 1]},
    {"do": "sdk", "outcome": "success"},
    {"do": "sdk", "outcome": "notReady", "position": "skin"},
    {"do": "tap", "at": [1, 1]},
    {"expect": "event", "type": "sdk", "data": {"op": "AdCompleted", "position": "skin", "result": "not_ready"},
     "sinceStep": 5, "equals": 2}
  ]})",
                                          AdScene(ads, asked));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Step 2's failure lasts for two taps because it lacks "once". Step 6's success is used up by
  // the tap at step 7, and the next tap falls back to step 5's notReady for all positions, not to
  // the older failure for "skin". At step 11 the position's own notReady wins over step 9's
  // general success. "+again" appears just for the outcome that asked for it.
  EXPECT_EQ(ads, (std::vector<std::string>{"success after 1", "failed+again after 1", "failed+again after 1",
                                           "success after 1", "not_ready after 1", "not_ready after 1"}));
}

// The sdk step sits between two taps, so the first "asked" event holds the defaults and the second
// the changed answers. The script is put together around the SDK's name, so both SDKs face the
// same steps.
TEST(SdkStep, SwitchesAndDeviceAnswersChangeWhileTheGameRunsWithEitherSdk) {
  for (const char* sdk : {"desktop", "scripted"}) {
    std::vector<std::string> ads;
    std::vector<nlohmann::json> asked;
    const SessionResult result = PlayScript(std::string(R"({"sdk": ")") + sdk + R"(", "steps": [
      {"do": "tap", "at": [1, 1]},
      {"do": "sdk", "set": {"ISOPPO": true, "vlogo": "0"}},
      {"do": "tap", "at": [1, 1]}
    ]})",
                                            AdScene(ads, asked));
    ASSERT_EQ(result.exitCode, 0) << sdk << ": " << result.err;
    // Stops the test here if a tap was lost or doubled, since the lines below index into the
    // vector.
    ASSERT_EQ(asked.size(), 2U) << sdk;
    EXPECT_EQ(asked[0], nlohmann::json::parse(R"({"ISOPPO": false, "vlogo": "1", "ISTEST": false})")) << sdk;
    // ISTEST was not in the step and must stay false: setting one answer leaves the others alone.
    EXPECT_EQ(asked[1], nlohmann::json::parse(R"({"ISOPPO": true, "vlogo": "0", "ISTEST": false})")) << sdk;
  }
}

// Both SDKs answer from one source: the shipped defaults, the settings
// file, then --sdk, and take the same settings from the sdk step.
TEST(SdkStep, TheCommandLinesAnswersHoldForEitherSdk) {
  for (const char* sdk : {"desktop", "scripted"}) {
    SCOPED_TRACE(sdk);
    std::vector<std::string> ads;
    std::vector<nlohmann::json> asked;
    SessionSettings settings = AdScene(ads, asked);
    settings.sdkSettings = {"ISOPPO=true", "vlogo=0"};
    const SessionResult result = PlayScript(std::string(R"({"sdk": ")") + sdk + R"(", "steps": [
      {"do": "tap", "at": [10, 10]},
      {"do": "sdk", "set": {"hapticsSupported": false}}]})",
                                            settings);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0], nlohmann::json::parse(R"({"ISOPPO": true, "vlogo": "0", "ISTEST": false})"));
  }
}

// The exit panel's "sure" ends the run under the scripted SDK as the desktop's
// does: the steps after it never run, and the run says the game quit.
TEST(SdkStep, QuittingThroughTheScriptedSdkEndsTheRun) {
  TempDir dir;
  const ChildResult run = RunVelmora({"--headless", "--scene", "Room", "--data-dir", dir / "data", "--script",
                                      dir.Write("quit.json", R"({"sdk": "scripted", "steps": [
      {"do": "wait", "seconds": 1},
      {"do": "key", "key": "Back"},
      {"do": "wait", "frames": 30},
      {"do": "tap", "object": "Services/ServicesCanvas/QuitScreen/QuitWindow/QuitSure"},
      {"do": "wait", "frames": 30}]})")});
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.err.find("script step 5 (wait) failed: expected the step to finish, found the game quit first"),
            std::string::npos)
      << run.err;
}

// A "set" may also be one "path=value" string or a list of them, here one of each. The text is
// turned into the kind the setting needs: "true" reads back as a bool, while the 0 of vlogo stays
// the string "0".
TEST(SdkStep, SettingsCanBeWrittenAsTheCommandLineWritesThem) {
  // These start at the opposite of what is expected, or empty, so the test also fails if inspect
  // never runs.
  bool ready = true;
  bool oppo = false;
  std::string vlogo;
  SessionSettings settings;
  settings.inspect = [&](World&) {
    ready = Platform::Sdk().IsAdReady("skin");
    oppo = Platform::Sdk().CallActivityBool("ISOPPO");
    vlogo = Platform::Sdk().GetCustomSwitch("vlogo");
  };
  const SessionResult result = PlayScript(
      R"([{"do": "sdk", "set": "positions.skin.ready=false"}, {"do": "sdk", "set": ["ISOPPO=true", "vlogo=0"]}])",
      settings);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_FALSE(ready);
  EXPECT_TRUE(oppo);
  EXPECT_EQ(vlogo, "0");
}

// The message is a part of the error output, not the whole of it, so a case may quote just the
// words that matter to it.
struct RefusedSdkStep {
  const char* script;
  const char* message;
};

class SdkStepRefuses : public testing::TestWithParam<RefusedSdkStep> {};

// A refused step must end the run with exit code 1 and say why, instead of letting the script play
// on with a setting that had no effect.
TEST_P(SdkStepRefuses, WhatTheSdkCannotTake) {
  std::vector<std::string> ads;
  std::vector<nlohmann::json> asked;
  const SessionResult result = PlayScript(GetParam().script, AdScene(ads, asked));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdkStepRefuses,
    testing::Values(
        RefusedSdkStep{R"([{"do": "sdk", "outcome": "failure", "position": "skin"}])",
                       "script step 1 (sdk) failed: expected the SDK to take the ads' outcome, found ad outcomes need "
                       "the scripted SDK: add \"sdk\": \"scripted\" to the script's settings"},
        // No script makes a test device: that is --test-device's alone.
        RefusedSdkStep{
            R"([{"do": "sdk", "set": {"ISTEST": true}}])",
            "script step 1 (sdk) failed: expected the SDK to take ISTEST = true, found ISTEST is not a setting: "
            "start the game with --test-device"},
        RefusedSdkStep{R"({"sdk": "scripted", "steps": [{"do": "sdk", "set": {"ISTEST": true}}]})",
                       "found ISTEST is not a setting: start the game with --test-device"},
        RefusedSdkStep{R"([{"do": "sdk", "set": {"nosuch": 1}}])",
                       "expected the SDK to take nosuch = 1, found unknown field"},
        RefusedSdkStep{R"({"sdk": "scripted", "steps": [{"do": "sdk", "set": {"positions.skin.seconds": 2}}]})",
                       "'seconds' means nothing to the scripted SDK"},
        RefusedSdkStep{R"([{"do": "sdk", "set": {"positions.skin.ready": "maybe"}}])",
                       "expected the SDK to take positions.skin.ready = \"maybe\", found expected true or false"}),
    [](const auto& info) { return CaseName(info.param.message, info.index); });

}  // namespace
}  // namespace Velmora::Tests
