// Every shipped Taxi and TaxiToPark stage, played headless through the real
// scene: its solution (a hold/release line at its seed) clears it, its losing
// line (held throughout into traffic) loses it, the bonus line (the offer
// taken, held throughout) clears it with every coin, and the driving rule the
// lines were written by clears it at twenty seeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/tables/LevelStages.h"
#include "tests/common/ShippedStages.h"
#include "tests/game/minigames/taxi/DrivingTestKit.h"

namespace Velmora::Tests::Driving {
namespace {

using StageParam = std::pair<std::string, int>;

std::shared_ptr<const StageSolution> SolutionOf(const StageParam& p) {
  ShippedStages(p.first);
  return Tests::ShippedSolution(p.first, p.second);
}

class ShippedDrivingStage : public ::testing::TestWithParam<StageParam> {};

TEST_P(ShippedDrivingStage, TheSolutionClearsIt) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  const App::StagePlayReport report = ExpectSolutionClears(*solution);
  EXPECT_EQ(report.facts.value("crashed", true), false) << report.Describe();
}

TEST_P(ShippedDrivingStage, EveryLosingLineLosesItInACrash) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  ASSERT_FALSE(solution->losing.empty());
  const std::vector<App::StagePlayReport> reports = ExpectLosingLinesEndWith(*solution, StageEnding::GameOver);
  for (size_t i = 0; i < reports.size(); ++i) {
    const std::string& name = solution->losing[i].name;
    EXPECT_EQ(reports[i].facts.value("crashed", false), true) << name << ": " << reports[i].Describe();
  }
}

TEST_P(ShippedDrivingStage, TheBonusLineClearsWithEveryCoin) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  int coins = -1;
  App::StagePlaySettings settings;
  settings.started = [&](Engine::World& world) {
    coins = static_cast<int>(world.FindObjectsOfType<Result::MoneyBonusObject>(true).size());
  };
  const App::StagePlayReport report = App::StagePlayer::Play(*solution, BonusLine(), settings);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("bonus", false), true) << report.Describe();
  EXPECT_GT(coins, 0);
  EXPECT_EQ(report.facts.value("money", -1), coins) << report.Describe();
}

// The rule behind the lines drives every stage at any seed. With VELMORA_DRIVING_LINES set to a
// folder, the decisions at the solution's seed are written there as script steps.
TEST_P(ShippedDrivingStage, TheDrivingRuleClearsItAtTwentySeeds) {
  const auto& [scene, stage] = GetParam();
  for (unsigned long long seed = 1; seed <= 20; ++seed) {
    const App::StagePlayReport report = DriveByRule(scene, stage, seed);
    EXPECT_EQ(report.ending, StageEnding::Clear)
        << scene << " " << stage << " seed " << seed << ": " << report.Describe();
  }
  if (const char* out = std::getenv("VELMORA_DRIVING_LINES"); out != nullptr) {
    auto solution = SolutionOf(GetParam());
    const unsigned long long seed = solution ? solution->seed : 1;
    std::vector<std::pair<int, bool>> decisions;
    DriveByRule(scene, stage, seed, &decisions);
    Engine::Json record = {{"scene", scene}, {"stage", stage}, {"seed", seed}, {"decisions", Engine::Json::array()}};
    for (const auto& [frame, hold] : decisions) record["decisions"].push_back({frame, hold});
    std::ofstream(std::string(out) + "/" + scene + std::to_string(stage) + ".json") << record.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedDrivingStage, ::testing::ValuesIn(ShippedStageList()), [](const auto& info) {
  return info.param.first + "Stage" + std::to_string(info.param.second);
});

TEST(DrivingStageTableTest, EachGameHoldsAtLeastFourStagesEachWithItsOwnSolution) {
  for (const auto& scene : DrivingScenes()) {
    auto master = ShippedStages(scene);
    ASSERT_TRUE(master) << scene;
    EXPECT_GE(master->Max(), 4) << scene;
    for (int stage = 1; stage <= master->Max(); ++stage) EXPECT_TRUE(StageSolution::For(scene, stage)) << stage;
    EXPECT_EQ(LevelStages::Count(scene), master->Max()) << scene;
  }
}

}  // namespace
}  // namespace Velmora::Tests::Driving
