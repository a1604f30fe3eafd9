// The figures step, headless and in a window: it prints the frame time and
// draw calls over the frames it was given and logs them as a "figures"
// record; the hardest pin stage draws in a handful of calls, at least one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;

// Runs the game binary as a child process on a two-step script and checks the "figures" record it
// logs. SetUp writes the script, and Run must come before Read, because the child creates both
// out.txt and events.jsonl. The bool parameter decides whether --headless is passed, so the same
// expectations hold for both modes.
class FiguresStepTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. Both parameters share the
    // name within one process, so TearDown has to empty it between them.
    dir = fs::temp_directory_path() / ("velmora-figures-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "figures.json") << R"({"sdk": "scripted", "steps": [{"do": "wait", "frames": 5},
                                              {"do": "figures", "frames": 12}]})";
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run(bool headless) const {
    const std::string command = std::string(VELMORA_BINARY) + (headless ? " --headless" : "") + " --data-dir " +
                                (dir / "data").string() + " --scene Pin --stage 13 --script " +
                                (dir / "figures.json").string() + " --events " + (dir / "events.jsonl").string() +
                                " > " + (dir / "out.txt").string() + " 2>&1";
    return std::system(command.c_str());
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name);
    // A file that could not be opened gives an empty string, so a missing log shows up as "no
    // figures record" below.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir;
};

TEST_P(FiguresStepTest, PrintsAndLogsTheFiguresOfTheFramesItMeasured) {
  ASSERT_EQ(Run(GetParam()), 0) << Read("out.txt");
  EXPECT_NE(Read("out.txt").find("figures over 12 frames: frame "), std::string::npos) << Read("out.txt");
  std::istringstream events(Read("events.jsonl"));
  std::optional<nlohmann::json> figures;
  for (std::string line; std::getline(events, line);) {
    auto record = nlohmann::json::parse(line);
    // A later record replaces an earlier one, so the last "figures" record is the one checked.
    if (record["type"] == "figures") figures = record["data"];
  }
  ASSERT_TRUE(figures) << "no figures record";
  EXPECT_EQ((*figures)["frames"], 12);
  EXPECT_GE((*figures)["drawCalls"].get<int>(), 1);
  EXPECT_LE((*figures)["drawCalls"].get<int>(), 40);
  EXPECT_GT((*figures)["meshes"].get<int>(), 0);
  EXPECT_GT((*figures)["frameMsMedian"].get<double>(), 0.0);
  // Equality is allowed: when the frames take equal time, the longest is also the median.
  EXPECT_GE((*figures)["frameMsMost"].get<double>(), (*figures)["frameMsMedian"].get<double>());
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, FiguresStepTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

}  // namespace
}  // namespace Velmora::Tests
