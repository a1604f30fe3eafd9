// The velmora binary itself, launched twice on one data directory: a first
// launch goes from the loading scene through the introduction to level 1,
// and the next launch goes to the room. The shipped level table fills as the
// mini-games land, so the runs add an asset folder whose table has one plain
// level scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

struct LaunchRecord {
  std::vector<std::string> scenes;
  std::vector<std::string> levelStarts;
};

LaunchRecord Launch(const TempDir& dir, const std::string& events, const std::string& seconds) {
  const ChildResult result = RunVelmora({"--headless", "--seconds", seconds, "--data-dir", dir / "data", "--assets",
                                         dir / "assets", "--events", dir / events});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  LaunchRecord run;
  std::istringstream lines(TempDir::Read(dir / events));
  for (std::string line; std::getline(lines, line);) {
    const auto record = nlohmann::json::parse(line, nullptr, false);
    if (record.is_discarded() || !record.contains("type")) continue;
    const auto& data = record.contains("data") ? record["data"] : record;
    if (record["type"] == "scene") run.scenes.push_back(data.value("name", ""));
    if (record["type"] == "sdk" && data.value("op", "") == "ReportLevelStart")
      run.levelStarts.push_back(data.value("level", ""));
  }
  return run;
}

TEST(LaunchTest, AFirstLaunchReachesLevelOneThroughTheIntroductionAndTheNextGoesToTheRoom) {
  TempDir dir("velmora-launch");
  dir.Write(
      "assets/tables/LevelMasterPack.json",
      R"({ "type": "LevelMasterPack", "masters": [ { "dates": [ { "levels": [ { "scene": "PlainLevel", "stage": 1 } ] } ] } ] })");
  dir.Write("assets/scenes/PlainLevel.json", R"({ "objects": [ { "name": "Main Camera", "tag": "MainCamera" } ] })");

  const LaunchRecord first = Launch(dir, "first.jsonl", "6");
  EXPECT_EQ(first.scenes, (std::vector<std::string>{"Loading", "Introduction", "PlainLevel"}));
  EXPECT_EQ(first.levelStarts, std::vector<std::string>{"1"});

  const LaunchRecord second = Launch(dir, "second.jsonl", "1");
  EXPECT_EQ(second.scenes, (std::vector<std::string>{"Loading", "Room"}));
  EXPECT_TRUE(second.levelStarts.empty());
}

}  // namespace
}  // namespace Velmora::Tests
