/*
 * Keeps channels and scheduled notifications in memory and mirrors both to a JSON file. The
 * constructor reads the file once; from then on each change to the lists is followed by Save(),
 * which compares them with m_written, the content last known to be on disk. Nothing fires by
 * itself: Advance() is given the time by its caller and moves what is due from the schedule to the
 * logs.
 */
#include "platform/desktop/DesktopLocalNotifications.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "platform/CallSink.h"
#include "platform/desktop/JsonFile.h"

namespace Velmora::Platform {

using Engine::Json;
using Engine::Log;

namespace {

// The schedule file's rows, as ToJson writes them.
struct ChannelRow : NotificationChannel {
  // The members belong to the base struct, so Load() can push a row straight into m_channels.
  static void Describe(Engine::Fields<ChannelRow>& f) {
    f.Field("id", &NotificationChannel::id)
        .Field("name", &NotificationChannel::name)
        .Field("description", &NotificationChannel::description)
        .Field("importance", &NotificationChannel::importance)
        .Field("showBadge", &NotificationChannel::showBadge)
        .Field("vibration", &NotificationChannel::vibration)
        .Field("lights", &NotificationChannel::lights)
        .Field("bypassDoNotDisturb", &NotificationChannel::bypassDoNotDisturb)
        .Field("lockScreen", &NotificationChannel::lockScreen);
  }
};

// Unlike Notification, a row holds its time as Unix seconds, which Load() turns into a time point.
struct NotificationRow {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  long long fireTime = 0;
  std::string fireTimeUtc;  // for people reading the file; fireTime is what counts
  static void Describe(Engine::Fields<NotificationRow>& f) {
    f.Field("channelId", &NotificationRow::channelId)
        .Field("title", &NotificationRow::title)
        .Field("text", &NotificationRow::text)
        .Field("smallIcon", &NotificationRow::smallIcon)
        .Field("largeIcon", &NotificationRow::largeIcon)
        .Field("fireTime", &NotificationRow::fireTime)
        .Field("fireTimeUtc", &NotificationRow::fireTimeUtc);
  }
};

struct ScheduleRows {
  std::vector<ChannelRow> channels;
  std::vector<NotificationRow> scheduled;
  static void Describe(Engine::Fields<ScheduleRows>& f) {
    f.Field("channels", &ScheduleRows::channels).Field("scheduled", &ScheduleRows::scheduled);
  }
};

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {
  Load();
}

// Reads into local rows and copies them over only when the report has no errors, so a file that is
// wrong halfway leaves both lists empty, not half filled. m_written then stays unset, and the next
// Save() writes the file anew.
void DesktopLocalNotifications::Load() {
  const auto path = ScheduleFile();
  Engine::LoadReport report;
  ScheduleRows rows;
  if (const auto json = ReadJsonFile(path, report)) {
    Engine::ReadContext ctx(path.string(), report);
    Engine::Fields<ScheduleRows>::Of().ReadObject(rows, *json, ctx);
  }
  if (!report.Ok()) {
    report.LogAll();
    Log::Error("{}: starting with no notifications", path.string());
    return;
  }
  for (const auto& row : rows.channels) m_channels.push_back(row);
  for (const auto& row : rows.scheduled)
    m_scheduled.push_back({row.channelId, row.title, row.text, row.smallIcon, row.largeIcon,
                           Engine::Clock::FromUnixSeconds(row.fireTime)});
  std::error_code ec;
  // Without a file m_written stays unset, so the first Save() writes whatever the lists hold. The
  // error_code overload keeps exists() from throwing on a file system error.
  if (std::filesystem::exists(path, ec)) m_written = ToFile();
}

// Both arrays are created up front so that an empty list is written as [] and the keys are there
// every time.
Json DesktopLocalNotifications::ToFile() const {
  Json json = {{"channels", Json::array()}, {"scheduled", Json::array()}};
  for (const auto& channel : m_channels) json["channels"].push_back(ToJson(channel));
  for (const auto& notification : m_scheduled) json["scheduled"].push_back(ToJson(notification));
  return json;
}

void DesktopLocalNotifications::Save() {
  // Only a change is written: a channel registered again as it was, or a schedule put back as it stood, is not.
  Json json = ToFile();
  if (m_written && *m_written == json) return;
  // Remembered only after a successful write, so a failed one is tried again at the next Save()
  // even if nothing has changed since.
  if (WriteJsonFile(ScheduleFile(), json)) m_written = std::move(json);
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // The id identifies a channel. Replacing it in place keeps its position, which matters because
  // Save() compares arrays in order.
  auto it = std::find_if(m_channels.begin(), m_channels.end(),
                         [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it != m_channels.end())
    *it = channel;
  else
    m_channels.push_back(channel);
  Save();
}

void DesktopLocalNotifications::Schedule(const Notification& notification) {
  const bool known = std::any_of(m_channels.begin(), m_channels.end(),
                                 [&](const NotificationChannel& c) { return c.id == notification.channelId; });
  // An unknown channel only brings a warning; the notification is still scheduled.
  if (!known)
    Log::Warning("desktop notifications: '{}' is scheduled on channel '{}', which is not registered",
                 notification.title, notification.channelId);
  m_scheduled.push_back(notification);
  Log::Info("desktop notifications: '{}' scheduled for {}", notification.title, UtcText(notification.fireTime));
  Save();
}

void DesktopLocalNotifications::CancelAll() {
  // Registered channels are kept; only the schedule is emptied.
  if (m_scheduled.empty()) return;
  Log::Info("desktop notifications: {} cancelled", m_scheduled.size());
  m_scheduled.clear();
  Save();
}

// A notification is due from its exact fire time on: at 08:30:00 one set for 08:30:00 is shown and
// one for 08:30:01 stays. Those whose time passed before the file was loaded are shown at the
// first call.
void DesktopLocalNotifications::Advance(Engine::Clock::TimePoint now) {
  std::vector<Notification> due;
  // The predicate runs once for each element, so copying into due while erasing gives one copy of
  // each.
  std::erase_if(m_scheduled, [&](const Notification& n) {
    if (n.fireTime > now) return false;
    due.push_back(n);
    return true;
  });
  if (due.empty()) return;
  for (const auto& notification : due) {
    Log::Info("notification shown: {} | {}", notification.title, notification.text);
    Engine::EventLog::Record("notification", {{"op", "Shown"}, {"notification", ToJson(notification)}});
  }
  Save();
}

}  // namespace Velmora::Platform
