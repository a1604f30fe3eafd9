// The sound player answers the interface and the pins, as a player hears it
// and as the event log records it: a tap on any button clicks, a panel that
// pops open pops, a pulled pin whooshes, and with sounds off nothing plays.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/ChildProcess.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

std::string SoundCheck(const std::string& clip, int count, int sinceStep) {
  return R"({"expect": "event", "type": "sound", "data": {"op": "play", "clip": ")" + clip + R"("}, "sinceStep": )" +
         std::to_string(sinceStep) + R"(, "equals": )" + std::to_string(count) + "}";
}

ChildResult RunScript(TempDir& dir, const std::string& scene, const std::string& steps) {
  const std::string script = R"({"sdk": "scripted", "steps": [)" + steps + "]}";
  return RunVelmora(
      {"--headless", "--scene", scene, "--data-dir", dir / "data", "--script", dir.Write("script.json", script)});
}

TEST(SoundsManagerFeedback, AButtonTapClicksAndThePanelItOpensPops) {
  TempDir dir;
  // Step 3 taps the room's setting button (the settings window pops open); step 8 its close button.
  const ChildResult run = RunScript(dir, "Room",
                                    R"({"do": "wait", "seconds": 1.0},
         {"expect": "event", "type": "sound", "data": {"clip": "tap"}, "equals": 0},
         {"do": "tap", "object": "Canvas/RoomUI/SettingButton"},
         {"expect": "active", "object": "Canvas/SettingWindow"},)" +
                                        SoundCheck("tap", 1, 3) + "," + SoundCheck("pop", 1, 3) + "," +
                                        R"({"do": "wait", "seconds": 0.5},
         {"do": "tap", "object": "Canvas/SettingWindow/SettingPanel/SettingClose"},
         {"expect": "active", "object": "Canvas/SettingWindow", "active": false},)" +
                                        SoundCheck("tap", 1, 8) + "," + SoundCheck("pop", 0, 8));
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

TEST(SoundsManagerFeedback, WithSoundsOffATapIsSilent) {
  TempDir dir;
  const ChildResult run = RunScript(dir, "Room",
                                    R"({"do": "save", "key": "EnableMusicKey", "value": false},
                                       {"do": "wait", "seconds": 1.0},
                                       {"do": "tap", "object": "Canvas/RoomUI/SettingButton"},
                                       {"expect": "active", "object": "Canvas/SettingWindow"},)" +
                                        SoundCheck("tap", 0, 1) + "," + SoundCheck("pop", 0, 1));
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

TEST(SoundsManagerFeedback, APulledPinWhooshes) {
  TempDir dir;
  // Pin stage 1's solution: the bonus offer taken, then its one pin pulled (step 5).
  const ChildResult run = RunScript(dir, "Pin",
                                    R"({"do": "wait", "seconds": 0.1},
                                       {"do": "tap", "object": "Canvas/BonusRoot/Watch"},
                                       {"do": "wait", "seconds": 0.6},)" +
                                        SoundCheck("whoosh", 0, 1) + "," +
                                        R"({"do": "tap", "object": "PinStage01/Pin1"},)" + SoundCheck("whoosh", 1, 5));
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
}  // namespace Velmora::Tests
