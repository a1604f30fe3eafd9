/*
 * Checks the reminders planned when the game is paused, counted in whole days from the saved first
 * launch. Each test places the world's clock at an offset from a fixed launch time, pauses the
 * game or calls the manager directly, then reads what the platform's notification service holds.
 * Pausing plans the reminders that are still ahead, up to day seven, and resuming cancels them.
 * The saved launch time and the world's clock together decide the delays, so both must be set
 * before the pause.
 */
#include "game/services/NotificationManager.h"

#include <gtest/gtest.h>

#include "game/flow/LoadingScene.h"
#include "game/save/SaveData.h"
#include "game/services/LocalNotificationManager.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

constexpr long long kLaunchUnix = 1'735'700'000;  // the first launch

// The destructor body runs before the base fixture's members go, so the notification is reset
// while this test's platform still exists.
class NotificationManagerTest : public ServicesTest {
 protected:
  NotificationManagerTest() {
    LocalNotificationManager::SetNotification(nullptr);  // a channel of its own on this test's service
    SaveData::SetFirstLaunch(LoadingScene::ToUtcTicks(Launch()));
  }
  ~NotificationManagerTest() override { LocalNotificationManager::SetNotification(nullptr); }

  static Engine::Clock::TimePoint Launch() { return Engine::Clock::FromUnixSeconds(kLaunchUnix); }
  // The offset counts from the launch, not from the clock's present time, so repeated calls do not
  // add up.
  void SetNow(std::chrono::system_clock::duration sinceLaunch) { world->GetClock().Set(Launch() + sinceLaunch); }
  const std::vector<Platform::Notification>& Scheduled() const { return platform.notifications->State().Scheduled(); }
};

TEST_F(NotificationManagerTest, PausingThirtyHoursAfterTheFirstLaunchPlansDaysTwoToSeven) {
  // This test pauses through the application rather than calling OnPause, so Initialize has to
  // come first.
  NotificationManager::Initialize();
  SetNow(hours(30));
  world->GetApplication().SetPaused(true);
  // Day one, at 24 hours, has passed by hour 30. Days two to seven remain, which makes six, the
  // nearest at 48 - 30 = 18 hours.
  ASSERT_EQ(Scheduled().size(), 6U);
  EXPECT_EQ(Scheduled()[0].fireTime, Launch() + hours(48));  // about 18 hours ahead
  EXPECT_EQ(Scheduled()[0].fireTime - world->GetClock().Now(), hours(18));
  EXPECT_EQ(Scheduled()[5].fireTime, Launch() + hours(7 * 24));
  for (const auto& reminder : Scheduled()) {
    EXPECT_EQ(reminder.title, "她想你了👩");
    EXPECT_EQ(reminder.text, "今天的约会还在等你，快回来吧💕");
    EXPECT_EQ(reminder.smallIcon, "icon_notification_small");
    EXPECT_EQ(reminder.largeIcon, "icon_notification_large");
    EXPECT_EQ(reminder.channelId, "com.velmora.game");
  }
}

TEST_F(NotificationManagerTest, TheChannelIsRegisteredOnceAsTheSettingsDescribeIt) {
  // The second pause plans again and must reuse the channel of the first.
  SetNow(hours(1));
  NotificationManager::OnPause(true);
  NotificationManager::OnPause(false);
  NotificationManager::OnPause(true);
  const auto& channels = platform.notifications->State().Channels();
  ASSERT_EQ(channels.size(), 1U);
  const Platform::NotificationChannel& channel = channels[0];
  EXPECT_EQ(channel.id, "com.velmora.game");
  EXPECT_EQ(channel.name, "Velmora");
  EXPECT_EQ(channel.description, "Velmora");
  EXPECT_EQ(channel.importance, Platform::NotificationImportance::High);
  EXPECT_TRUE(channel.showBadge);
  EXPECT_TRUE(channel.vibration);
  EXPECT_FALSE(channel.lights);
  EXPECT_FALSE(channel.bypassDoNotDisturb);
  EXPECT_EQ(channel.lockScreen, Platform::LockScreenVisibility::Private);
}

TEST_F(NotificationManagerTest, OnlyRemindersAtLeastASecondAheadArePlanned) {
  struct Case {
    const char* name;
    std::chrono::system_clock::duration sinceLaunch;
    std::vector<int> delays;
  };
  const int day = 86'400;
  // Delays are in seconds. Half a second before day one its delay truncates to 0 and is dropped,
  // while day two's 86400.5 becomes 86400; a full second before, the delay of 1 is kept.
  const std::vector<Case> cases = {
      {"half an hour after",
       seconds(1800),
       {day - 1800, 2 * day - 1800, 3 * day - 1800, 4 * day - 1800, 5 * day - 1800, 6 * day - 1800, 7 * day - 1800}},
      {"day one due now", seconds(day), {day, 2 * day, 3 * day, 4 * day, 5 * day, 6 * day}},
      {"day one half a second ahead",
       seconds(day) - std::chrono::milliseconds(500),
       {day, 2 * day, 3 * day, 4 * day, 5 * day, 6 * day}},
      {"day one a second ahead",
       seconds(day - 1),
       {1, day + 1, 2 * day + 1, 3 * day + 1, 4 * day + 1, 5 * day + 1, 6 * day + 1}},
      {"the seventh day due now", seconds(7 * day), {}},
      {"more than seven days after", seconds(7 * day + 3600), {}},
  };
  const std::int64_t launch = LoadingScene::ToUtcTicks(Launch());
  for (const Case& c : cases) {
    std::vector<int> delays = NotificationManager::ReminderDelays(launch, Launch() + c.sinceLaunch);
    // Truncated to whole seconds: a delay counted from half a second earlier keeps its whole part.
    EXPECT_EQ(delays, c.delays) << c.name;
  }
  EXPECT_TRUE(NotificationManager::ReminderDelays(0, Launch()).empty()) << "never launched";
}

TEST_F(NotificationManagerTest, ComingBackCancelsEveryReminderAndTheNextPausePlansAfresh) {
  NotificationManager::Initialize();
  SetNow(hours(30));
  world->GetApplication().SetPaused(true);
  ASSERT_EQ(Scheduled().size(), 6U);
  world->GetApplication().SetPaused(false);
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_EQ(platform.notifications->CallsOf("CancelAll").size(), 1U);
  // Six and a half days in, only day seven is ahead, by 12 hours. A count of one also shows that
  // nothing from the first pause is left.
  SetNow(hours(24 * 6 + 12));
  world->GetApplication().SetPaused(true);
  ASSERT_EQ(Scheduled().size(), 1U);
  EXPECT_EQ(Scheduled()[0].fireTime, Launch() + hours(7 * 24));
}

TEST_F(NotificationManagerTest, ATestNotificationIsSetSecondsFromNow) {
  SetNow(hours(2));
  NotificationManager::Set("Test", "This is Test notification.", 10);
  ASSERT_EQ(Scheduled().size(), 1U);
  EXPECT_EQ(Scheduled()[0].title, "Test");
  EXPECT_EQ(Scheduled()[0].fireTime, Launch() + hours(2) + seconds(10));
}

}  // namespace
}  // namespace Velmora::Tests
