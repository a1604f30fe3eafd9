// Standard error caught while a noisy library call runs, and given back after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/StderrCapture.h"

namespace Velmora::Engine {
namespace {

TEST(StderrCapture, CatchesWhatIsWrittenToTheDescriptorAndRestoresIt) {
  std::string caught;
  {
    StderrCapture capture;
    std::fprintf(stderr, "ALSA lib pcm.c: Unknown PCM default\n");
    const char raw[] = "written by write(2)\n";
    ASSERT_EQ(::write(STDERR_FILENO, raw, sizeof raw - 1), static_cast<ssize_t>(sizeof raw - 1));
    caught = capture.Finish();
    EXPECT_EQ(capture.Finish(), "") << "a second Finish has nothing left";
  }
  EXPECT_EQ(caught, "ALSA lib pcm.c: Unknown PCM default\nwritten by write(2)\n");
  // Standard error is the terminal's again: a new capture sees only what comes after it.
  testing::internal::CaptureStderr();
  std::fprintf(stderr, "after\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
}

}  // namespace
}  // namespace Velmora::Engine
