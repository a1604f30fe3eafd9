// Every shipped kiss stage, played headless through the real scene, physics
// and input: its solution clears it and each of its losing lines loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/minigames/kiss/StageMaster.h"
#include "game/tables/LevelStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Kiss;
using Engine::AssetDatabase;

std::shared_ptr<const StageMaster> ShippedStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
}

std::vector<int> StageNumbers() {
  std::vector<int> numbers;
  if (auto master = ShippedStages())
    for (int stage = 1; stage <= master->Max(); ++stage) numbers.push_back(stage);
  return numbers;
}

std::shared_ptr<const StageSolution> SolutionOf(int stage) {
  ShippedStages();
  auto solution = StageSolution::For("Kiss", stage);
  if (!solution) ADD_FAILURE() << "stage " << stage << " has no solution";
  return solution;
}

class ShippedKissStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedKissStage, TheSolutionLandsTheKissOnHerLips) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  const App::StagePlayReport report = App::StagePlayer::Play(*solution, solution->solution);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(report.facts.value("touched", ""), "Target") << report.Describe();
  EXPECT_THAT(report.Mismatches(solution->solution), ::testing::IsEmpty()) << report.Describe();
}

TEST_P(ShippedKissStage, EveryLosingLineMissesHerLips) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  ASSERT_FALSE(solution->losing.empty());
  for (const StageLine& line : solution->losing) {
    const App::StagePlayReport report = App::StagePlayer::Play(*solution, line);
    EXPECT_EQ(report.ending, StageEnding::GameOver) << line.name << ": " << report.Describe();
    EXPECT_NE(report.facts.value("touched", ""), "Target") << line.name << ": " << report.Describe();
    EXPECT_THAT(report.Mismatches(line), ::testing::IsEmpty()) << line.name << ": " << report.Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedKissStage, ::testing::ValuesIn(StageNumbers()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST(KissStageTableTest, EveryStageHasItsOwnSolutionAndTheLevelChecksReadTheSameCount) {
  auto master = ShippedStages();
  ASSERT_TRUE(master);
  EXPECT_GE(master->Max(), 10);
  for (int stage = 1; stage <= master->Max(); ++stage) EXPECT_TRUE(StageSolution::For("Kiss", stage)) << stage;
  EXPECT_EQ(LevelStages::Count("Kiss"), master->Max());
}

}  // namespace
}  // namespace Velmora::Tests
