// Every shipped payment stage, played headless through the real scene: the
// code and enter clear it; a wrong digit, enter after three digits, and the
// right code typed after a wrong check all lose it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/tables/LevelStages.h"

namespace Velmora::Tests {
namespace {

std::vector<int> StageNumbers() {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  std::vector<int> numbers;
  for (int stage = 1; stage <= LevelStages::Count("MealsPayment").value_or(0); ++stage) numbers.push_back(stage);
  return numbers;
}

class ShippedMealsPaymentStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedMealsPaymentStage, TheCodeClearsItAndEveryLosingLineLosesIt) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  auto solution = StageSolution::For("MealsPayment", GetParam());
  ASSERT_TRUE(solution) << "stage " << GetParam() << " has no solution";
  const App::StagePlayReport cleared = App::StagePlayer::Play(*solution, solution->solution);
  EXPECT_EQ(cleared.ending, StageEnding::Clear) << cleared.Describe();
  EXPECT_THAT(cleared.Mismatches(solution->solution), ::testing::IsEmpty()) << cleared.Describe();
  ASSERT_GE(solution->losing.size(), 3U);
  for (const StageLine& line : solution->losing) {
    const App::StagePlayReport lost = App::StagePlayer::Play(*solution, line);
    EXPECT_EQ(lost.ending, StageEnding::GameOver) << line.name << ": " << lost.Describe();
    EXPECT_THAT(lost.Mismatches(line), ::testing::IsEmpty()) << line.name << ": " << lost.Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedMealsPaymentStage, ::testing::ValuesIn(StageNumbers()));

TEST(MealsPaymentStageTableTest, HasAtLeastFourStages) { EXPECT_GE(StageNumbers().size(), 4U); }

}  // namespace
}  // namespace Velmora::Tests
