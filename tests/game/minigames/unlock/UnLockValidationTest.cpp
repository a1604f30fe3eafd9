// `velmora validate` on the unlock errand: a passcode that cannot be entered
// (empty, not digits, longer than the texts and dots the scene shows), a
// missing key, too few open animators, and a passcode list shorter than the
// level table's stages are rejected; the shipped scene is sound. In play, a
// stage without a passcode, a passcode longer than the dots and too few
// open animators are reported and the play goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"
#include "tests/game/minigames/unlock/UnLockTestKit.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

json ShippedScene() {
  std::ifstream file(Engine::AssetDatabase::DefaultRoot() / "scenes/UnLock.json");
  return json::parse(file);
}

json& SceneBehaviour(json& scene) {
  for (auto& object : scene["objects"])
    if (object.value("name", "") == "Canvas")
      for (auto& c : object["components"])
        if (c["type"] == "Velmora.UnLock.UnLockScene") return c;
  throw std::runtime_error("no scene behaviour");
}

struct BrokenUnlock {
  const char* name;
  void (*change)(json& behaviour);
  std::vector<std::string> mentions;
};
void PrintTo(const BrokenUnlock& c, std::ostream* os) { *os << c.name; }

class BrokenUnLock : public ::testing::TestWithParam<BrokenUnlock> {};

TEST_P(BrokenUnLock, IsRejected) {
  json scene = ShippedScene();
  GetParam().change(SceneBehaviour(scene));
  TempAssets assets;
  assets.Write("scenes/UnLock.json", scene);
  assets.Use();
  const std::string text = ValidationProblems();
  EXPECT_NE(text.find("UnLock.json"), std::string::npos) << text;
  for (const auto& mention : GetParam().mentions) EXPECT_NE(text.find(mention), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenUnLock,
    ::testing::Values(
        BrokenUnlock{"AnEmptyPasscode", [](json& b) { b["passes"][0] = ""; }, {"stage 1 cannot be won", "empty"}},
        BrokenUnlock{"ALetter", [](json& b) { b["passes"][1] = "12a4"; }, {"stage 2 cannot be won", "'a'"}},
        BrokenUnlock{"LongerThanTheDots",
                     [](json& b) { b["passes"][2] = "1234567"; },
                     {"stage 3 cannot be won", "7 digits", "shows 6"}},
        BrokenUnlock{"FewerTexts", [](json& b) { b["numberTexts"].erase(5); }, {"stage 5 cannot be won", "shows 5"}},
        BrokenUnlock{"AMissingKey", [](json& b) { b["buttons"].erase(9); }, {"buttons", "found 9"}},
        BrokenUnlock{"TwoOpenAnimators", [](json& b) { b["openAnimators"].erase(2); }, {"openAnimators", "found 2"}},
        BrokenUnlock{"NoPhoneProp", [](json& b) { b.erase("dummyPhone"); }, {"dummyPhone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnLockValidationTest, FewerPasscodesThanTheLevelTableNamesAreRejected) {
  json scene = ShippedScene();
  SceneBehaviour(scene)["passes"].erase(5);
  TempAssets assets;
  assets.Write("scenes/UnLock.json", scene);
  assets.Use();
  const std::string text = ValidationProblems();
  EXPECT_NE(text.find("'UnLock' has 5 stages, not 6"), std::string::npos) << text;
}

TEST(UnLockValidationTest, TheShippedSceneIsSound) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  const std::string text = ValidationProblems();
  EXPECT_EQ(text.find("UnLock"), std::string::npos) << text;
}

TEST(UnLockValidationTest, AStageWithoutAPasscodeIsReportedAndTakesNoKeys) {
  LogCapture log;
  const UnLockKit::PassesOverride passes({"1357"});
  const UnLockKit::Play play =
      UnLockKit::PlayLine(3, UnLockKit::Keys("1357", json::array({UnLockKit::Wait(1.9F)})), 1.0F, {}, &passes);
  EXPECT_EQ(play.report.ending, StageEnding::None) << play.report.Describe();
  EXPECT_TRUE(log.Contains("no passcode for stage 3")) << ::testing::PrintToString(log.lines);
  ASSERT_FALSE(play.frames.empty());
  EXPECT_EQ(play.frames.back().entered, "");
  EXPECT_EQ(play.frames.back().offs, 0);
}

// Parts missing at run time are reported and skipped: a passcode longer than the dots, too few open
// animators, a boy without a right hand.
TEST(UnLockWiringTest, MissingPartsAreReportedAndThePlayGoesOn) {
  LogCapture log;
  const UnLockKit::PassesOverride broken({"13579246"}, [](json& behaviour) {
    behaviour["openAnimators"].erase(2);
    behaviour["openAnimators"].erase(1);
  });
  const UnLockKit::Play play =
      UnLockKit::PlayLine(1, UnLockKit::Keys("13579246", json::array({UnLockKit::Wait(1.9F)})), 2.5F, {}, &broken);
  EXPECT_TRUE(log.Contains("longer than the scene shows")) << ::testing::PrintToString(log.lines);
  EXPECT_TRUE(log.Contains("no open animator 1 for 'OpenTrigger'")) << ::testing::PrintToString(log.lines);
  EXPECT_EQ(play.report.ending, StageEnding::Clear) << "the right code still clears: " << play.report.Describe();
  ASSERT_FALSE(play.frames.empty());
  EXPECT_EQ(play.frames.back().offs + play.frames.back().ons, 6) << "the dots there are";
}

}  // namespace
}  // namespace Velmora::Tests
