// The "sdk" script step: the desktop SDK answers as the script set it, and a
// setting that does not apply fails its step, naming it.
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "tests/common/ScriptSession.h"

namespace Velmora::Tests {
namespace {

TEST(SdkStep, SettingsFromTheScriptChangeWhatTheSdkAnswers) {
  bool ready = true;
  bool oppo = false;
  std::string vlogo;
  SessionSettings settings;
  settings.inspect = [&](Engine::World&) {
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

TEST(SdkStep, ASettingThatDoesNotApplyFailsItsStep) {
  const SessionResult result = PlayScript(R"([{"do": "sdk", "set": "ISTEST=true"}])");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("script step 1 (sdk) failed: expected SDK settings that apply, found --sdk ISTEST=true"),
            std::string::npos)
      << result.err;
  for (const char* bad : {R"({"do": "sdk", "set": "ISOPPO"})", R"({"do": "sdk", "set": 3})",
                          R"({"do": "sdk", "set": ["vlogo=1", false]})", R"({"do": "sdk"})"}) {
    EXPECT_EQ(PlayScript(std::string("[") + bad + "]").exitCode, 2) << bad;
  }
}

}  // namespace
}  // namespace Velmora::Tests
