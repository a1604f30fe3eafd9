// Local notifications of desktop runs: the channels and the schedule are kept
// in notifications.json in the data directory, so that they outlive the run as
// they would on a phone. A notification whose time has come is shown in the
// log (and the event log) and leaves the schedule.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/assets/Fields.h"

#include "platform/LocalNotifications.h"

namespace Velmora::Platform {

class DesktopLocalNotifications final : public ILocalNotifications {
 public:
  static constexpr const char* kScheduleFile = "notifications.json";

  // Reads the schedule file of `dataDir` when there is one; a broken file is reported and ignored.
  explicit DesktopLocalNotifications(std::filesystem::path dataDir);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override;

  // Shows every notification due at `now` and drops it from the schedule.
  void Advance(Engine::Clock::TimePoint now);

  const std::vector<NotificationChannel>& Channels() const { return m_channels; }
  // In the order they were scheduled.
  const std::vector<Notification>& Scheduled() const { return m_scheduled; }
  std::filesystem::path ScheduleFile() const { return m_dataDir / kScheduleFile; }

 private:
  void Load();
  // Writes the schedule file when it would differ from what was last written (or read).
  void Save();
  Engine::Json ToFile() const;

  std::filesystem::path m_dataDir;
  std::vector<NotificationChannel> m_channels;
  std::vector<Notification> m_scheduled;
  std::optional<Engine::Json> m_written;
};

}  // namespace Velmora::Platform
