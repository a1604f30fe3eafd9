// The local-notification service for tests: keeps the registered channels and
// what is scheduled (CancelAll empties it), with a journal of every call.
#pragma once

#include <memory>
#include <vector>

#include "platform/LoggedLocalNotifications.h"
#include "platform/recording/CallJournal.h"

namespace Velmora::Platform {

class NotificationSchedule final : public ILocalNotifications {
 public:
  const std::vector<NotificationChannel>& Channels() const { return m_channels; }
  // In the order they were scheduled.
  const std::vector<Notification>& Scheduled() const { return m_scheduled; }

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override { m_scheduled.push_back(notification); }
  void CancelAll() override { m_scheduled.clear(); }

 private:
  std::vector<NotificationChannel> m_channels;
  std::vector<Notification> m_scheduled;
};

class RecordingLocalNotifications final : public CallJournal, public LoggedLocalNotifications {
 public:
  RecordingLocalNotifications() : RecordingLocalNotifications(std::make_shared<NotificationSchedule>()) {}

  const NotificationSchedule& State() const { return *m_state; }

 private:
  explicit RecordingLocalNotifications(std::shared_ptr<NotificationSchedule> state)
      : LoggedLocalNotifications(state, JournalSink()), m_state(std::move(state)) {}

  std::shared_ptr<NotificationSchedule> m_state;
};

}  // namespace Velmora::Platform
