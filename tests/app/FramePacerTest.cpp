// The window's frame schedule: one period per frame at the game's target
// rate, and a fresh schedule after a stall instead of a burst of frames.
#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace Velmora::Tests {
namespace {

using App::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacerTest, PeriodFollowsTheTargetFrameRateWithSixtyAsTheDefault) {
  const struct {
    int target;
    double milliseconds;
  } cases[] = {{60, 16.6667}, {30, 33.3333}, {-1, 16.6667}, {0, 16.6667}, {120, 8.3333}};
  for (const auto& c : cases) {
    const double milliseconds = std::chrono::duration<double, std::milli>(FramePacer::Period(c.target)).count();
    EXPECT_NEAR(milliseconds, c.milliseconds, 1e-3) << c.target;
  }
}

TEST(FramePacerTest, DeadlinesKeepTheirRhythmAndRestartAfterAStall) {
  const auto start = FramePacer::Clock::time_point{} + 10s;
  FramePacer pacer(start);
  const auto period = FramePacer::Period(50);  // 20 ms
  // Frames that take less than a period: each deadline one period after the last.
  EXPECT_EQ(pacer.Next(50, start + 5ms), start + period);
  EXPECT_EQ(pacer.Next(50, start + 30ms), start + 2 * period);
  // A frame a little late still keeps the rhythm (the next one is shorter).
  EXPECT_EQ(pacer.Next(50, start + 70ms), start + 3 * period);
  // A long stall: no burst of catch-up frames; the schedule starts again from now.
  EXPECT_EQ(pacer.Next(50, start + 500ms), start + 500ms);
  EXPECT_EQ(pacer.Next(50, start + 505ms), start + 500ms + period);
  pacer.Reset(start + 2s);
  EXPECT_EQ(pacer.Next(50, start + 2s), start + 2s + period);
}

}  // namespace
}  // namespace Velmora::Tests
