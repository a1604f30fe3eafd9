// The shipped stages of a level scene played through their solutions: the shape every mini-game's
// stage test shares. A test names its scene, and adds the checks of its own game to the reports.
//
//   class ShippedVendorStage : public ::testing::TestWithParam<int> {};
//   TEST_P(ShippedVendorStage, ...) {
//     auto solution = ShippedSolution("Vendor", GetParam());
//     ASSERT_TRUE(solution);
//     ExpectSolutionClears(*solution);
//     ExpectLosingLinesLose(*solution);
//   }
//   INSTANTIATE_TEST_SUITE_P(Stages, ShippedVendorStage, ::testing::ValuesIn(ShippedStageNumbers("Vendor")),
//                            StageTestName);
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/tables/LevelStages.h"

namespace Velmora::Tests {

inline void UseShippedAssets() { Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()}); }

// Stages 1 to N of `scene`, N as the level checks count them.
inline std::vector<int> ShippedStageNumbers(const std::string& scene) {
  UseShippedAssets();
  std::vector<int> numbers;
  for (int stage = 1; stage <= LevelStages::Count(scene).value_or(0); ++stage) numbers.push_back(stage);
  return numbers;
}

// "Stage3", naming the cases of a test over stage numbers.
inline std::string StageTestName(const ::testing::TestParamInfo<int>& info) {
  return "Stage" + std::to_string(info.param);
}

// The stage's solution from the shipped assets; a failure of the test when it has none.
inline std::shared_ptr<const StageSolution> ShippedSolution(const std::string& scene, int stage) {
  UseShippedAssets();
  auto solution = StageSolution::For(scene, stage);
  if (!solution) ADD_FAILURE() << scene << " stage " << stage << " has no solution";
  return solution;
}

// The solution clears the stage, as written (its facts and checks included).
inline App::StagePlayReport ExpectSolutionClears(const StageSolution& solution,
                                                 const App::StagePlaySettings& settings = {}) {
  App::StagePlayReport report = App::StagePlayer::Play(solution, solution.solution, settings);
  EXPECT_EQ(report.ending, StageEnding::Clear) << solution.scene << " " << solution.stage << ": " << report.Describe();
  EXPECT_THAT(report.Mismatches(solution.solution), ::testing::IsEmpty()) << report.Describe();
  return report;
}

// The stage has losing lines, none of them clears it, and each ends as it says (game over, or no
// ending for a stage that cannot be lost) with its facts and checks. The reports, in the lines' order.
inline std::vector<App::StagePlayReport> ExpectLosingLinesLose(const StageSolution& solution,
                                                               const App::StagePlaySettings& settings = {}) {
  EXPECT_FALSE(solution.losing.empty()) << solution.scene << " " << solution.stage << " has no losing line";
  std::vector<App::StagePlayReport> reports;
  for (const StageLine& line : solution.losing) {
    App::StagePlayReport report = App::StagePlayer::Play(solution, line, settings);
    EXPECT_NE(report.ending, StageEnding::Clear) << line.name << ": " << report.Describe();
    EXPECT_THAT(report.Mismatches(line), ::testing::IsEmpty()) << line.name << ": " << report.Describe();
    reports.push_back(std::move(report));
  }
  return reports;
}

// As ExpectLosingLinesLose, and each line ends with `ending` (a game over, or none for a stage
// that cannot be lost). The reports, in the lines' order.
inline std::vector<App::StagePlayReport> ExpectLosingLinesEndWith(const StageSolution& solution, StageEnding ending,
                                                                  const App::StagePlaySettings& settings = {}) {
  std::vector<App::StagePlayReport> reports = ExpectLosingLinesLose(solution, settings);
  for (size_t i = 0; i < reports.size(); ++i)
    EXPECT_EQ(reports[i].ending, ending) << solution.losing[i].name << ": " << reports[i].Describe();
  return reports;
}

}  // namespace Velmora::Tests
