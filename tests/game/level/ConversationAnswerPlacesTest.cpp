// The shipped conversations do not teach "the top answer wins": over each
// scene's stages, the answers that the solutions pick stand at more than one
// place among the answers, and no one place holds most of them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

// How often the solutions of `scene` pick the answer at each place (1 = the top one).
std::map<int, int> WinningPlaces(const std::string& scene) {
  std::map<int, int> places;
  for (const int stage : ShippedStageNumbers(scene)) {
    const auto solution = ShippedSolution(scene, stage);
    if (!solution) continue;
    for (const auto& step : solution->solution.steps) {
      if (step.value("do", "") != "tap" || !step.contains("object")) continue;
      const std::string object = step["object"].get<std::string>();
      const auto at = object.rfind("/Answer");
      if (at != std::string::npos) ++places[std::stoi(object.substr(at + 7))];
    }
  }
  return places;
}

TEST(ConversationAnswerPlaces, TheWinningAnswersStandAtVariedPlaces) {
  for (const char* scene : {"Chat", "Talk"}) {
    SCOPED_TRACE(scene);
    const std::map<int, int> places = WinningPlaces(scene);
    int picks = 0;
    int most = 0;
    for (const auto& [place, count] : places) {
      picks += count;
      most = std::max(most, count);
    }
    ASSERT_GT(picks, 0) << "the solutions pick no answer";
    EXPECT_GE(places.size(), 3U) << "the winning answers stand at " << places.size() << " places only";
    EXPECT_LE(most * 2, picks) << "one place holds " << most << " of the " << picks << " winning answers";
  }
}

}  // namespace
}  // namespace Velmora::Tests
