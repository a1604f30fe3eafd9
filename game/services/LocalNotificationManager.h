// Scheduled reminders on the phone. ILocalNotification is what the game
// needs of them; LocalNotification_Android puts it on the phone's
// local-notification service (Platform::Notifications(), a stand-in off the
// phone); LocalNotificationManager holds the one implementation, made on
// first use.
#pragma once

#include <memory>
#include <string>

#include "platform/LocalNotifications.h"

namespace Velmora {

class ILocalNotification {
 public:
  virtual ~ILocalNotification() = default;
  // One notification `elapsedTime` whole seconds from now.
  virtual void Set(const std::string& title, const std::string& message, int elapsedTime) = 0;
  // Cancels every scheduled notification of the app.
  virtual void RemoveAll() = 0;
};

// Registers the app's channel (NotificationSettings) when it is made; each
// notification goes on that channel with the settings' icons.
class LocalNotification_Android final : public ILocalNotification {
 public:
  LocalNotification_Android();
  void Set(const std::string& title, const std::string& message, int elapsedTime) override;
  void RemoveAll() override;

 private:
  Platform::NotificationChannel m_channel;
  std::string m_smallIcon;
  std::string m_largeIcon;
};

class LocalNotificationManager {
 public:
  static void Set(const std::string& title, const std::string& message, int elapsedTime);
  static void RemoveAll();
  // The implementation, made on first use.
  static ILocalNotification& notification();
  // Puts another in its place; null: a new one on next use (a test with a fresh service).
  static void SetNotification(std::unique_ptr<ILocalNotification> implementation);
};

}  // namespace Velmora
