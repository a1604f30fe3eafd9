// A new player, with the shipped content: the loading scene, the introduction,
// then the first level of the level table, which is the first pin stage;
// playing it by hand as its solution says books the clear, and the level the
// game will start next is the second pin stage.
#include <gtest/gtest.h>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

TEST(PinLevelChainTest, ANewPlayerGoesFromTheIntroductionIntoThePinStagesInOrder) {
  TempDir dir;
  const std::string script = dir.Write("chain.json", R"([
    {"do": "waitUntil", "until": {"expect": "scene", "name": "Pin"}, "timeout": 30},
    {"expect": "saved", "key": "level", "equals": 1},
    {"expect": "active", "object": "PinStage01/Boy"},
    {"do": "wait", "frames": 5},
    {"do": "tap", "object": "Canvas/BonusRoot/NoThanks"},
    {"expect": "active", "object": "Canvas/BonusRoot", "active": false},
    {"do": "wait", "seconds": 0.5},
    {"do": "tap", "object": "PinStage01/Pin1"},
    {"do": "waitUntil", "until": {"expect": "saved", "key": "level", "equals": 2, "onDisk": true}, "timeout": 30},
    {"expect": "count", "name": "PinStage01", "equals": 1}
  ])");
  const ChildResult run = RunVelmora({"--headless", "--data-dir", dir / "data", "--script", script});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
}  // namespace Velmora::Tests
