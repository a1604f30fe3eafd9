// A session recorded with --record replays headless to the same state, and
// the velmora binary reports script results through its exit code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

// Drives the velmora binary through child processes and judges it by exit code, output, event log
// and files written. The first test records a session, replays the recording twice and compares
// state hashes and probe records, then runs the same number of frames without input to show that
// the hash reacts to input. The remaining tests each run one short script and pin down what it
// reports: 0 for a pass, 1 for a failed expectation, 2 for a script or event log that stops the
// run. Each test works in its own TempDir, and the helpers build the arguments and pick results
// out of the text.
const std::string kFixtures = VELMORA_TEST_FIXTURES "/assets";

// The data argument names a folder inside dir, so several runs of one test can keep separate save
// data. Callers may append further options to the returned list.
std::vector<std::string> ProbeArgs(const TempDir& dir, const std::string& data, const std::string& script) {
  return {"--headless", "--assets", kFixtures, "--scene", "ProbeBoard", "--data-dir", dir / data, "--script", script};
}

// Returns the 64 characters after the 12-character label "state-hash: ", or an empty string when
// the label is absent. Two runs without a hash would therefore compare equal, so a caller has to
// check the length first.
std::string HashIn(const std::string& out) {
  const auto at = out.find("state-hash: ");
  return at == std::string::npos ? "" : out.substr(at + 12, 64);
}

// The probe records of an event log file, with their frames: what the input did and when.
std::vector<std::string> ProbeLines(const std::string& eventsFile) {
  std::vector<std::string> lines;
  std::istringstream text(TempDir::Read(eventsFile));
  for (std::string line; std::getline(text, line);) {
    const auto record = nlohmann::json::parse(line);
    // The frame number goes in front of the data, so the same input effect one frame late makes
    // the lists differ.
    if (record["type"] == "probe")
      lines.push_back(std::to_string(record["frame"].get<int>()) + " " + record["data"].dump());
  }
  return lines;
}

TEST(RecordReplay, ARecordedSessionReplaysToTheSameStateHashTwice) {
  TempDir dir;
  const std::string session = dir.Write("session.json", R"([
    {"do": "wait", "frames": 2},
    {"do": "tap", "at": [100, 500]},
    {"do": "drag", "from": [120, 140], "to": [333.3, 91.7], "seconds": 0.2},
    {"do": "hold", "at": [400, 10], "frames": 7},
    {"do": "key", "key": "Escape"},
    {"do": "wait", "frames": 6}
  ])");
  std::vector<std::string> args = ProbeArgs(dir, "original", session);
  // --record must stay last here, because the path pushed next is its value.
  for (const char* extra : {"--seed", "5", "--state-hash", "--record"}) args.emplace_back(extra);
  args.push_back(dir / "recording.json");
  args.push_back("--events");
  args.push_back(dir / "original.jsonl");
  const ChildResult original = RunVelmora(args);
  ASSERT_EQ(original.exitCode, 0) << original.err;
  const std::string hash = HashIn(original.out);
  // Without this check a run that printed no hash would match replays that printed none either.
  ASSERT_EQ(hash.size(), 64U) << original.out;

  const auto recording = nlohmann::json::parse(TempDir::Read(dir / "recording.json"));
  EXPECT_EQ(recording["seed"], 5);
  EXPECT_EQ(recording["scene"], "ProbeBoard");
  EXPECT_EQ(recording["screen"], nlohmann::json::parse("[540, 960]"));
  EXPECT_TRUE(recording.contains("clock"));
  EXPECT_EQ(recording["steps"][0], nlohmann::json::parse(R"({"do": "wait", "frames": 2})"));
  // The tap comes back as a press at the same point: the recording holds the separate pointer
  // actions and not the step that caused them.
  EXPECT_EQ(recording["steps"][1], nlohmann::json::parse(R"({"do": "press", "at": [100.0, 500.0]})"));

  // Each replay gets a fresh data folder, so nothing saved by the original or by the first replay
  // can influence the result.
  for (const char* run : {"replay1", "replay2"}) {
    // The replay names neither the scene nor the seed: the recording carries both.
    const ChildResult replay =
        RunVelmora({"--headless", "--assets", kFixtures, "--data-dir", dir / run, "--script", dir / "recording.json",
                    "--state-hash", "--events", dir / (std::string(run) + ".jsonl")});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(HashIn(replay.out), hash) << run;
    EXPECT_EQ(ProbeLines(dir / (std::string(run) + ".jsonl")), ProbeLines(dir / "original.jsonl")) << run;
  }
  // Two empty lists are equal too, so this proves that the comparisons above had records to
  // compare.
  EXPECT_FALSE(ProbeLines(dir / "original.jsonl").empty());

  // The same frames without the input end elsewhere: the hash sees what the input did.
  const int frames = static_cast<int>(nlohmann::json::parse(
      TempDir::Read(dir / "original.jsonl")
          .substr(TempDir::Read(dir / "original.jsonl").rfind("{\"frame\""), std::string::npos))["frame"]);
  // The frame count is taken from the last record of the original log: rfind finds the last line's
  // opening, and the text from there to the end parses as one record.
  const ChildResult idle = RunVelmora({"--headless", "--assets", kFixtures, "--scene", "ProbeBoard", "--data-dir",
                                       dir / "idle", "--frames", std::to_string(frames), "--state-hash"});
  ASSERT_EQ(idle.exitCode, 0) << idle.err;
  EXPECT_NE(HashIn(idle.out), hash);
}

