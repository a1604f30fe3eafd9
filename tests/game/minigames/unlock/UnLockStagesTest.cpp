// Every shipped unlock stage, played headless through the real scene: its
// passcode clears it, and its losing lines (wrong entries, a digit short)
// never clear it: the level cannot be lost, so they end with no ending.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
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
  for (int stage = 1; stage <= LevelStages::Count("UnLock").value_or(0); ++stage) numbers.push_back(stage);
  return numbers;
}

class ShippedUnLockStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedUnLockStage, ThePasscodeClearsItAndWrongEntriesNeverDo) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  auto solution = StageSolution::For("UnLock", GetParam());
  ASSERT_TRUE(solution) << "stage " << GetParam() << " has no solution";
  const App::StagePlayReport cleared = App::StagePlayer::Play(*solution, solution->solution);
  EXPECT_EQ(cleared.ending, StageEnding::Clear) << cleared.Describe();
  EXPECT_THAT(cleared.Mismatches(solution->solution), ::testing::IsEmpty()) << cleared.Describe();
  ASSERT_FALSE(solution->losing.empty());
  for (const StageLine& line : solution->losing) {
    const App::StagePlayReport lost = App::StagePlayer::Play(*solution, line);
    EXPECT_NE(lost.ending, StageEnding::Clear) << line.name << ": " << lost.Describe();
    EXPECT_NE(lost.ending, StageEnding::GameOver) << "the level cannot be lost";
    EXPECT_THAT(lost.Mismatches(line), ::testing::IsEmpty()) << line.name << ": " << lost.Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedUnLockStage, ::testing::ValuesIn(StageNumbers()));

}  // namespace
}  // namespace Velmora::Tests
