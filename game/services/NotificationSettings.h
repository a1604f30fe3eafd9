// How the game's reminders appear on the phone: the notification channel it
// registers (named after the app) and the icons of each notification. Data
// asset "NotificationSettings".
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "platform/LocalNotifications.h"

namespace Velmora {

struct NotificationSettings {
  static constexpr const char* AssetName = "NotificationSettings";

  // The app's package identifier: the channel's id.
  std::string packageId;
  // The app's product name: the channel's name and description.
  std::string productName;
  Platform::NotificationImportance importance = Platform::NotificationImportance::High;
  bool showBadge = true;
  bool vibration = true;
  bool lights = false;
  bool bypassDoNotDisturb = false;
  Platform::LockScreenVisibility lockScreen = Platform::LockScreenVisibility::Private;
  // Icon names as the phone knows them; pictures of these names (.png) ship with the game.
  std::string smallIcon = "icon_notification_small";
  std::string largeIcon = "icon_notification_large";

  // The loaded settings; the defaults above (logged) when the asset is missing.
  static std::shared_ptr<const NotificationSettings> Instance();
  Platform::NotificationChannel Channel() const;

  static void Describe(Engine::Fields<NotificationSettings>& f) {
    f.Field("packageId", &NotificationSettings::packageId)
        .Field("productName", &NotificationSettings::productName)
        .Field("importance", &NotificationSettings::importance)
        .Field("showBadge", &NotificationSettings::showBadge)
        .Field("vibration", &NotificationSettings::vibration)
        .Field("lights", &NotificationSettings::lights)
        .Field("bypassDoNotDisturb", &NotificationSettings::bypassDoNotDisturb)
        .Field("lockScreen", &NotificationSettings::lockScreen)
        .Field("smallIcon", &NotificationSettings::smallIcon)
        .Field("largeIcon", &NotificationSettings::largeIcon);
  }
};

}  // namespace Velmora
