/*
 * Supplies the notification settings from their data asset, with a default object to fall back on,
 * and turns them into the platform's channel structure. A validation check registered here loads
 * the same asset and reports a missing file, empty names and icons without a picture.
 */
#include "game/services/NotificationSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::NotificationSettings, "NotificationSettings")

namespace Velmora {

namespace {

// The channel is named and every icon has its picture.
void CheckSettings(Engine::LoadReport& report) {
  const char* name = NotificationSettings::AssetName;
  const auto path = Engine::AssetDatabase::Find(Engine::AssetKind::Data, name);
  // The report entries need a file name even when the asset is not found, so the asset name takes
  // its place.
  const std::string file = path ? path->string() : std::string(name);
  const auto settings = Engine::AssetDatabase::Load<NotificationSettings>(name, report);
  if (!path) report.Add({file, "", name, "", "is missing: reminders would come from an unnamed app"});
  if (!settings) return;
  if (settings->packageId.empty()) report.Add({file, "", name, "packageId", "is empty"});
  if (settings->productName.empty()) report.Add({file, "", name, "productName", "is empty"});
  // Icon names carry no extension, so "icon_notification_small" is looked up as
  // "icon_notification_small.png".
  for (const auto& [field, icon] :
       {std::pair{"smallIcon", settings->smallIcon}, std::pair{"largeIcon", settings->largeIcon}})
    if (!Engine::AssetDatabase::Find(Engine::AssetKind::File, icon + ".png"))
      report.Add({file, "", name, field, "names no picture '" + icon + ".png'"});
}

}  // namespace

VELMORA_REGISTER_VALIDATION("notification settings", CheckSettings)

std::shared_ptr<const NotificationSettings> NotificationSettings::Instance() {
  // Built once and shared by later calls, so the result is never null; its packageId and
  // productName are empty.
  static std::shared_ptr<const NotificationSettings> fallback = std::make_shared<NotificationSettings>();
  auto loaded = Engine::AssetDatabase::Load<NotificationSettings>(AssetName);
  return loaded ? loaded : fallback;
}

// The two icons are not part of the channel and are left out here.
Platform::NotificationChannel NotificationSettings::Channel() const {
  Platform::NotificationChannel channel;
  channel.id = packageId;
  channel.name = productName;
  channel.description = productName;
  channel.importance = importance;
  channel.showBadge = showBadge;
  channel.vibration = vibration;
  channel.lights = lights;
  channel.bypassDoNotDisturb = bypassDoNotDisturb;
  channel.lockScreen = lockScreen;
  return channel;
}

}  // namespace Velmora
