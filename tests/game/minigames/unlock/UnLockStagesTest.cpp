// Every shipped unlock stage, played headless through the real scene: its
// passcode clears it, and its losing lines (wrong entries, a digit short)
// never clear it: the level cannot be lost, so they end with no ending.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/tables/LevelStages.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

class ShippedUnLockStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedUnLockStage, ThePasscodeClearsItAndWrongEntriesNeverDo) {
  auto solution = ShippedSolution("UnLock", GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
  for (const auto& report : ExpectLosingLinesLose(*solution))
    EXPECT_NE(report.ending, StageEnding::GameOver) << "the level cannot be lost: " << report.Describe();
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedUnLockStage, ::testing::ValuesIn(ShippedStageNumbers("UnLock")), StageTestName);

}  // namespace
}  // namespace Velmora::Tests
