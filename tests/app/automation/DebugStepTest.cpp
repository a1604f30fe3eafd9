// The debug options from a script, through the same registry as the window's
// options panel: set, run, print and expect, and a refused write failing its step.
#include <gtest/gtest.h>

#include "tests/common/CaseName.h"
#include "tests/common/ScriptSession.h"

namespace Velmora::Tests {
namespace {

// Plays JSON scripts with PlayScript and judges each run by its exit code and its output or error
// text. The passing script is one chain in which each expectation reads what earlier steps left,
// so its steps can't be reordered freely: Level 0 becomes 1, "40" becomes 12, and Coin -5 is saved
// as 0. GiftGauge is set to 0.5 first so that the 0 expected after UnlockAllSkin shows a change.
// The refused scripts run one per test case, each paired with the error text it must give.
TEST(DebugStep, ScriptsWriteReadAndRunTheDebugOptions) {
  // The fixtures' level table has 12 levels of "TestLevel".
  const SessionResult result = PlayScript(R"([
    {"do": "debug", "set": "Level", "value": 0},
    {"expect": "debug", "option": "Level", "equals": 1},
    {"expect": "saved", "key": "level", "equals": 1, "onDisk": true},
    {"do": "waitUntil", "until": {"expect": "scene", "name": "TestLevel"}},
    {"do": "debug", "set": "Level", "value": "40"},
    {"expect": "debug", "option": "Level", "equals": 12},
    {"do": "debug", "set": "Coin", "value": -5},
    {"expect": "saved", "key": "coin", "equals": 0, "onDisk": true},
    {"do": "debug", "set": "GiftGauge", "value": 0.5},
    {"expect": "debug", "option": "GiftGauge", "equals": 0.5},
    {"do": "debug", "set": "EnableAds", "value": false},
    {"expect": "debug", "option": "EnableAds", "equals": false},
    {"do": "debug", "run": "UnlockAllSkin"},
    {"expect": "debug", "option": "GiftGauge", "equals": 0},
    {"do": "debug"}
  ])");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The listing comes from the script's last step, which names neither "set" nor "run", so it
  // shows the values left at the end. The newline in the searched text keeps a value such as 120
  // from matching.
  EXPECT_NE(result.out.find("Game/Level = 12\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Game/UnlockAllSkin = (action)\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("AB-Test/find_test = 1\n"), std::string::npos) << result.out;
}

// The message is searched for inside the error output, so a row may hold the whole failure line or
// just a telling fragment.
struct RefusedDebugStep {
  const char* script;
  const char* message;
};

class DebugStepRefuses : public ::testing::TestWithParam<RefusedDebugStep> {};

TEST_P(DebugStepRefuses, WhatTheOptionsCannotTake) {
  const SessionResult result = PlayScript(GetParam().script);
  // A nonzero exit alone could come from an unrelated failure, so the message check below pins
  // down the reason.
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, DebugStepRefuses,
    ::testing::Values(
        RefusedDebugStep{R"([{"do": "debug", "set": "Coin", "value": "ten"}])",
                         "script step 1 (debug) failed: expected debug option 'Coin' set to 'ten', found 'Coin' takes "
                         "a whole number, not 'ten'"},
        RefusedDebugStep{R"([{"do": "debug", "set": "Money", "value": 1}])", "there is no debug option 'Money'"},
        RefusedDebugStep{R"([{"do": "debug", "run": "Level"}])", "'Level' is an option, not an action"},
        RefusedDebugStep{R"([{"do": "debug", "set": "Coin"}])", "value"},
        RefusedDebugStep{R"([{"do": "debug", "set": "Coin", "run": "UnlockAllSkin", "value": 1}])", "not both"},
        RefusedDebugStep{R"([{"expect": "debug", "option": "Coin", "equals": 5}])",
                         "expected debug option 'Coin' = 5, found 0"}),
    [](const auto& info) { return CaseName(info.param.message, info.index); });

}  // namespace
}  // namespace Velmora::Tests
