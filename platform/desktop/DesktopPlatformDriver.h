// Drives the desktop stand-ins from a world's frames, after Update: the ad on
// screen counts down in unscaled time (it keeps counting while the game's time
// scale is 0, as the exit panel sets it) and delivers its callback; the ads'
// panels and placeholders follow (when asked for); due notifications are
// shown by the world's clock.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/EngineSystem.h"
#include "platform/desktop/DesktopAdView.h"

namespace Velmora::Platform {

class DesktopPublisherSdk;
class DesktopLocalNotifications;

class DesktopPlatformDriver final : public Engine::EngineSystem {
 public:
  explicit DesktopPlatformDriver(Engine::World& /*world*/) {}
  int Priority() const override { return 100; }

  void Drive(std::weak_ptr<DesktopPublisherSdk> sdk, std::weak_ptr<DesktopLocalNotifications> notifications,
             bool drawAds = false);
  void OnAfterUpdate(Engine::World& world) override;
  // Null unless the ads are drawn.
  const DesktopAdView* View() const { return m_view ? &*m_view : nullptr; }

 private:
  std::weak_ptr<DesktopPublisherSdk> m_sdk;
  std::weak_ptr<DesktopLocalNotifications> m_notifications;
  std::optional<DesktopAdView> m_view;
};

}  // namespace Velmora::Platform
