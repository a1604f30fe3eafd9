// The memory figures of a long autoplay: the peak is the most any level saw,
// and the growth compares the most resident memory after the first and the
// last levels of the run (a hundred each for a run of two hundred levels or
// more, else a quarter each), so a steady climb shows and a flat run does not.
#include "app/autoplay/AutoplayOutcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Velmora::App {
namespace {

// Builds a run whose level numbers start at 1 while residentAt gets the index from 0, so index 40
// is level 41.
AutoplayOutcome RunOf(int levels, const std::function<long long(int)>& residentAt) {
  AutoplayOutcome outcome;
  for (int i = 0; i < levels; ++i) {
    LevelRecord record;
    record.level = i + 1;
    record.residentKiB = residentAt(i);
    // The peak sits 100 KiB above the resident figure so the two can't be mistaken for each other.
    // A resident value of 0 means no measurement and keeps the peak at 0 too.
    record.peakKiB = record.residentKiB > 0 ? record.residentKiB + 100 : 0;
    outcome.levels.push_back(record);
  }
  return outcome;
}

TEST(AutoplayOutcome, MemoryGrowthComparesTheFirstAndTheLastLevelsOfTheRun) {
  struct Case {
    const char* what;
    int levels;
    std::function<long long(int)> resident;
    int window;
    long long first;
    long long last;
    double growth;
  };
  // For the climb, the first hundred are indexes 0 to 99 with a most of 50000 + 990 = 50990, and
  // the last hundred are 102 to 201 with 50000 + 2010 = 52010. The spike gives a negative growth,
  // about -16.7 %. Quarters round down: 101 levels give a window of 25.
  const std::vector<Case> cases = {
      {"flat over two laps", 202, [](int) { return 50000LL; }, 100, 50000, 50000, 0.0},
      {"a climb of 10 KiB a level", 202, [](int i) { return 50000LL + 10 * i; }, 100, 50990, 52010, 1020.0 / 50990.0},
      {"a spike in the first hundred is its most", 202, [](int i) { return i == 40 ? 60000LL : 50000LL; }, 100, 60000,
       50000, 50000.0 / 60000.0 - 1.0},
      // Levels 101 and 102 are in neither hundred.
      {"the middle of two hundred and two is left out", 202,
       [](int i) { return i == 100 || i == 101 ? 90000LL : 50000LL; }, 100, 50000, 50000, 0.0},
      {"one lap: a quarter each", 101, [](int i) { return i < 25 ? 40000LL : 44000LL; }, 25, 40000, 44000, 0.1},
      {"four levels: one each", 4, [](int i) { return 1000LL * (i + 1); }, 1, 1000, 4000, 3.0},
  };
  for (const Case& c : cases) {
    const auto growth = RunOf(c.levels, c.resident).Growth();
    // Has to be an ASSERT, since the lines after it dereference the optional.
    ASSERT_TRUE(growth.has_value()) << c.what;
    EXPECT_EQ(growth->window, c.window) << c.what;
    EXPECT_EQ(growth->firstKiB, c.first) << c.what;
    EXPECT_EQ(growth->lastKiB, c.last) << c.what;
    EXPECT_NEAR(growth->growth, c.growth, 1e-9) << c.what;
  }
}

TEST(AutoplayOutcome, NoGrowthFigureWithoutEnoughLevelsOrWithoutMeasurements) {
  // A quarter of three levels rounds down to 0, which leaves no window to compare.
  EXPECT_FALSE(RunOf(3, [](int) { return 50000LL; }).Growth().has_value());
  EXPECT_FALSE(RunOf(0, [](int) { return 50000LL; }).Growth().has_value());
  EXPECT_FALSE(RunOf(200, [](int) { return 0LL; }).Growth().has_value()) << "no /proc: no figure, not 0%";
  // Measurements only in the second half are not enough: the first window's most is 0, and growth
  // is a ratio to it.
  EXPECT_FALSE(RunOf(200, [](int i) { return i < 100 ? 0LL : 5000LL; }).Growth().has_value());
}

TEST(AutoplayOutcome, ThePeakIsTheMostAnyLevelSawAndTheSummaryGivesTheFigures) {
  // With eight levels each window is two long, so the spike at index 3 lies in neither and can
  // raise only the peak: 70000 + 100 = 70100 KiB, or 68.5 MiB. The others hold 51200 KiB, exactly
  // 50.0 MiB.
  AutoplayOutcome outcome = RunOf(8, [](int i) { return i == 3 ? 70000LL : 51200LL; });
  EXPECT_EQ(outcome.PeakKiB(), 70100);
  const std::string summary = outcome.Summary();
  EXPECT_NE(summary.find("peak memory: 68.5 MiB; resident after the first 2 levels at most 50.0 MiB, after the last 2 "
                         "50.0 MiB (+0.0%)"),
            std::string::npos)
      << summary;
  EXPECT_EQ(RunOf(8, [](int) { return 0LL; }).Summary().find("peak memory"), std::string::npos);
}

TEST(AutoplayOutcome, TheLevelsAskedForCountWholeTimesRound) {
  struct Case {
    int first, last, ladder, laps;
    long long levels;
  };
  // The last level bounds only the final lap. From 100 to 2 in two laps is 100, 101, 1, 2, so four
  // levels. From 5 to 10 in three laps is 97 levels to the ladder's end, a whole lap of 101, then
  // 10, which makes 208.
  for (const Case& c : std::vector<Case>{{1, 101, 101, 1, 101},
                                         {1, 101, 101, 2, 202},
                                         {31, 101, 101, 1, 71},
                                         {100, 2, 101, 2, 4},
                                         {5, 10, 101, 3, 97 + 101 + 10}}) {
    AutoplayOutcome outcome;
    outcome.firstLevel = c.first;
    outcome.lastLevel = c.last;
    outcome.ladderLevels = c.ladder;
    outcome.laps = c.laps;
    EXPECT_EQ(outcome.LevelsAskedFor(), c.levels) << c.first << ".." << c.last << " x" << c.laps;
  }
}

}  // namespace
}  // namespace Velmora::App
