#include "platform/desktop/DesktopPlatform.h"

#include "engine/core/Log.h"
#include "platform/desktop/DesktopPlatformDriver.h"

namespace Velmora::Platform {

std::optional<DesktopPlatform> CreateDesktopPlatform(Engine::World& world, DesktopPlatformOptions options,
                                                     Engine::LoadReport& errors) {
  Engine::LoadReport fileProblems;
  DesktopSettings settings = LoadDesktopSettings(options.dataDir, fileProblems);
  fileProblems.LogAll();
  for (const auto& setting : options.settings) {
    // A position the SDK does not know would be a setting nothing ever reads.
    if (setting.rfind("positions.", 0) == 0) {
      // The prefix is ten characters long, so "positions.skin.ready=true" is searched from index
      // 10, stops at the dot at 14 and yields "skin".
      const auto end = setting.find_first_of(".=", 10);
      const std::string position = setting.substr(10, end == std::string::npos ? std::string::npos : end - 10);
      if (!settings.Knows(position)) {
        errors.Add({"--sdk " + setting, "", "", "", "'" + position + "' is not an ad position of the desktop SDK"});
        continue;
      }
    }
    ApplyDesktopSetting(settings, setting, errors);
  }
  if (!errors.Ok()) return std::nullopt;

  DesktopPlatform platform;
  // Copied out first, because the next statement moves the settings into the SDK.
  const bool hapticsSupported = settings.hapticsSupported;
  platform.sdk = std::make_shared<DesktopPublisherSdk>(std::move(settings), options.dataDir, options.testDevice);
  platform.bridge = std::make_shared<DesktopNativeBridge>(hapticsSupported, std::move(options.rumble));
  platform.notifications = std::make_shared<DesktopLocalNotifications>(options.dataDir);
  world.GetSystem<DesktopPlatformDriver>().Drive(platform.sdk, platform.notifications, true);
  if (options.testDevice) Engine::Log::Info("desktop SDK: this run is a test device (--test-device)");
  return platform;
}

}  // namespace Velmora::Platform
