// The whole shipped ladder played by the autoplay from a fresh save, twice
// with one seed: every level clears, the report is written, and both runs
// end in the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/common/ChildProcess.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

std::string Field(const std::string& out, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(out, match, std::regex("\\n  " + name + ": ([^\\n]*)"))) return "";
  return match[1];
}

TEST(AutoplayLadder, TheWholeLadderClearsFromAFreshSaveAndOneSeedEndsInOneState) {
  TempDir dir;
  const ChildResult first =
      RunVelmora({"--headless", "--autoplay", "--seed", "11", "--state-hash", "--report", dir / "report"});
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("result: clean"), std::string::npos) << first.out;
  const std::string levels = Field(first.out, "levels");
  std::smatch counts;
  ASSERT_TRUE(std::regex_search(levels, counts,
                                std::regex("1 to (\\d+) of a ladder of (\\d+) \\(level sequence 0\\), (\\d+) cleared")))
      << levels;
  EXPECT_EQ(counts[1], counts[2]);
  EXPECT_EQ(counts[1], counts[3]) << "every level of the ladder cleared";
  EXPECT_GE(std::stoi(counts[1]), 60);
  EXPECT_TRUE(std::filesystem::exists(dir / "report/ladder.csv"));
  EXPECT_TRUE(std::filesystem::exists(dir / "report/ladder.svg"));

  const ChildResult second = RunVelmora({"--headless", "--autoplay", "--seed", "11", "--state-hash"});
  ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
  EXPECT_FALSE(Field(first.out, "state-hash").empty());
  EXPECT_EQ(Field(first.out, "state-hash"), Field(second.out, "state-hash"));
}

}  // namespace
}  // namespace Velmora::Tests
