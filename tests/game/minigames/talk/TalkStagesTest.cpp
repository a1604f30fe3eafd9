// Every shipped talk stage, played headless through the real scene and game
// manager: its solution clears it and each of its losing lines loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/minigames/talk/StageMaster.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Talk;

class ShippedTalkStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedTalkStage, TheSolutionClearsItAndEveryLosingLineLosesIt) {
  auto solution = ShippedSolution("Talk", GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
  ExpectLosingLinesLose(*solution);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTalkStage, ::testing::ValuesIn(ShippedStageNumbers("Talk")), StageTestName);

TEST(TalkStageTable, ShipsAtLeastFiveStages) { EXPECT_GE(ShippedStageNumbers("Talk").size(), 5U); }

}  // namespace
}  // namespace Velmora::Tests
