// The locator behind Platform::Sdk(), Bridge() and Notifications(): what is
// installed answers, every call reaches the event log, and scopes put back
// what was there.
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/core/World.h"
#include "platform/Platform.h"
#include "platform/recording/RecordingPlatform.h"

namespace Velmora::Platform {
namespace {

using nlohmann::json;

// The event log is shared by the whole process, so its history is switched on and emptied before a
// test, then switched off and emptied after it. Without that, the exact lists and counts below
// would include records from other tests.
class PlatformLocator : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::EventLog::SetKeepHistory(true);
    Engine::EventLog::ClearHistory();
  }
  void TearDown() override {
    Engine::EventLog::SetKeepHistory(false);
    Engine::EventLog::ClearHistory();
  }
  // Keeps type and data and leaves out the frame number, so whole histories can be compared with a
  // plain list.
  static std::vector<std::pair<std::string, json>> Events() {
    std::vector<std::pair<std::string, json>> events;
    for (const auto& record : Engine::EventLog::History()) events.emplace_back(record.type, record.data);
    return events;
  }
};

TEST_F(PlatformLocator, CallsThroughTheLocatorReachTheInstalledStandInAndTheEventLog) {
  Engine::World world;
  RecordingPlatform platform;
  platform.sdk->Script().SetCustomSwitch("vlogo", "1");
  Sdk().ShowAd("gift_mfzs", [](const AdCompletion&) {});
  EXPECT_EQ(Sdk().GetCustomSwitch("vlogo"), "1");
  Bridge().PlayHaptic(HapticKind::Warning);
  Notifications().CancelAll();
  // The manual ad ends here, after the bridge and notification calls, which is why its AdCompleted
  // record comes last in the log.
  platform.sdk->Complete("gift_mfzs");

  EXPECT_EQ(platform.sdk->Ops(), (std::vector<std::string>{"ShowAd", "GetCustomSwitch", "AdCompleted"}));
  EXPECT_EQ(platform.bridge->Ops(), (std::vector<std::string>{"PlayHaptic"}));
  EXPECT_EQ(platform.notifications->Ops(), (std::vector<std::string>{"CancelAll"}));
  // The per-service journals above each show their own calls; this list also fixes the order
  // across services. Warning has code 4, its zero-based place among the haptic kinds.
  const std::vector<std::pair<std::string, json>> expected = {
      {"sdk", {{"op", "ShowAd"}, {"position", "gift_mfzs"}, {"callback", true}}},
      {"sdk", {{"op", "GetCustomSwitch"}, {"name", "vlogo"}, {"answer", "1"}}},
      {"bridge", {{"op", "PlayHaptic"}, {"kind", "warning"}, {"code", 4}}},
      {"notification", {{"op", "CancelAll"}}},
      {"sdk",
       {{"op", "AdCompleted"}, {"position", "gift_mfzs"}, {"result", "success"}, {"code", 0}, {"playAgain", false}}},
  };
  EXPECT_EQ(Events(), expected);
  ASSERT_FALSE(Engine::EventLog::History().empty());
  // The world has not been stepped, so the frame stamped on the first record still equals the
  // current count.
  EXPECT_EQ(Engine::EventLog::History()[0].frame, world.GetTime().frameCount);
}

// Creating a RecordingPlatform installs its services and destroying it restores the earlier ones,
// so scopes must end in the reverse order of their creation, as nested blocks do.
TEST_F(PlatformLocator, AScopePutsBackWhatWasInstalledBefore) {
  RecordingPlatform outer;
  {
    RecordingPlatform inner;
    EXPECT_EQ(Installed().sdk, inner.sdk);
    Sdk().OpenMoreGames();
    EXPECT_EQ(inner.sdk->Ops(), (std::vector<std::string>{"OpenMoreGames"}));
  }
  EXPECT_EQ(Installed().sdk, outer.sdk);
  EXPECT_EQ(Installed().bridge, outer.bridge);
  EXPECT_EQ(Installed().notifications, outer.notifications);
  // The call made inside the inner scope must not show up in the outer journal.
  EXPECT_TRUE(outer.sdk->Calls().empty());
}

TEST_F(PlatformLocator, InstallingOnlyOneServiceKeepsTheOthers) {
  RecordingPlatform all;
  auto sdk = std::make_shared<RecordingPublisherSdk>();
  // A null entry means that the service already installed stays in use, so just the SDK is
  // replaced.
  ScopedPlatform scope({sdk, nullptr, nullptr});
  EXPECT_EQ(Installed().sdk, sdk);
  EXPECT_EQ(Installed().bridge, all.bridge);
  EXPECT_EQ(Installed().notifications, all.notifications);
}

TEST_F(PlatformLocator, WithNothingInstalledQuietStandInsAnswer) {
  Reset();
  EXPECT_FALSE(Sdk().CallActivityBool("ISTEST"));
  EXPECT_EQ(Sdk().GetCustomSwitch("vlogo"), "");
  bool called = false;
  Sdk().ShowAd("skin", [&called](const AdCompletion&) { called = true; });
  EXPECT_FALSE(called) << "no ad plays where nobody can watch it";
  // One record for each of the three calls and no AdCompleted, since the ad never finished.
  EXPECT_EQ(Events().size(), 3U);
  Reset();
}

}  // namespace
}  // namespace Velmora::Platform
