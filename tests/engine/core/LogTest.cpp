/*
 * Checks that turning debug logging off drops debug lines alone, by comparing captured output from
 * before and after the switch is turned back on.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "tests/common/LogCapture.h"

namespace Velmora::Tests {
namespace {

using Engine::Log;

TEST(LogTest, DebugLinesGoNowhereWhileDebugIsOffAndTheOtherLevelsStillGo) {
  LogCapture capture;
  Log::SetDebugEnabled(false);
  Log::Debug("hidden {}", 1);
  Log::Info("shown {}", 2);
  Log::Warning("shown {}", 3);
  Log::SetDebugEnabled(true);
  Log::Debug("shown {}", 4);
  EXPECT_EQ(capture.lines, (std::vector<std::string>{"shown 2", "shown 3", "shown 4"}));
}

}  // namespace
}  // namespace Velmora::Tests
