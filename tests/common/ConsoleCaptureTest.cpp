#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace Velmora::Tests {
namespace {

// While a test runs, standard error goes to a buffer that is printed only if the test fails.
TEST(ConsoleCaptureTest, AWarningDuringATestIsHeldInsteadOfPrinted) {
  const char* through = std::getenv("VELMORA_TEST_LOG");
  if (through != nullptr && std::string(through) == "1") GTEST_SKIP() << "VELMORA_TEST_LOG=1 lets the lines through";
  auto* held = dynamic_cast<std::stringbuf*>(std::cerr.rdbuf());
  ASSERT_NE(held, nullptr) << "standard error is not held during a test";
  Engine::Log::Warning("a warning this test provokes on purpose");
  EXPECT_NE(held->str().find("[warning] a warning this test provokes on purpose"), std::string::npos) << held->str();
}

}  // namespace
}  // namespace Velmora::Tests
