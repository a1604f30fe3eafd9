// A window run plays the very frames of a headless run: the same script
// (fixed seed and clock, a tap) ends in the same state, to the hash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;

// Runs velmora and returns what it printed on standard output.
std::string RunVelmora(const std::string& arguments) {
  std::string command = VELMORA_BINARY;
  command += " " + arguments + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  if (!pipe) return output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
  return output;
}

std::string HashIn(const std::string& output) {
  const auto at = output.find("state-hash: ");
  if (at == std::string::npos) return "";
  return output.substr(at + 12, 64);
}

TEST(WindowRunTest, PlaysTheSameFramesAsAHeadlessRun) {
  const fs::path dir = fs::temp_directory_path() / ("velmora-window-run-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "script.json") << R"({"seed": 7, "clock": "2025-03-01T08:30:00Z", "steps": [
    {"do": "wait", "frames": 90}, {"do": "tap", "at": [270, 480]}, {"do": "wait", "frames": 30}]})";
  const std::string common = "--script " + (dir / "script.json").string() + " --state-hash --data-dir ";
  const std::string headless = RunVelmora("--headless " + common + (dir / "headless").string());
  const std::string window = RunVelmora(common + (dir / "window").string());
  fs::remove_all(dir);
  ASSERT_EQ(HashIn(headless).size(), 64U) << headless;
  EXPECT_EQ(HashIn(window), HashIn(headless)) << window;
}

// Script keys reach the window's overlay and options panel as the keyboard's
// do, and a screenshot asked for with a script shows the script's end.
TEST(WindowRunTest, ScriptKeysToggleTheOverlayAndTheScreenshotWaitsForTheScript) {
  for (const char* key : {"F1", "F2"}) {
    SCOPED_TRACE(key);
    TempDir dir;
    const std::string script =
        dir.Write("keys.json", std::string(R"({"steps": [{"do": "wait", "frames": 3}, {"do": "key", "key": ")") + key +
                                   R"("}, {"do": "wait", "frames": 2}]})");
    const ChildResult run = RunChild(VELMORA_BINARY, {"--script", script, "--data-dir", dir / "data", "--screenshot",
                                                      dir / "shot.png", "--log", dir / "log.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("script passed: 3 steps"), std::string::npos) << run.out << run.err;
    const std::string log = TempDir::Read(dir / "log.txt");
    EXPECT_NE(log.find("with the debug overlay"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
  }
}

}  // namespace
}  // namespace Velmora::Tests
