// The recording native bridge and local notifications: what they record and keep.
#include <gtest/gtest.h>

#include "platform/recording/RecordingLocalNotifications.h"
#include "platform/recording/RecordingNativeBridge.h"

namespace Velmora::Platform {
namespace {

using nlohmann::json;

// The expected code is the index in this table, so the rows must stay in the order of the enum's
// numbers. A kind put in at the wrong place would shift the codes expected after it.
TEST(RecordingNativeBridge, RecordsEveryHapticKindByNameAndNumber) {
  RecordingNativeBridge bridge;
  const std::vector<std::pair<HapticKind, const char*>> kinds = {
      {HapticKind::LightImpact, "light_impact"}, {HapticKind::MediumImpact, "medium_impact"},
      {HapticKind::HeavyImpact, "heavy_impact"}, {HapticKind::Success, "success"},
      {HapticKind::Warning, "warning"},          {HapticKind::Error, "error"},
      {HapticKind::Selection, "selection"}};
  for (const auto& [kind, name] : kinds) bridge.PlayHaptic(kind);
  ASSERT_EQ(bridge.Calls().size(), kinds.size());
  // For example, Warning is at index 4, so its record must carry "warning" and code 4.
  for (size_t i = 0; i < kinds.size(); ++i)
    EXPECT_EQ(bridge.Calls()[i],
              (json{{"op", "PlayHaptic"}, {"kind", kinds[i].second}, {"code", static_cast<int>(i)}}));
  // The script keeps its own list of played haptics beside the journal, and it must grow by one
  // per call.
  EXPECT_EQ(bridge.Script().Played().size(), kinds.size());
}

// The result is an optional: 0 to 6 map to the seven kinds, and the neighbours on both sides, -1
// and 7, give no value instead of a wrong kind.
TEST(RecordingNativeBridge, HapticNumbersOutsideTheBridgesRangeHaveNoKind) {
  EXPECT_EQ(HapticKindFromNumber(0), HapticKind::LightImpact);
  EXPECT_EQ(HapticKindFromNumber(6), HapticKind::Selection);
  EXPECT_FALSE(HapticKindFromNumber(-1).has_value());
  EXPECT_FALSE(HapticKindFromNumber(7).has_value());
}

TEST(RecordingNativeBridge, AnswersTheSupportQueryAsScriptedAndRecordsTheReviewPage) {
  RecordingNativeBridge bridge;
  // Haptics count as supported until the script says otherwise.
  EXPECT_TRUE(bridge.IsHapticSupported());
  bridge.Script().SetHapticSupported(false);
  EXPECT_FALSE(bridge.IsHapticSupported());
  bridge.OpenReviewPage("1234567890");
  // Each query is recorded with the answer it gave at that time, so the later script change does
  // not alter the first record.
  EXPECT_EQ(bridge.Calls(), (std::vector<json>{{{"op", "IsHapticSupported"}, {"answer", true}},
                                               {{"op", "IsHapticSupported"}, {"answer", false}},
                                               {{"op", "OpenReviewPage"}, {"appId", "1234567890"}}}));
}

// Compares two views of the same calls: State() holds what is in force now, while Calls() holds
// the arguments as they were passed.
TEST(RecordingLocalNotifications, KeepsChannelsAndTheScheduleUntilCancelled) {
  RecordingLocalNotifications notifications;
  NotificationChannel channel{
      "com.velmora.game",           "Velmora", "Velmora", NotificationImportance::High, true, true, false, false,
      LockScreenVisibility::Private};
  notifications.RegisterChannel(channel);
  channel.description = "Reminders";
  notifications.RegisterChannel(channel);  // the same id again updates it
  ASSERT_EQ(notifications.State().Channels().size(), 1U);
  EXPECT_EQ(notifications.State().Channels()[0].description, "Reminders");

  // A fixed time, so the record checked at the end can be written out in full.
  const auto at = Engine::Clock::FromUnixSeconds(1'700'000'000);
  notifications.Schedule(
      {"com.velmora.game", "Title", "Message", "icon_notification_small", "icon_notification_large", at});
  notifications.Schedule({"com.velmora.game", "Title 2", "Message 2", "s", "l", at + std::chrono::hours(24)});
  ASSERT_EQ(notifications.State().Scheduled().size(), 2U);
  EXPECT_EQ(notifications.State().Scheduled()[1].title, "Title 2");
  // Empties the schedule but not the journal, which still lists both Schedule calls below.
  notifications.CancelAll();
  EXPECT_TRUE(notifications.State().Scheduled().empty());

  EXPECT_EQ(notifications.Ops(),
            (std::vector<std::string>{"RegisterChannel", "RegisterChannel", "Schedule", "Schedule", "CancelAll"}));
  // The first registration still has the description "Velmora", although the channel's state now
  // says "Reminders": a record is not rewritten when the channel is updated.
  EXPECT_EQ(notifications.Calls()[0]["channel"], (json{{"id", "com.velmora.game"},
                                                       {"name", "Velmora"},
                                                       {"description", "Velmora"},
                                                       {"importance", "High"},
                                                       {"showBadge", true},
                                                       {"vibration", true},
                                                       {"lights", false},
                                                       {"bypassDoNotDisturb", false},
                                                       {"lockScreen", "Private"}}));
  // Index 2 is the first Schedule, after the two registrations. Its one fire time is recorded
  // twice, as Unix seconds and as UTC text, and both must name the same moment.
  EXPECT_EQ(notifications.Calls()[2]["notification"], (json{{"channelId", "com.velmora.game"},
                                                            {"title", "Title"},
                                                            {"text", "Message"},
                                                            {"smallIcon", "icon_notification_small"},
                                                            {"largeIcon", "icon_notification_large"},
                                                            {"fireTime", 1'700'000'000},
                                                            {"fireTimeUtc", "2023-11-14T22:13:20Z"}}));
}

}  // namespace
}  // namespace Velmora::Platform