TEST(VelmoraScript, ExitsZeroWhenEveryStepHeld) {
  TempDir dir;
  const ChildResult result = RunVelmora(ProbeArgs(dir, "data", dir.Write("ok.json", R"([
    {"do": "tap", "at": [10, 10]}, {"expect": "active", "object": "Lamp"}
  ])")));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "script passed: 2 steps in 2 frames\n");
}

// Steps are numbered from 1, so the failing expectation is step 2. The message carries both the
// wanted count, 3, and the observed one, 2.
TEST(VelmoraScript, AFailedExpectationExitsNonZeroNamingItsStepAndTheObservedValue) {
  TempDir dir;
  const ChildResult result = RunVelmora(ProbeArgs(dir, "data", dir.Write("fail.json", R"([
    {"do": "tap", "at": [10, 10]},
    {"expect": "count", "tag": "Finish", "equals": 3}
  ])")));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("script step 2 (expect count) failed: expected a count of exactly 3 (active objects "
                            "tagged 'Finish'), found 2\n"),
            std::string::npos)
      << result.err;
}

// A script that does not parse gives 2, which tells it apart from the 1 of a script that ran and
// failed. The message starts with the script's path.
TEST(VelmoraScript, ABadScriptExitsWithTwoAndSaysWhere) {
  TempDir dir;
  const std::string script = dir.Write("bad.json", R"([{"do": "wait", "frames": 1}, {"do": "tap", "at": "middle"}])");
  const ChildResult result = RunVelmora(ProbeArgs(dir, "data", script));
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "velmora: " + script +
                            ": step 2 (tap): field 'at' must be a point [x, y] in screen pixels, "
                            "not \"middle\"\n");
}

TEST(VelmoraScript, TheEventLogHasScenesLogLinesAndStepsWithFramesAndTimes) {
  TempDir dir;
  std::vector<std::string> args = ProbeArgs(dir, "data", dir.Write("s.json", R"([{"do": "wait", "frames": 6}])"));
  args.push_back("--events");
  args.push_back(dir / "events.jsonl");
  ASSERT_EQ(RunVelmora(args).exitCode, 0);
  std::vector<std::string> lines;
  std::vector<nlohmann::json> records;
  std::istringstream text(TempDir::Read(dir / "events.jsonl"));
  for (std::string line; std::getline(text, line);) {
    // The raw line is kept beside the parsed record because some checks below compare the exact
    // text, field order and number format included.
    lines.push_back(line);
    records.push_back(nlohmann::json::parse(line));
  }
  ASSERT_FALSE(records.empty());
  // The first scene record (the start-up hooks' own calls may come before it).
  const auto scene = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find(R"("type":"scene")") != std::string::npos;
  });
  ASSERT_NE(scene, lines.end());
  EXPECT_EQ(*scene, R"({"frame":0,"time":0.0,"type":"scene","data":{"name":"ProbeBoard"}})");
  const auto started = std::find_if(records.begin(), records.end(), [](const nlohmann::json& r) {
    // find() == 0 demands that the message begins with this text, not merely contains it.
    return r["type"] == "log" && r["data"]["message"].get<std::string>().find("started in scene 'ProbeBoard'") == 0;
  });
  ASSERT_NE(started, records.end());
  EXPECT_EQ((*started)["data"]["level"], "info");
  EXPECT_EQ((*started)["frame"], 0);
  // Six frames end at time 0.1, which is 60 frames to the second of game time.
  EXPECT_NE(
      std::find(
          lines.begin(), lines.end(),
          R"({"frame":6,"time":0.1,"type":"step","data":{"frames":6,"number":1,"result":"passed","step":"wait"}})"),
      lines.end());
}

// A PNG's width and height, from its header.
std::pair<int, int> PngSize(const std::string& bytes) {
  // The fixed start of a PNG takes 24 bytes: 8 of signature, 4 of chunk length, 4 of chunk type,
  // then width and height of 4 each. The name stands at index 1, after a non-text byte. Anything
  // shorter or different gives {0, 0}.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto word = [&](size_t at) {
    // PNG numbers have their highest byte first. The casts stop bytes of 0x80 and above from
    // turning negative and spoiling the higher bits. A width of 270 is stored as 0, 0, 1, 14,
    // which gives 256 + 14.
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return {word(16), word(20)};
}

TEST(VelmoraScript, AScreenshotStepWritesTheScreenAsAPng) {
  TempDir dir;
  // A headless run takes the script's screen.
  const std::string script = dir.Write("shot.json", R"({"screen": [270, 480], "steps": [
    {"do": "wait", "frames": 2}, {"do": "screenshot", "file": ")" +
                                                        dir / "shot.png" + R"("}]})");
  const ChildResult result = RunVelmora(ProbeArgs(dir, "data", script));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(PngSize(TempDir::Read(dir / "shot.png")), std::make_pair(270, 480));
}

TEST(VelmoraScript, AnUnwritableEventLogStopsTheRunBeforeItStarts) {
  TempDir dir;
  std::vector<std::string> args = ProbeArgs(dir, "data", dir.Write("s.json", "[]"));
  args.push_back("--events");
  // The parent folders do not exist, so opening the log fails; the empty script would otherwise
  // have nothing to fail on.
  args.push_back(dir / "no/such/folder/events.jsonl");
  const ChildResult result = RunVelmora(args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("cannot write the event log"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace Velmora::Tests
