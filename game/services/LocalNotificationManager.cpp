/*
 * Schedules and cancels reminders through one replaceable implementation. The static calls go
 * through notification(), which creates the Android implementation when none is held; its
 * constructor reads the settings and registers the channel, so the channel is known before
 * anything is scheduled on it.
 */
#include "game/services/LocalNotificationManager.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "game/services/NotificationSettings.h"
#include "platform/Platform.h"

namespace Velmora {

namespace {
std::unique_ptr<ILocalNotification>& Held() {
  static std::unique_ptr<ILocalNotification> held;
  return held;
}
}  // namespace

LocalNotification_Android::LocalNotification_Android() {
  // The channel and icons are read once here; later notifications use these stored values.
  const auto settings = NotificationSettings::Instance();
  m_channel = settings->Channel();
  m_smallIcon = settings->smallIcon;
  m_largeIcon = settings->largeIcon;
  Platform::Notifications().RegisterChannel(m_channel);
}

void LocalNotification_Android::Set(const std::string& title, const std::string& message, int elapsedTime) {
  Platform::Notification notification;
  notification.channelId = m_channel.id;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = m_smallIcon;
  notification.largeIcon = m_largeIcon;
  // The delay becomes an absolute time: 3600 gives a notification one hour after the current UTC
  // time.
  notification.fireTime = Engine::Clock::UtcNow() + std::chrono::seconds(elapsedTime);
  Platform::Notifications().Schedule(notification);
}

void LocalNotification_Android::RemoveAll() { Platform::Notifications().CancelAll(); }

ILocalNotification& LocalNotificationManager::notification() {
  // This also runs for RemoveAll, so cancelling as the first call registers the channel too.
  if (!Held()) Held() = std::make_unique<LocalNotification_Android>();
  return *Held();
}

void LocalNotificationManager::SetNotification(std::unique_ptr<ILocalNotification> implementation) {
  // The previous implementation is destroyed here, so a reference taken earlier from
  // notification() no longer holds.
  Held() = std::move(implementation);
}

void LocalNotificationManager::Set(const std::string& title, const std::string& message, int elapsedTime) {
  notification().Set(title, message, elapsedTime);
}

void LocalNotificationManager::RemoveAll() { notification().RemoveAll(); }

}  // namespace Velmora
