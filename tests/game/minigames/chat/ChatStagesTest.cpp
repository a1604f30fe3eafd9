// Every shipped chat stage, played headless through the real scene and game
// manager: its solution clears it and each of its losing lines loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/minigames/chat/StageMaster.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Chat;

class ShippedChatStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedChatStage, TheSolutionClearsItAndEveryLosingLineLosesIt) {
  auto solution = ShippedSolution("Chat", GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
  ExpectLosingLinesLose(*solution);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedChatStage, ::testing::ValuesIn(ShippedStageNumbers("Chat")), StageTestName);

TEST(ChatStageTable, ShipsAtLeastSixStages) { EXPECT_GE(ShippedStageNumbers("Chat").size(), 6U); }

}  // namespace
}  // namespace Velmora::Tests
