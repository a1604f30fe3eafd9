/*
 * Turns channels and notifications into JSON objects, with enum values written as names so that a
 * reader needs no numbering.
 */
#include "platform/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/CallSink.h"
#include "platform/EnumText.h"

namespace Velmora::Platform {

// EnumText looks the two enum values up by position in their EnumNames lists, so High, at index 2,
// is written as "High".
nlohmann::json ToJson(const NotificationChannel& channel) {
  return {{"id", channel.id},
          {"name", channel.name},
          {"description", channel.description},
          {"importance", EnumText(channel.importance)},
          {"showBadge", channel.showBadge},
          {"vibration", channel.vibration},
          {"lights", channel.lights},
          {"bypassDoNotDisturb", channel.bypassDoNotDisturb},
          {"lockScreen", EnumText(channel.lockScreen)}};
}

// The fire time is written twice, as a number and as text: 1714552200 goes with
// "2024-05-01T08:30:00Z".
nlohmann::json ToJson(const Notification& notification) {
  return {{"channelId", notification.channelId},
          {"title", notification.title},
          {"text", notification.text},
          {"smallIcon", notification.smallIcon},
          {"largeIcon", notification.largeIcon},
          {"fireTime", Engine::Clock::ToUnixSeconds(notification.fireTime)},
          {"fireTimeUtc", UtcText(notification.fireTime)}};
}

}  // namespace Velmora::Platform
