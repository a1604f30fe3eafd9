// A window run on a machine without a display: the game says so and stops
// with exit 2 before anything runs, unless asked to draw offscreen; a window
// run's first line tells how to play and where the saves live (not headless,
// not with --quiet); the sound drivers' complaints stay out of the terminal.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

TEST(NoDisplay, AWindowRunStopsWithExitTwoUnlessAskedToDrawOffscreenAndItsFirstLineSaysHowToPlay) {
  TempDir dir;
  const std::string data = dir / "data";
  const std::vector<std::string> noDisplay = {
      "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "HOME=" + (dir / "home")};
  const ChildResult refused = RunVelmoraWith(noDisplay, {"--frames", "1", "--data-dir", data});
  EXPECT_EQ(refused.exitCode, 2) << refused.err;
  EXPECT_NE(refused.err.find("there is no display to open a window on"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--headless"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(data)) << "nothing ran";

  const ChildResult offscreen = RunVelmoraWith(noDisplay, {"--offscreen", "--frames", "3", "--data-dir", data});
  EXPECT_EQ(offscreen.exitCode, 0) << offscreen.err;
  EXPECT_NE(offscreen.out.find("the mouse is your finger"), std::string::npos) << offscreen.out;
  EXPECT_NE(offscreen.out.find("Esc is back, F1 the debug overlay, F2 the options"), std::string::npos);
  EXPECT_NE(offscreen.out.find("saves live in " + data), std::string::npos) << offscreen.out;
  EXPECT_EQ(offscreen.err.find("ALSA lib"), std::string::npos) << "the sound drivers' noise:\n" << offscreen.err;

  for (const std::vector<std::string>& quietRun :
       {std::vector<std::string>{"--offscreen", "--quiet"}, std::vector<std::string>{"--headless"}}) {
    std::vector<std::string> args = quietRun;
    args.insert(args.end(), {"--frames", "3", "--data-dir", data});
    const ChildResult run = RunVelmoraWith(noDisplay, args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("the mouse is your finger"), std::string::npos) << testing::PrintToString(quietRun);
  }
}

}  // namespace
}  // namespace Velmora::Tests
