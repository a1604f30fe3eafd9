// Command-line values that cannot mean what they say stop the run with exit
// 2 and a message before anything runs, instead of doing nothing, doing it
// elsewhere, or failing at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

TEST(BadCommandLine, EachValueIsRefusedWithExitTwoAndAMessage) {
  TempDir dir;
  const std::string data = dir / "data";
  const std::string nowhere = dir / "no-such-folder/file";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"--seconds", "nan"}, "--seconds takes a number from 0 to 1e9, not 'nan'"},
      {{"--seconds", "inf"}, "--seconds takes a number from 0 to 1e9, not 'inf'"},
      {{"--seconds", "1e308"}, "--seconds takes a number from 0 to 1e9, not '1e308'"},
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
      {{"--assets", "/nonexistent"}, "--assets: '/nonexistent' is not a folder"},
      {{"--record", nowhere}, "--record: the folder of '"},
      {{"--log", nowhere}, "--log: the folder of '"},
      {{"--screenshot", nowhere}, "--screenshot: the folder of '"},
      {{"--events", nowhere}, "cannot write the event log"},
      {{"--log", dir.Path().string()}, "is a folder, not a file"},
      {{"--sdk", "positions.nope.ready=false"}, "'nope' is not an ad position of the desktop SDK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string> args = {"--headless", "--frames", "1"};
    if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", data});
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ChildResult run = RunVelmora(args);
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
}

}  // namespace
}  // namespace Velmora::Tests
