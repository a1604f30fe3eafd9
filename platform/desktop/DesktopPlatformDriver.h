// Drives the desktop stand-ins from a world's frames, after Update: the ad on
// screen counts down in unscaled time (it keeps counting while the game's time
// scale is 0, as the exit panel sets it) and delivers its callback; due
// notifications are shown by the world's clock.
#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"

namespace Velmora::Platform {

class DesktopPublisherSdk;
class DesktopLocalNotifications;

class DesktopPlatformDriver final : public Engine::EngineSystem {
 public:
  explicit DesktopPlatformDriver(Engine::World& /*world*/) {}
  int Priority() const override { return 100; }

  void Drive(std::weak_ptr<DesktopPublisherSdk> sdk, std::weak_ptr<DesktopLocalNotifications> notifications);
  void OnAfterUpdate(Engine::World& world) override;

 private:
  std::weak_ptr<DesktopPublisherSdk> m_sdk;
  std::weak_ptr<DesktopLocalNotifications> m_notifications;
};

}  // namespace Velmora::Platform
