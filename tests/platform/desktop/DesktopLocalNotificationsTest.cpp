// Desktop notifications: the schedule file in the data directory, its reload
// by the next run, cancelling, showing what is due, and a broken file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/core/EventLog.h"
#include "platform/desktop/DesktopLocalNotifications.h"
#include "tests/common/TempDir.h"

namespace Velmora::Platform {
namespace {

using std::chrono::hours;

// A fixed moment, 22:13:20 UTC, keeps the tests independent of the real clock. 48 hours later is
// the same time of day two days on, as the stored fireTimeUtc shows.
const auto kNow = Engine::Clock::FromUnixSeconds(1'700'000'000);

// The values are given by position, so a change in the order of the fields would silently swap the
// flags. Each call returns an equal channel, which the test of unchanged registrations relies on.
NotificationChannel Channel() {
  return {"com.velmora.game",           "Velmora", "Velmora", NotificationImportance::High, true, true, false, false,
          LockScreenVisibility::Private};
}

Notification Reminder(const std::string& title, Engine::Clock::TimePoint at) {
  return {"com.velmora.game", title, "Come back", "icon_notification_small", "icon_notification_large", at};
}

TEST(DesktopLocalNotifications, TheScheduleOutlivesTheRunInTheDataDirectory) {
  Tests::TempDir scratch;
  {
    // This object is gone at the end of the block, so whatever the checks below find can only have
    // come from the file.
    DesktopLocalNotifications notifications(scratch.Path());
    notifications.RegisterChannel(Channel());
    notifications.Schedule(Reminder("Day 1", kNow + hours(24)));
    notifications.Schedule(Reminder("Day 2", kNow + hours(48)));
  }
  const auto file = nlohmann::json::parse(Tests::TempDir::Read(scratch / DesktopLocalNotifications::kScheduleFile));
  ASSERT_EQ(file["scheduled"].size(), 2U);
  EXPECT_EQ(file["scheduled"][1]["title"], "Day 2");
  EXPECT_EQ(file["scheduled"][1]["fireTimeUtc"], "2023-11-16T22:13:20Z");

  DesktopLocalNotifications next(scratch.Path());
  ASSERT_EQ(next.Channels().size(), 1U);
  EXPECT_EQ(next.Channels()[0].importance, NotificationImportance::High);
  EXPECT_TRUE(next.Channels()[0].vibration);
  ASSERT_EQ(next.Scheduled().size(), 2U);
  EXPECT_EQ(next.Scheduled()[0].title, "Day 1");
  EXPECT_EQ(next.Scheduled()[0].fireTime, kNow + hours(24));
  EXPECT_EQ(next.Scheduled()[0].largeIcon, "icon_notification_large");

  next.CancelAll();
  // A new object is built for each check so that it reads the file again, and not what `next`
  // holds in memory.
  EXPECT_TRUE(DesktopLocalNotifications(scratch.Path()).Scheduled().empty());
  EXPECT_EQ(DesktopLocalNotifications(scratch.Path()).Channels().size(), 1U) << "cancelling keeps the channel";
}

// The file changes only when the schedule does: a pause that registers the
// channel again as it was, or a reload, writes nothing.
TEST(DesktopLocalNotifications, TheScheduleFileIsWrittenOnlyWhenItChanges) {
  Tests::TempDir scratch;
  const auto file = scratch / DesktopLocalNotifications::kScheduleFile;
  // The inode number serves as the sign of a write: it changes when a save puts a new file in the
  // old one's place, but would stay the same if the file were rewritten in place. 0 means that the
  // file could not be found.
  const auto inode = [&file] {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  DesktopLocalNotifications notifications(scratch.Path());
  notifications.RegisterChannel(Channel());
  notifications.Schedule(Reminder("Day 1", kNow + hours(24)));
  struct Case {
    const char* name;
    std::function<void(DesktopLocalNotifications&)> change;
    bool rewritten;
  };
  // The cases run in order on one object and build on each other. The first cancel removes "Day
  // 1", which is why the second finds nothing to do. The reload case ignores its argument and
  // opens a second object on the same directory.
  const Case cases[] = {
      {"the channel again, as it was", [](DesktopLocalNotifications& n) { n.RegisterChannel(Channel()); }, false},
      {"a cancel with nothing scheduled after one", [](DesktopLocalNotifications& n) { n.CancelAll(); }, true},
      {"a cancel of nothing", [](DesktopLocalNotifications& n) { n.CancelAll(); }, false},
      {"a reload, then the channel as it was",
       [&scratch](DesktopLocalNotifications&) { DesktopLocalNotifications(scratch.Path()).RegisterChannel(Channel()); },
       false},
      {"a new reminder", [](DesktopLocalNotifications& n) { n.Schedule(Reminder("Day 2", kNow + hours(48))); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = inode();
    // Without this check a missing file would give 0 before and after, and would pass as not
    // rewritten.
    ASSERT_NE(before, 0U);
    c.change(notifications);
    EXPECT_EQ(inode() != before, c.rewritten);
  }
}

TEST(DesktopLocalNotifications, ANotificationIsShownWhenItsTimeComesAndLeavesTheSchedule) {
  Tests::TempDir scratch;
  // The event history is shared by the process. It is switched on and emptied here so that the
  // entries counted below come from this test, and switched off again at the end.
  Engine::EventLog::SetKeepHistory(true);
  Engine::EventLog::ClearHistory();
  DesktopLocalNotifications notifications(scratch.Path());
  notifications.RegisterChannel(Channel());
  notifications.Schedule(Reminder("Test", kNow + std::chrono::seconds(10)));
  notifications.Schedule(Reminder("Tomorrow", kNow + hours(24)));
  // One second early nothing is due. At exactly 10 seconds the notification is shown, so the fire
  // time itself counts as reached.
  notifications.Advance(kNow + std::chrono::seconds(9));
  EXPECT_EQ(notifications.Scheduled().size(), 2U);
  notifications.Advance(kNow + std::chrono::seconds(10));
  ASSERT_EQ(notifications.Scheduled().size(), 1U);
  EXPECT_EQ(notifications.Scheduled()[0].title, "Tomorrow");
  // The shown notification is the only event: registering, scheduling and the early Advance record
  // nothing.
  ASSERT_EQ(Engine::EventLog::History().size(), 1U);
  EXPECT_EQ(Engine::EventLog::History()[0].type, "notification");
  EXPECT_EQ(Engine::EventLog::History()[0].data["op"], "Shown");
  EXPECT_EQ(Engine::EventLog::History()[0].data["notification"]["title"], "Test");
  // The file must lose the shown notification too, or the next run would show it a second time.
  EXPECT_EQ(DesktopLocalNotifications(scratch.Path()).Scheduled().size(), 1U);
  Engine::EventLog::SetKeepHistory(false);
  Engine::EventLog::ClearHistory();
}

TEST(DesktopLocalNotifications, ABrokenScheduleFileIsIgnoredAndReplacedOnTheNextChange) {
  // The three texts fail at different depths: one does not parse, one has a number where the title
  // should be a string, and one has an object where the list of channels belongs. In each case the
  // constructor must not throw and starts empty.
  for (const char* broken : {"not json at all", R"({"scheduled": [{"title": 3}]})", R"({"channels": {}})"}) {
    SCOPED_TRACE(broken);
    Tests::TempDir scratch;
    scratch.Write(DesktopLocalNotifications::kScheduleFile, broken);
    DesktopLocalNotifications notifications(scratch.Path());
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(notifications.Channels().empty());
    notifications.Schedule(Reminder("Fresh", kNow));
    // Reading back one entry proves that Schedule replaced the broken text with a valid file. The
    // reminder is due at kNow but stays in the schedule, since Advance is not called.
    EXPECT_EQ(DesktopLocalNotifications(scratch.Path()).Scheduled().size(), 1U);
  }
}

}  // namespace
}  // namespace Velmora::Platform
