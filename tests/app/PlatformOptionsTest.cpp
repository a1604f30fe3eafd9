// The desktop platform on the command line: --sdk and --test-device reach the
// stand-ins the runner installs, and a bad setting stops the start.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Runner.h"
#include "engine/core/EventLog.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopPublisherSdk.h"
#include "tests/common/TempDir.h"

namespace Velmora::App {
namespace {

// Sends command-line arguments through ParseOptions and a Runner, then checks what the game would
// see through Platform::Sdk(). Parse appends the headless flag and a scratch data directory to the
// test's own arguments, and a parse error fails the test without stopping it. The installed SDK
// and the event history are shared by the whole process, so the tests end each Runner with its
// block and clear the history. The scratch directory is declared before the Runner and so outlives
// it.
Options Parse(std::vector<std::string> args, const Tests::TempDir& scratch) {
  args.insert(args.end(), {"--headless", "--data-dir", scratch.Path().string()});
  ParseResult parsed = ParseOptions(args);
  EXPECT_EQ(parsed.error, "");
  return parsed.options;
}

TEST(PlatformOptions, ParsesSdkSettingsAndTheTestDeviceFlag) {
  // Covers both spellings; in "--sdk=vlogo=0" only the first equals sign separates the option from
  // its value.
  ParseResult parsed = ParseOptions({"--sdk", "ISOPPO=true", "--sdk=vlogo=0", "--test-device"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.sdkSettings, (std::vector<std::string>{"ISOPPO=true", "vlogo=0"}));
  EXPECT_TRUE(parsed.options.testDevice);
  EXPECT_FALSE(ParseOptions({}).options.testDevice);
  // The first lacks the equals sign, the second the name before it.
  for (const char* bad : {"ISOPPO", "=true"}) EXPECT_NE(ParseOptions({"--sdk", bad}).error, "") << bad;
  EXPECT_NE(ParseOptions({"--test-device=yes"}).error, "");
}

TEST(PlatformOptions, TheRunnerInstallsTheDesktopStandInsWithTheCommandLinesAnswers) {
  Tests::TempDir scratch;
  {
    Runner runner(Parse({"--sdk", "ISOPPO=true", "--sdk", "QQ=42"}, scratch));
    ASSERT_TRUE(runner.Start());
    EXPECT_NE(std::dynamic_pointer_cast<Platform::DesktopPublisherSdk>(Platform::Installed().sdk), nullptr);
    EXPECT_TRUE(Platform::Sdk().CallActivityBool("ISOPPO"));
    EXPECT_EQ(Platform::Sdk().GetConfigValue("QQ"), "42");
    EXPECT_FALSE(Platform::Sdk().CallActivityBool("ISTEST")) << "a player's game is not a test device";
  }
  EXPECT_EQ(std::dynamic_pointer_cast<Platform::DesktopPublisherSdk>(Platform::Installed().sdk), nullptr)
      << "the run's stand-ins leave with it";
  {
    Runner runner(Parse({"--test-device"}, scratch));
    ASSERT_TRUE(runner.Start());
    EXPECT_TRUE(Platform::Sdk().CallActivityBool("ISTEST"));
  }
}

TEST(PlatformOptions, ShowAdOpensTheAdOnceTheGameHasStarted) {
  Tests::TempDir scratch;
  Engine::EventLog::SetKeepHistory(true);
  Engine::EventLog::ClearHistory();
  // The half-second ad has to end within the 40 frames, or no AdCompleted record is written; a
  // longer ad needs more frames.
  Runner runner(Parse({"--show-ad", "double_mfzs", "--sdk", "rewardedSeconds=0.5", "--frames", "40"}, scratch));
  ASSERT_TRUE(runner.Start());
  EXPECT_EQ(runner.Loop(), 0);
  // The calls about that ad (the game's own start-up calls go to the SDK too).
  std::vector<nlohmann::json> sdk;
  // The empty default lets records without a position be passed over.
  for (const auto& record : Engine::EventLog::History())
    if (record.type == "sdk" && record.data.value("position", "") == "double_mfzs") sdk.push_back(record.data);
  ASSERT_EQ(sdk.size(), 2U);
  EXPECT_EQ(sdk[0]["op"], "ShowAd");
  EXPECT_EQ(sdk[1]["op"], "AdCompleted");
  EXPECT_EQ(sdk[1]["result"], "success");
  Engine::EventLog::SetKeepHistory(false);
  Engine::EventLog::ClearHistory();
}

TEST(PlatformOptions, ABadSdkSettingStopsTheStart) {
  Tests::TempDir scratch;
  // Each has a name and an equals sign, so Parse accepts it and the refusal has to come from
  // Start. ISTEST can be read through the SDK but not set this way; --test-device turns it on.
  for (const char* bad : {"ISTEST=true", "noSuchSetting=1", "rewardedSeconds=soon"}) {
    Runner runner(Parse({"--sdk", bad}, scratch));
    EXPECT_FALSE(runner.Start()) << bad;
  }
}

}  // namespace
}  // namespace Velmora::App
