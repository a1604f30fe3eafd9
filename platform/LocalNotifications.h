// The phone's local-notification service: a channel, notifications scheduled
// for a fire time, and cancelling them all. Reached through
// Platform::Notifications().
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>

#include "engine/core/Clock.h"

namespace Velmora::Platform {

enum class NotificationImportance { Low, Default, High };
enum class LockScreenVisibility { Public, Private, Secret };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool showBadge = true;
  bool vibration = false;
  bool lights = false;
  bool bypassDoNotDisturb = false;
  LockScreenVisibility lockScreen = LockScreenVisibility::Private;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  Engine::Clock::TimePoint fireTime;  // UTC
};

// As written to logs and to the desktop's schedule file.
nlohmann::json ToJson(const NotificationChannel& channel);
nlohmann::json ToJson(const Notification& notification);

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace Velmora::Platform

namespace Velmora::Engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<Platform::NotificationImportance> {
  static constexpr std::array names{"Low", "Default", "High"};
};
template <>
struct EnumNames<Platform::LockScreenVisibility> {
  static constexpr std::array names{"Public", "Private", "Secret"};
};
}  // namespace Velmora::Engine
