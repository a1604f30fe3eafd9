// Every shipped payment stage, played headless through the real scene: the
// code and enter clear it; a wrong digit, enter after three digits, and the
// right code typed after a wrong check all lose it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/tables/LevelStages.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

class ShippedMealsPaymentStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedMealsPaymentStage, TheCodeClearsItAndEveryLosingLineLosesIt) {
  auto solution = ShippedSolution("MealsPayment", GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
  EXPECT_GE(solution->losing.size(), 3U);
  for (const auto& report : ExpectLosingLinesLose(*solution))
    EXPECT_EQ(report.ending, StageEnding::GameOver) << report.Describe();
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedMealsPaymentStage, ::testing::ValuesIn(ShippedStageNumbers("MealsPayment")),
                         StageTestName);

TEST(MealsPaymentStageTableTest, HasAtLeastFourStages) { EXPECT_GE(ShippedStageNumbers("MealsPayment").size(), 4U); }

}  // namespace
}  // namespace Velmora::Tests
