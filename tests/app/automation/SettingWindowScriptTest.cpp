// The settings window played end to end as a player would: the room's
// settings button opens it, the sound switch is on disk the moment it is
// tapped, and a tap on the dimmed screen closes it.
#include <gtest/gtest.h>

#include "tests/common/ScriptSession.h"

namespace Velmora::Tests {
namespace {

TEST(SettingWindowScript, TheRoomsSettingsWindowSwitchesTheSoundAtOnceAndClosesOnTheDimmedScreen) {
  SessionSettings settings;
  settings.scene = "Room";
  const SessionResult result = PlayScript(R"({"sdk": "scripted", "steps": [
    {"do": "wait", "frames": 5},
    {"expect": "active", "object": "Canvas/SettingWindow", "active": false},
    {"do": "tap", "object": "Canvas/RoomUI/SettingButton"},
    {"expect": "active", "object": "Canvas/SettingWindow"},
    {"expect": "active", "object": "Canvas/SettingWindow/SettingPanel/OpenMoreGame", "active": false},
    {"do": "tap", "object": "Canvas/SettingWindow/SettingPanel/SoundGroup/SoundButton"},
    {"expect": "saved", "key": "EnableMusicKey", "equals": false, "onDisk": true},
    {"expect": "active", "object": "Canvas/SettingWindow/SettingPanel/SoundGroup/SoundButton/SoundOffIcon"},
    {"do": "tap", "at": [8, 8]},
    {"expect": "active", "object": "Canvas/SettingWindow", "active": false}
  ]})",
                                          settings);
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

}  // namespace
}  // namespace Velmora::Tests
