// Every shipped chat stage, played headless through the real scene and game
// manager: its solution clears it and each of its losing lines loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/minigames/chat/StageMaster.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Chat;
using Engine::AssetDatabase;

std::vector<int> StageNumbers() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  std::vector<int> numbers;
  if (auto master = AssetDatabase::Load<StageMaster>(StageMaster::AssetName))
    for (int stage = 1; stage <= master->Max(); ++stage) numbers.push_back(stage);
  return numbers;
}

class ShippedChatStage : public ::testing::TestWithParam<int> {
 protected:
  std::shared_ptr<const StageSolution> Solution() const {
    AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
    return StageSolution::For("Chat", GetParam());
  }
};

TEST_P(ShippedChatStage, TheSolutionClearsIt) {
  auto solution = Solution();
  ASSERT_TRUE(solution) << "stage " << GetParam() << " has no solution";
  const App::StagePlayReport report = App::StagePlayer::Play(*solution, solution->solution);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_THAT(report.Mismatches(solution->solution), ::testing::IsEmpty()) << report.Describe();
}

TEST_P(ShippedChatStage, EveryLosingLineLosesIt) {
  auto solution = Solution();
  ASSERT_TRUE(solution) << "stage " << GetParam() << " has no solution";
  ASSERT_FALSE(solution->losing.empty());
  for (const StageLine& line : solution->losing) {
    const App::StagePlayReport report = App::StagePlayer::Play(*solution, line);
    EXPECT_EQ(report.ending, StageEnding::GameOver) << line.name << ": " << report.Describe();
    EXPECT_THAT(report.Mismatches(line), ::testing::IsEmpty()) << line.name << ": " << report.Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedChatStage, ::testing::ValuesIn(StageNumbers()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST(ChatStageTable, ShipsAtLeastSixStages) { EXPECT_GE(StageNumbers().size(), 6U); }

}  // namespace
}  // namespace Velmora::Tests
