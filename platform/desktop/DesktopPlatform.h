// Sets up the desktop stand-ins of a run: the settings (shipped defaults, the
// data directory's sdk_settings.json, --sdk options), the publisher SDK, the
// native bridge and the notifications, driven by the world's frames.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LoadReport.h"
#include "engine/core/World.h"
#include "engine/input/Rumble.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopLocalNotifications.h"
#include "platform/desktop/DesktopNativeBridge.h"
#include "platform/desktop/DesktopPublisherSdk.h"

namespace Velmora::Platform {

struct DesktopPlatformOptions {
  std::filesystem::path dataDir;
  std::vector<std::string> settings;  // "KEY=VALUE" from the command line
  bool testDevice = false;            // --test-device: "ISTEST" answers true
  std::unique_ptr<Engine::RumbleDevice> rumble;
};

struct DesktopPlatform {
  std::shared_ptr<DesktopPublisherSdk> sdk;
  std::shared_ptr<DesktopNativeBridge> bridge;
  std::shared_ptr<DesktopLocalNotifications> notifications;
  Services AsServices() const { return {sdk, bridge, notifications}; }
};

// Problems of the settings file are logged and leave the defaults. A bad command-line setting is
// a mistake of the person starting the game: nothing is created and `errors` says why.
std::optional<DesktopPlatform> CreateDesktopPlatform(Engine::World& world, DesktopPlatformOptions options,
                                                     Engine::LoadReport& errors);

}  // namespace Velmora::Platform
