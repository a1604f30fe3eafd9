// Every exit parking stage, played headless through the real scene, physics
// and input: its solution drives the couple out in par slides, its losing line
// leaves them parked, and the solver agrees with the par stored on the stage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "game/minigames/exit_parking/ExitParkingBoard.h"
#include "game/minigames/exit_parking/ExitParkingScene.h"
#include "game/minigames/exit_parking/ExitParkingSolver.h"
#include "game/minigames/exit_parking/ExitParkingStage.h"
#include "game/tables/LevelStages.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::ExitParking;
constexpr int MinimumPar[] = {1, 1, 4, 7, 10};

std::string StageName(int stage) {
  return (stage < 10 ? "ExitParkingStage0" : "ExitParkingStage") + std::to_string(stage);
}

std::shared_ptr<const StageSolution> SolutionOf(int stage) { return ShippedSolution("ExitParking", stage); }

class ShippedParkingStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedParkingStage, TheSolutionDrivesTheCoupleOutInParSlides) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
  ASSERT_TRUE(solution->solution.facts.contains("slides"));
  EXPECT_GE(solution->solution.facts["slides"].get<int>(), MinimumPar[GetParam() - 1]);
}

TEST_P(ShippedParkingStage, TheLosingLineLeavesTheCoupleParked) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  ASSERT_FALSE(solution->losing.empty());
  ExpectLosingLinesEndWith(*solution, StageEnding::None);
}

// The par stored with the template is the solver's, the stored line is that long, and the
// solution file's slides agree with it.
TEST_P(ShippedParkingStage, TheStoredParIsTheSolversAndTheStageIsFitToPlay) {
  UseShippedAssets();
  Engine::World world;
  world.SuspendActivation();
  const auto prefab = Engine::Prefab::Load(StageName(GetParam()));
  ASSERT_TRUE(prefab);
  Engine::LoadReport report;
  Engine::GameObject* root = Engine::BuildPrefab(world, *prefab, nullptr, report);
  ASSERT_NE(root, nullptr) << report.ToString();
  const ExitParkingStage* stored = root->GetComponent<ExitParkingStage>();
  ASSERT_NE(stored, nullptr);
  std::vector<std::string> problems;
  const ExitParkingBoard board = ExitParkingBoard::FromStage(*root, problems);
  EXPECT_THAT(problems, ::testing::IsEmpty());
  const ExitParkingSolution solved = ExitParkingSolver(board).Solve();
  ASSERT_TRUE(solved.par);
  EXPECT_EQ(stored->par, *solved.par);
  EXPECT_EQ(stored->solution.size(), static_cast<size_t>(stored->par));
  EXPECT_FALSE(solved.otherCarReachesGoal);
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->solution.facts.value("slides", -1), stored->par);
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedParkingStage, ::testing::Values(1, 2, 3, 4, 5), StageTestName);

TEST(ParkingStageTableTest, FiveTemplatesAndTheLevelChecksKnowThem) {
  EXPECT_EQ(LevelStages::Count("ExitParking"), ExitParkingScene::TemplateCount);
}

}  // namespace
}  // namespace Velmora::Tests
