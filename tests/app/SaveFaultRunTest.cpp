// `velmora --save-fault` and the `saveFault` script step: a whole run on a
// disk that fails its writes goes on, keeps the old files, and saves once the
// disk is well again.
#include <gtest/gtest.h>

#include "game/save/DataSerializer.h"
#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

const std::string kFixtures = VELMORA_TEST_FIXTURES "/assets";

// Takes the steps as comma-separated JSON objects and adds the brackets of the array itself. Calls
// with the same `dir` share its data folder, so a later run starts from what an earlier one saved.
ChildResult Play(const TempDir& dir, const std::string& steps, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {"--headless", "--assets",   kFixtures,
                                   "--scene",    "ProbeBoard", "--data-dir",
                                   dir / "data", "--script",   dir.Write("script.json", "[" + steps + "]")};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunVelmora(args);
}

TEST(SaveFaultRun, TheGameGoesOnWithItsValuesAndSavesWhenTheDiskRecovers) {
  for (const char* fault : {"write", "disk-full", "rename"}) {
    SCOPED_TRACE(fault);
    TempDir dir;
    // A run without a fault first puts 55 on the disk, the old value that the failing writes must
    // leave intact.
    ASSERT_EQ(Play(dir, R"({"do": "save", "key": "coin", "value": 55, "apply": true})").exitCode, 0);

    // The value 77 is set without "apply", so it is first written around the pause and resume.
    // That write fails: the game holds 77, the disk still 55, and the save event reports ok false.
    // After the fault is lifted, the second pause and resume bring 77 to the disk.
    const ChildResult run = Play(dir, R"(
      {"do": "save", "key": "coin", "value": 77},
      {"do": "pause"}, {"do": "resume"},
      {"expect": "saved", "key": "coin", "equals": 77},
      {"expect": "saved", "key": "coin", "equals": 55, "onDisk": true},
      {"expect": "event", "type": "save", "data": {"key": "coin", "ok": false}},
      {"do": "saveFault", "fault": "none"},
      {"do": "pause"}, {"do": "resume"},
      {"expect": "saved", "key": "coin", "equals": 77, "onDisk": true})",
                                 {"--save-fault", fault});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.err.find("Filed to write file : filepath="), std::string::npos) << run.err;
  }
}

TEST(SaveFaultRun, AFaultThatNeverHealsLeavesTheLastGoodSave) {
  TempDir dir;
  ASSERT_EQ(Play(dir, R"({"do": "save", "key": "coin", "value": 55, "apply": true})").exitCode, 0);
  // The run ends (and quits, which saves) on a full disk.
  const ChildResult run = Play(dir, R"({"do": "save", "key": "coin", "value": 77}, {"do": "wait", "frames": 2})",
                               {"--save-fault", "disk-full"});
  // A save that fails on quitting does not turn the run into a failed one.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Read by a new run without a fault, so the 55 can come only from the disk and not from the
  // earlier run's memory.
  const ChildResult next = Play(dir, R"({"expect": "saved", "key": "coin", "equals": 55})");
  EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
}

TEST(SaveFaultRun, ABadFaultIsRefused) {
  TempDir dir;
  // The words of the valid name disk-full are swapped, so a name that merely resembles a fault is
  // refused as well.
  const ChildResult option = RunVelmora({"--headless", "--frames", "1", "--save-fault", "full-disk"});
  EXPECT_EQ(option.exitCode, 2);
  EXPECT_NE(option.err.find("--save-fault"), std::string::npos) << option.err;
  // The same refusal reached through the script: exit 2 again, with the message naming the step's
  // field instead of the option.
  const ChildResult step = Play(dir, R"({"do": "saveFault", "fault": "rename:0"})");
  EXPECT_EQ(step.exitCode, 2);
  EXPECT_NE(step.err.find("field 'fault'"), std::string::npos) << step.err;
}

}  // namespace
}  // namespace Velmora::Tests
